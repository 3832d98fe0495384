// SPDX-License-Identifier: GPL-3.0-or-later
// Meister on the positions of meisterstellungen.txt, taken from games it lost: in each, some
// move does not lose, and the move it played did. Per position the moves Meister picks now
// with its budget, and how often they are proven not to lose (kept) or to lose (lost); at
// the end the sums. A fresh solver for every pick, as at the start of a game. Options:
//   --budget MS      Meister's budget per move in milliseconds (1000)
//   --repeat N       each position N times (1): on two threads the picks vary
//   --file PATH      another positions file, such as meisterwahlen.txt: positions of won and
//                    lost games where some moves lose and some do not
//   --verbose        one line per position and try
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "game/brettext.h"
#include "game/loeser_meister.h"
#include "game/regeln.h"

namespace {

// One line: balls, board, player to move, the proven value, the columns whose moves are
// proven not to lose (XY,XY,...), those proven to lose, and the column played in the game.
struct TKritisch {
  int Baelle = 0;
  TBrett Brett;
  std::string Wert;
  std::uint16_t Gute = 0, Verlierende = 0;
  std::string Gespielt;
};

std::uint16_t Saeulenmenge(const std::string& Text) {
  std::uint16_t m = 0;
  std::stringstream s(Text);
  for (std::string t; std::getline(s, t, ',');)
    if (t.size() == 2) m |= static_cast<std::uint16_t>(1U << Saeulennummer(t[0] - '0', t[1] - '0'));
  return m;
}

}  // namespace

int main(int argc, char** argv) {
  long Budget = 1000;
  int Wiederholungen = 1;
  std::string Datei = TURMELO_MEISTERSTELLUNGEN;
  bool Ausfuehrlich = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool Wert = i + 1 < argc;
    if (a == "--budget" && Wert) {
      Budget = std::stol(argv[++i]);
    } else if (a == "--repeat" && Wert) {
      Wiederholungen = std::stoi(argv[++i]);
    } else if (a == "--file" && Wert) {
      Datei = argv[++i];
    } else if (a == "--verbose") {
      Ausfuehrlich = true;
    } else {
      std::cerr << "usage: " << argv[0]
                << " [--budget MS] [--repeat N] [--file PATH] [--verbose]\n";
      return 2;
    }
  }
  std::vector<TKritisch> Liste;
  {
    std::ifstream f(Datei);
    for (std::string Zeile; std::getline(f, Zeile);) {
      if (Zeile.empty() || Zeile[0] == '#') continue;
      std::stringstream s(Zeile);
      TKritisch K;
      std::string Text, Spieler, Gute, Verlierende;
      if (!(s >> K.Baelle >> Text >> Spieler >> K.Wert >> Gute >> Verlierende >> K.Gespielt))
        continue;
      const TGelesenesBrett G = LiesBrett(Text, Spieler);
      if (G.Fehler) {
        std::cerr << Datei << ": not a position: " << Text << '\n';
        return 2;
      }
      K.Brett = G.Brett;
      K.Gute = Saeulenmenge(Gute);
      K.Verlierende = Saeulenmenge(Verlierende);
      Liste.push_back(K);
    }
  }
  if (Liste.empty()) {
    std::cerr << Datei << ": no positions\n";
    return 2;
  }
  int Gehalten = 0, Verloren = 0, Versuche = 0;
  for (const TKritisch& K : Liste) {
    int Hier = 0, HierVerloren = 0;
    std::string Zuege;
    for (int w = 0; w < Wiederholungen; ++w) {
      TLoeser Loeser;
      const TZug Z = MeisterZug(Loeser, K.Brett, TBudget(Budget));
      const int Bit = AufDemBrett(Z) ? 1 << SaeuleVon(Z) : 0;
      Hier += (K.Gute & Bit) != 0;
      HierVerloren += (K.Verlierende & Bit) != 0;
      Zuege += ' ';
      Zuege += static_cast<char>('0' + Z.X);
      Zuege += static_cast<char>('0' + Z.Y);
      if (Ausfuehrlich) {
        std::printf("  %d %s %d %s: played %d%d, %s\n", K.Baelle, Brettext(K.Brett).c_str(),
                    int{K.Brett.AmZug}, K.Wert.c_str(), Z.X, Z.Y,
                    (K.Gute & Bit) != 0          ? "keeps it"
                    : (K.Verlierende & Bit) != 0 ? "loses"
                                                 : "not proven");
        std::fflush(stdout);
      }
    }
    Gehalten += Hier;
    Verloren += HierVerloren;
    Versuche += Wiederholungen;
    std::printf("%2d balls, %s (%s in the game): kept %d, lost %d of %d; played%s\n", K.Baelle,
                K.Wert.c_str(), K.Gespielt.c_str(), Hier, HierVerloren, Wiederholungen,
                Zuege.c_str());
    std::fflush(stdout);
  }
  std::printf("kept %d, lost %d of %d (%zu positions, budget %ld ms)\n", Gehalten, Verloren,
              Versuche, Liste.size(), Budget);
}
