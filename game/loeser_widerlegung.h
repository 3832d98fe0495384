// SPDX-License-Identifier: GPL-3.0-or-later
// The few lines of the mover's that the opponent's follow-up leaves open, refuted one by one:
// by side pairs (two playable cells answered against each other), and by a line of the
// opponent's that he completes first, because the mover's line needs a cell above each of its
// empty cells.
#pragma once

#include <algorithm>
#include <array>
#include <utility>

#include "game/bitbrett.h"

namespace widerlegung_detail {
inline constexpr int MaxLinien = 4;  // with more open lines of the mover's, nothing is tried

template <int Max>
struct TLinienBis {
  std::array<TBits, Max> Maske{};
  int Anzahl = 0;  // Max + 1 for more
};
using TLinien = TLinienBis<MaxLinien>;

template <int r, int Max>
inline void SammleIn(TBits F, TLinienBis<Max>& L) {
  constexpr int s = Richtungen[r].Schritt;
  constexpr TBits Muster = TBits{1} | TBits{1} << s | TBits{1} << 2 * s | TBits{1} << 3 * s;
  for (TBits a = bitbrett_detail::LinienIn<r>(F); a != 0 && L.Anzahl <= Max; a &= a - 1) {
    if (L.Anzahl < Max) L.Maske[L.Anzahl] = (a & (~a + 1)) * Muster;
    ++L.Anzahl;
  }
}
template <int Max, int... r>
inline TLinienBis<Max> Sammle(TBits F, std::integer_sequence<int, r...>) {
  TLinienBis<Max> L;
  (SammleIn<r>(F, L), ...);
  return L;
}
}  // namespace widerlegung_detail

// The lines within Frei, up to Max of them; Anzahl says if there are more.
template <int Max = widerlegung_detail::MaxLinien>
inline widerlegung_detail::TLinienBis<Max> LinienIn(TBits Frei) {
  return widerlegung_detail::Sammle<Max>(Frei, std::make_integer_sequence<int, AnzahlRichtungen>());
}

// What the opponent's follow-up leaves: the cells the mover may get (with his balls), the
// cells the opponent surely gets (with his balls), and the lowest closed cells, which the
// mover plays only as the last of a line.
struct TNachzug {
  TBits Erreichbar = 0;
  TBits Seine = 0;
  TBits Zutritt = 0;
  TBits Leer = 0;   // the empty cells
  TBits Paare = 0;  // the lowest cells of the columns of an odd fill, which go in pairs
};

// Whether the opponent's line Seine (his balls and cells he surely gets) is complete before
// the mover's line Mein: Mein needs a cell above each empty cell of Seine. The opponent takes
// those cells, and the cells above them come later.
inline bool ZuerstVoll(TBits Seine, TBits Leer, TBits Mein) {
  for (TBits u = Seine & Leer; u != 0; u &= u - 1)
    if ((Mein & Darueber(u & (~u + 1))) == 0) return false;
  return true;
}

// Whether every line of the mover's that N leaves open is refuted; N changes with the side
// pairs chosen.
//
// Side pairs: two playable cells at an even height (from Paarbar). The opponent answers a
// ball on one with a ball on the other instead of on top of it; both columns are then of an
// odd fill, and their next cells join the pairs of the columns of an odd fill. So the mover
// gets one of the two at most, but may now get the cells above them, which the opponent no
// longer surely gets. Or two of the pairs' cells (N.Paare) fixed as one pair, which costs
// nothing: the others still go in pairs, and they are an even number. So are the two cells
// above a side pair, once it is filled. Not one of each kind:
// the pairs' cells that remain would be an odd number. Each pair is chosen for a line that
// would otherwise remain open, the fixed kind first.
//
// A line of the opponent's within Seine is complete once its empty cells are full, before
// any line of the mover's that needs a cell above each of them.
inline bool AllesWiderlegt(TNachzug& N, TBits Paarbar) {
  namespace w = widerlegung_detail;
  std::array<TBits, 2 * w::MaxLinien> Paar{};
  int n = 0;
  TBits Seite = 0;
  for (int Runde = 0;; ++Runde) {
    const w::TLinien L = LinienIn(N.Erreichbar | N.Zutritt);
    if (L.Anzahl > w::MaxLinien) return false;
    const w::TLinien Gegen = LinienIn(N.Seine);
    const int g = std::min(Gegen.Anzahl, w::MaxLinien);
    TBits Offen = 0;  // a line nothing refutes
    for (int i = 0; i < L.Anzahl && Offen == 0; ++i) {
      const TBits m = L.Maske[i];
      const TBits Z = m & N.Zutritt;
      if ((Z & (Z - 1)) != 0) continue;  // a ball on one lets the opponent win at once
      bool Widerlegt = false;
      for (int k = 0; k < n; ++k) Widerlegt |= (m & Paar[k]) == Paar[k];
      for (int k = 0; k < g && !Widerlegt; ++k) Widerlegt = ZuerstVoll(Gegen.Maske[k], N.Leer, m);
      if (!Widerlegt) Offen = m;
    }
    if (Offen == 0 || Runde == w::MaxLinien) return Offen == 0;
    const TBits p = Offen & N.Paare & ~Seite;
    const TBits c = (p & (p - 1)) != 0 ? p : Offen & Paarbar & ~Seite;
    if ((c & (c - 1)) == 0) return false;
    const TBits x = c & (~c + 1);
    const TBits y = (c ^ x) & (~(c ^ x) + 1);
    Paar[n++] = x | y;
    Seite |= x | y;
    if (c != p) {
      N.Erreichbar |= (x | y) << 1;
      N.Seine &= ~((x | y) << 1);
      Paar[n++] = (x | y) << 1;  // filled together, the cells above can be a fixed pair too
    }
  }
}
