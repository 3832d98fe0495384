// SPDX-License-Identifier: GPL-3.0-or-later
// What a pairing of cells proves whatever the parity: the opponent answers a ball on one cell
// of a pair with a ball on the other, so the mover never gets both. Where every line the
// mover can still make holds both cells of a pair, he cannot win.
#pragma once

#include <array>
#include <bit>

#include "game/bitbrett.h"
#include "game/loeser_suche.h"
#include "game/loeser_widerlegung.h"

namespace paarung_detail {
inline constexpr int MaxLinien = 8;        // with more open lines of the mover's, nothing is tried
inline constexpr TBits Oben = Boden << 3;  // the top cell of every column
}  // namespace paarung_detail

// An upper bound on the score of the player to move, who cannot win at once: 0 if a pairing
// refutes all his lines, Unendlich if none is found.
//
// Two kinds of pairs, each cell in one pair at most: two cells directly above each other,
// and two playable cells. The opponent answers a ball on one with a ball on the other, which
// is playable then: the upper cell once the lower is filled, a playable cell until it is
// filled. If the opponent has taken the other cell already, the pair has done its work. Any
// other ball he answers anywhere. So the mover never owns both cells of a pair; none of his
// lines can be completed, and none is ever one ball short with its last cell playable (the
// opponent took it as the answer), so the opponent never has to block instead of answer.
// The pairs are chosen greedily, line by line: the top two empty cells of a vertical line,
// else two playable cells of the line.
//
// A line through two cells under threats of the opponent's (SeineDrohungen) needs no pair:
// the first ball of the mover's on one of them lets the opponent win at once, and he does.
// A line that lacks one ball of the mover's only (its empty cell in MeineDrohungen) holds
// neither a pair nor two empty cells: nothing refutes it.
inline int Paarungsgrenze(const TBitbrett& P, TBits MeineDrohungen, TBits SeineDrohungen) {
  namespace p = paarung_detail;
  if (MeineDrohungen != 0) return Unendlich;
  const auto L = LinienIn<p::MaxLinien>(~P.Fremd());
  if (L.Anzahl > p::MaxLinien) return Unendlich;
  const TBits Leer = ~P.Alle;
  const TBits Sp = Spielbar(P.Alle);
  const TBits Unter = Darunter(SeineDrohungen) & Leer;
  std::array<TBits, p::MaxLinien> Paar{};
  int n = 0;
  TBits Vergeben = 0;
  for (int i = 0; i < L.Anzahl; ++i) {
    const TBits m = L.Maske[i];
    const TBits Bedroht = m & Unter;
    bool Widerlegt = (Bedroht & (Bedroht - 1)) != 0;
    for (int k = 0; k < n; ++k) Widerlegt |= (m & Paar[k]) == Paar[k];
    if (Widerlegt) continue;
    const TBits e = m & Leer & ~Vergeben;
    const TBits Senkrecht = e & (e >> 1) & ~p::Oben;  // lower cells of vertical neighbours
    TBits Neu = 0;
    if (Senkrecht != 0) {
      const TBits Unten = TBits{1} << (63 - std::countl_zero(Senkrecht));
      Neu = Unten | Unten << 1;
    } else if (const TBits s = e & Sp; (s & (s - 1)) != 0) {
      const TBits x = s & (~s + 1);
      const TBits y = (s ^ x) & (~(s ^ x) + 1);
      Neu = x | y;
    } else {
      return Unendlich;
    }
    Paar[n++] = Neu;
    Vergeben |= Neu;
  }
  return 0;
}

// The same where the mover's threats are not known yet.
inline int Paarungsgrenze(const TBitbrett& P, TBits SeineDrohungen) {
  return Paarungsgrenze(P, Vollender(P.Eigen) & ~P.Alle, SeineDrohungen);
}
