// SPDX-License-Identifier: GPL-3.0-or-later
// A node of a shared test opened up: what the game's rules and the table settle before any
// child is searched, as the search does at each node, and the children in the order to search
// them.
#include <algorithm>
#include <bit>
#include <cstdint>

#include "game/loeser_paritaet.h"
#include "game/loeser_regeln.h"
#include "game/loeser_symmetrie.h"
#include "game/loeser_teilung.h"

namespace loeserwurzel {

std::optional<int> Oeffne(TKnoten& R, TLoesersuche& S, TLoesertabelle& Tabelle, int Blattleer,
                          int Blatttiefe, const TStopp& St) {
  const TBitbrett& P = R.P;
  const int alpha = R.alpha, beta = alpha + 1;
  const int b = P.Baelle;
  const TBits Leer = ~P.Alle;
  // The search's own rules (loeser_regeln.h), and the follow-up rule's bound found here; then
  // the table's entry, and the images of a move in a position that some symmetries keep, of
  // the same value.
  const TBits MeineDrohungen = Vollender(P.Eigen) & Leer;
  const TBits SeineDrohungen = Vollender(P.Fremd()) & Leer;
  const TRegeln Regel =
      Regeln(P, alpha, beta, MeineDrohungen, SeineDrohungen, NachzugUnbekannt, nullptr);
  if (Regel.Entschieden) return Regel.Wert;
  TBits Zuege = Regel.Zuege;

  const TKanon K = Kanon(P);
  int Hinweis = KeineSaeule;
  if (TEintrag E; Tabelle.Lies(K.Schluessel, E) && !E.Schaetzung) {
    if (E.Unten >= beta) return E.Unten;
    if (E.Oben <= alpha) return E.Oben;
    if (E.Saeule != KeineSaeule) Hinweis = Saeulenurbild[K.Symmetrie][E.Saeule];
  }
  if (const unsigned e = Eigensymmetrien(P, K); e != 0) Zuege = OhneSpiegelbilder(Zuege, e);

  struct TWahl {
    TBits Feld;
    std::int64_t Rang;
    int Schranke;
  };
  TWahl Liste[Saeulen];
  int n = 0;
  for (TBits z = Zuege; z != 0; z &= z - 1) {
    const TBits m = z & (~z + 1);
    const TBitbrett Kind = P.Nach(m);
    TWahl& W = Liste[n++];
    W = {m, S.Rang(P, m, MeineDrohungen), Unendlich};
    if (TEintrag E; Tabelle.Lies(Kanon(Kind).Schluessel, E) && !E.Schaetzung) {
      if (-E.Oben >= beta) return -E.Oben;
      if (-E.Unten <= alpha) W.Schranke = -E.Unten;
    }
    // A move after which the follow-up rule proves the opponent's loss settles the node.
    if ((SeineDrohungen & Spielbar(Kind.Alle)) == 0) {
      const TBits Neu = Vollender(P.Eigen | m) & Leer & ~m;
      const int g = Nachzuggrenze(Kind, MeineDrohungen | Neu);
      if (g != Unendlich && -g >= beta) return -g;
    }
    if (SaeuleVon(std::countr_zero(m)) == Hinweis) W.Rang = std::int64_t{1} << 40;
  }
  const auto Ordne = [&] {
    std::stable_sort(Liste, Liste + n, [](const TWahl& a, const TWahl& c) {
      return (a.Schranke == Unendlich) != (c.Schranke == Unendlich) ? a.Schranke == Unendlich
                                                                    : a.Rang > c.Rang;
    });
  };
  Ordne();
  // As the search does near its root: a short look at each child, for one that cuts after a
  // few nodes where the first in the order may need millions to fail.
  for (int i = 0; i < n; ++i) {
    TWahl& W = Liste[i];
    if (W.Schranke != Unendlich) continue;
    const std::optional<int> r = S.Blick(P.Nach(W.Feld), -beta, -alpha, St);
    if (!r) continue;
    if (-*r >= beta) {
      S.Lerne(P, W.Feld);
      return -*r;
    }
    W.Schranke = -*r;
  }
  Ordne();

  int Offen = 0;
  for (int i = 0; i < n; ++i) Offen += Liste[i].Schranke == Unendlich;
  // Only nodes with a choice count towards the depth at which the children are searched whole.
  const int Tiefe = R.Tiefe + (Offen > 1 ? 1 : 0);
  R.Verzweigt = Offen > 1;
  R.Zweige.resize(n);
  for (int i = 0; i < n; ++i) {
    TZweig& Z = R.Zweige[i];
    Z.Feld = Liste[i].Feld;
    Z.Blatt = Felder - b - 1 < Blattleer || Tiefe >= Blatttiefe;
    if (Liste[i].Schranke != Unendlich) {
      Z.Fertig = true;
      Z.Wert = Liste[i].Schranke;
      R.Bester = std::max(R.Bester, Z.Wert);
    }
  }
  if (Offen == 0) return R.Bester;
  return std::nullopt;
}

}  // namespace loeserwurzel
