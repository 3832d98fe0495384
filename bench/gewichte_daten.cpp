// SPDX-License-Identifier: GPL-3.0-or-later
// Positions of games labelled by the exact solver, for fitting the fallback's weights: reads
// games as lines of moves ("xy xy ..."; a match's "game ... moves ..." lines do as well), and
// for every ball count from --from to --to writes the position once, when the fallback could
// score it as a leaf (nobody wins or must block at once, and the player to move has a move
// not right under a threat). One line each: the board, the balls, the value for the player
// to move (2 a win, 1 a draw, 0 a loss, -1 not proven within --nodes), the evaluation, and
// the features of rueckfall::Bewertung in the order of its weights (lines by balls 1-3, the
// same on the player's parity, lowest threat on own / other parity, waiting, stacked, who wins
// the filling up), the player to move's less the opponent's.
//   turmelo-gewichtedaten [--from 20] [--to 32] [--nodes 3000000] < games > labelled
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "game/bitbrett.h"
#include "game/brettext.h"
#include "game/loeser_suche.h"
#include "game/loeser_tabelle.h"
#include "game/regeln.h"
#include "game/rueckfall_bewertung.h"

namespace {

using namespace rueckfall;

constexpr int Merkmale = 11;

// One player's counts, as Bewertung weighs them.
void Zaehle(TBits Eigen, TBits Gegner, TBits FremdLeer, TBits Drohungen, TBits Unterste, TBits Gut,
            int Vorzeichen, int* m) {
  for (TBits L : Linienmasken) {
    if ((L & Gegner) != 0) continue;
    const int k = Bitzahl(L & Eigen);
    if (k == 0 || k == Linienlaenge) continue;
    m[k - 1] += Vorzeichen;
    if ((L & FremdLeer) == 0) m[2 + k] += Vorzeichen;
  }
  const TBits Unten = Drohungen & Unterste;
  m[6] += Vorzeichen * Bitzahl(Unten & Gut);
  m[7] += Vorzeichen * Bitzahl(Unten & ~Gut);
  m[8] += Vorzeichen * Bitzahl(Drohungen & ~Unterste);
  m[9] += Vorzeichen * Bitzahl(Unten & Darunter(Drohungen));
}

int Gewicht(int i) {
  if (i < 3) return Liniengewicht[i + 1];
  if (i < 6) return Paritaetsgewicht[i - 2];
  const int Drohung[] = {UntersteGut, UntersteSchlecht, Wartend, Gestapelt, Zugzwang};
  return Drohung[i - 6];
}

// 2, 1, 0 for a win, draw, loss of the player to move, -1 when not proven in time.
int Wert(TLoesertabelle& T, const TBitbrett& P, std::uint64_t Knoten) {
  TStopp Stopp;
  Stopp.Knotengrenze = Knoten;
  TLoesersuche Sieg(T);
  const int r = Sieg.Wert(P, 0, 1, Stopp);
  if (Sieg.Angehalten()) return -1;
  if (r >= 1) return 2;
  TLoesersuche Remis(T);
  const int s = Remis.Wert(P, -1, 0, Stopp);
  if (Remis.Angehalten()) return -1;
  return s >= 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  int Von = 20, Bis = 32;
  std::uint64_t Knoten = 3000000;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--from") == 0) Von = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--to") == 0) Bis = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--nodes") == 0) Knoten = std::strtoull(argv[i + 1], nullptr, 10);
  }
  TLoesertabelle Tabelle(std::size_t{64} << 20);
  std::set<std::string> Gesehen;
  std::string Zeile;
  while (std::getline(std::cin, Zeile)) {
    if (const auto z = Zeile.find("moves "); z != std::string::npos) Zeile.erase(0, z + 6);
    std::istringstream Zuege(Zeile);
    TBrett B;
    B.AmZug = Spieler1;
    std::string z;
    while (Zuege >> z && z.size() == 2 && !Vorbei(B)) {
      const int Baelle = Bitzahl(Bitbrett(B).Alle);
      if (Baelle > Bis) break;
      const TBitbrett P = Bitbrett(B);
      const TBits Leer = ~P.Alle, Sp = Spielbar(P.Alle);
      const TBits Meine = Vollender(P.Eigen) & Leer, Seine = Vollender(P.Fremd()) & Leer;
      const std::string Text = Brettext(B);
      if (Baelle >= Von && (Meine & Sp) == 0 && (Seine & Sp) == 0 && (Sp & ~Darunter(Seine)) != 0 &&
          Gesehen.insert(Text).second) {
        const TBits Gut = (P.Baelle & 1) == 0 ? ErsterSpielerFelder : ~ErsterSpielerFelder;
        const TBits Alle = Meine | Seine, Unterste = Alle & ~Darueber(Alle);
        int m[Merkmale] = {};
        Zaehle(P.Eigen, P.Fremd(), Leer & ~Gut, Meine, Unterste, Gut, 1, m);
        Zaehle(P.Fremd(), P.Eigen, Leer & Gut, Seine, Unterste, ~Gut, -1, m);
        m[Merkmale - 1] = Fuellvorteil(P, Meine, Seine, Unterste);
        int Summe = 0;
        for (int i = 0; i < Merkmale; ++i) Summe += Gewicht(i) * m[i];
        const int Bewertet = Bewertung(P);
        if (Summe != Bewertet) {
          std::fprintf(stderr, "the counts disagree with the evaluation on %s\n", Text.c_str());
          return 1;
        }
        std::printf("%s %d %d %d", Text.c_str(), P.Baelle, Wert(Tabelle, P, Knoten), Bewertet);
        for (int i = 0; i < Merkmale; ++i) std::printf(" %d", m[i]);
        std::printf("\n");
        std::fflush(stdout);
      }
      B = Fallen(B, Saeulennummer(z[0] - '0', z[1] - '0'));
    }
  }
}
