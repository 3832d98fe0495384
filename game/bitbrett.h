// SPDX-License-Identifier: GPL-3.0-or-later
// The position as two 64-bit words for the exact solver: one bit per cell in the flat cell
// order, so that a column is one nibble. Lines as masks, threat cells by shifts along the 13
// directions, playable cells and the test whether a player can still complete any line.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <utility>

#include "game/brett.h"
#include "game/linien.h"

using TBits = std::uint64_t;

// The number of set bits, in plain operations: without a popcount instruction in the
// compiler's target, std::popcount becomes a library call.
constexpr int Bitzahl(TBits b) {
  b = b - ((b >> 1) & 0x5555555555555555ULL);
  b = (b & 0x3333333333333333ULL) + ((b >> 2) & 0x3333333333333333ULL);
  b = (b + (b >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
  return static_cast<int>((b * 0x0101010101010101ULL) >> 56);
}

// Whether the number of set bits is odd: from the parity flag, without counting them.
constexpr bool UngeradeViele(TBits b) {
#if defined(__GNUC__) || defined(__clang__)
  return __builtin_parityll(b) != 0;
#else
  return (Bitzahl(b) & 1) != 0;
#endif
}

constexpr TBits BitVon(int Feld) {
  return TBits{1} << Feld;
}

// The bottom cell of every column.
inline constexpr TBits Boden = [] {
  TBits b = 0;
  for (int Saeule = 0; Saeule < Saeulen; ++Saeule) b |= BitVon(FeldIn(Saeule, 0));
  return b;
}();
// The cells at even heights (0 and 2). Every column holds an even number of cells, so once
// the board fills up, the player of the odd-numbered balls (player 1) tends to get these and
// the other player those at odd heights: threats on one's own kind of cell weigh more.
inline constexpr TBits GeradeHoehe = 0x5555555555555555ULL;
static_assert(Felder == 64, "one bit per cell");
// The cells at height 1.
inline constexpr TBits Hoehe1 = 0x2222222222222222ULL;

inline constexpr std::array<TBits, AnzahlLinien> Linienmasken = [] {
  std::array<TBits, AnzahlLinien> t{};
  for (int l = 0; l < AnzahlLinien; ++l)
    for (int k = 0; k < Linienlaenge; ++k) t[l] |= BitVon(Linientabelle[l].Feld(k));
  return t;
}();

// A direction of lines: the step between neighbouring cells in the flat order (positive for
// all 13 directions, as each line is listed from its lowest cell number) and, for each place
// k along a line, the cells that stand at place k of a line of this direction.
struct TRichtung {
  int Schritt = 0;
  std::array<TBits, Linienlaenge> Stelle{};
};

inline constexpr int AnzahlRichtungen = 13;

inline constexpr std::array<TRichtung, AnzahlRichtungen> Richtungen = [] {
  std::array<TRichtung, AnzahlRichtungen> t{};
  int n = 0;
  for (const TLinie& L : Linientabelle) {
    int r = 0;
    while (r < n && t[r].Schritt != L.Schritt) ++r;
    if (r == n) t[n++].Schritt = L.Schritt;
    for (int k = 0; k < Linienlaenge; ++k) t[r].Stelle[k] |= BitVon(L.Feld(k));
  }
  return t;
}();

namespace bitbrett_detail {
template <int r>
inline TBits VollenderIn(TBits P) {
  constexpr int s = Richtungen[r].Schritt;
  constexpr auto& St = Richtungen[r].Stelle;
  const TBits a1 = P >> s, a2 = P >> 2 * s, a3 = P >> 3 * s;
  const TBits b1 = P << s, b2 = P << 2 * s, b3 = P << 3 * s;
  return (St[0] & a1 & a2 & a3) | (St[1] & b1 & a1 & a2) | (St[2] & b2 & b1 & a1) |
         (St[3] & b3 & b2 & b1);
}
template <int r>
inline TBits LinienIn(TBits F) {
  constexpr int s = Richtungen[r].Schritt;
  const TBits Paar = F & (F >> s);  // the cell and the next one
  return Richtungen[r].Stelle[0] & Paar & (Paar >> 2 * s);
}
template <int... r>
inline TBits AlleVollender(TBits P, std::integer_sequence<int, r...>) {
  return (VollenderIn<r>(P) | ...);
}
template <int... r>
inline TBits AlleLinienIn(TBits F, std::integer_sequence<int, r...>) {
  return (LinienIn<r>(F) | ...);
}
}  // namespace bitbrett_detail

// The cells that would complete a line on which P owns the other three. Occupied cells are
// included; the caller masks with the empty ones. Unrolled, so that every shift is by a
// constant.
inline TBits Vollender(TBits P) {
  return bitbrett_detail::AlleVollender(P, std::make_integer_sequence<int, AnzahlRichtungen>());
}

// Whether some line lies entirely within Frei: with Frei the cells not held by the
// opponent, whether a player can still complete any line.
inline bool HatLinieIn(TBits Frei) {
  return bitbrett_detail::AlleLinienIn(Frei, std::make_integer_sequence<int, AnzahlRichtungen>()) !=
         0;
}

// The lines that still lie within Frei1 and within Frei2: with the cells not held by the one
// or the other player, whether each can still complete a line, and the cells that can still
// serve a line of either.
struct TOffeneLinien {
  TBits Zellen = 0;
  bool In1 = false;
  bool In2 = false;
};
namespace bitbrett_detail {
template <int... r>
inline TOffeneLinien AlleOffenenLinien(TBits Frei1, TBits Frei2, std::integer_sequence<int, r...>) {
  TBits a = 0, b = 0, Zellen = 0;
  (
      [&] {
        constexpr int s = Richtungen[r].Schritt;
        const TBits a1 = LinienIn<r>(Frei1), b1 = LinienIn<r>(Frei2);
        a |= a1;
        b |= b1;
        const TBits c = (a1 | b1) | (a1 | b1) << s;
        Zellen |= c | c << 2 * s;
      }(),
      ...);
  return {Zellen, a != 0, b != 0};
}
}  // namespace bitbrett_detail
inline TOffeneLinien OffeneLinien(TBits Frei1, TBits Frei2) {
  return bitbrett_detail::AlleOffenenLinien(Frei1, Frei2,
                                            std::make_integer_sequence<int, AnzahlRichtungen>());
}

// The lowest empty cell of every column that has one. A column's balls fill it from the
// bottom, so the cell above its top is the cell above an occupied one, or the bottom cell.
inline TBits Spielbar(TBits Alle) {
  return (((Alle << 1) & ~Boden) | Boden) & ~Alle;
}

// The cells directly below the given ones (none below a bottom cell).
inline TBits Darunter(TBits Felder) {
  return (Felder & ~Boden) >> 1;
}

// The cells above any of the given ones in their columns.
inline TBits Darueber(TBits Felder) {
  TBits a = (Felder << 1) & ~Boden;
  a |= (a << 1) & ~Boden;
  return a | ((a << 1) & ~Boden);
}

// The whole columns of the given cells.
inline TBits SaeulenDer(TBits Felder) {
  const TBits b = (Felder | Felder >> 1 | Felder >> 2 | Felder >> 3) & Boden;
  return b * 0xF;  // the bottom bits are four apart: no carries
}

// The lines through each cell as masks, for counting the lines a ball there can still serve.
struct TLinienmasken {
  std::uint8_t Anzahl = 0;
  std::array<TBits, MaxLinienProFeld> Maske{};
};
inline constexpr std::array<TLinienmasken, Felder> MaskenDurchFeld = [] {
  std::array<TLinienmasken, Felder> t{};
  for (int f = 0; f < Felder; ++f)
    for (int l : LinienDurchFeld[f]) t[f].Maske[t[f].Anzahl++] = Linienmasken[l];
  return t;
}();

// The lines through the cell that hold no ball of the opponent.
inline int OffeneLinienDurch(int Feld, TBits Gegner) {
  int n = 0;
  const TLinienmasken& M = MaskenDurchFeld[Feld];
  for (int i = 0; i < M.Anzahl; ++i) n += (M.Maske[i] & Gegner) == 0;
  return n;
}

// A position for the solver: the balls of the player to move, all balls, and their number.
struct TBitbrett {
  TBits Eigen = 0;
  TBits Alle = 0;
  int Baelle = 0;

  TBits Fremd() const { return Alle ^ Eigen; }
  // The position after the player to move put a ball on the (playable) cell.
  TBitbrett Nach(TBits Feld) const { return {Alle ^ Eigen, Alle | Feld, Baelle + 1}; }

  friend bool operator==(const TBitbrett&, const TBitbrett&) = default;
};

// The position must keep the gravity rule and hold no display marks.
inline TBitbrett Bitbrett(const TBrett& B) {
  TBitbrett P;
  const std::uint8_t Mein = Kugelwert[B.AmZug];
  for (int f = 0; f < Felder; ++f) {
    if (B.Feld[f] == Leer) continue;
    P.Alle |= BitVon(f);
    if (B.Feld[f] == Mein) P.Eigen |= BitVon(f);
  }
  P.Baelle = Bitzahl(P.Alle);
  return P;
}

// The playable cell of a column, 0 when it is full.
inline TBits FeldDerSaeule(TBits Alle, int Saeule) {
  return Spielbar(Alle) & (TBits{0xF} << FeldIn(Saeule, 0));
}

// Whether a ball of P's on one of the few cells Felder would complete a line:
// (Vollender(P) & Felder) != 0, by the lines through those cells only.
inline bool VollendetAuf(TBits Felder, TBits P) {
  for (; Felder != 0; Felder &= Felder - 1) {
    const TBits z = Felder & (~Felder + 1);
    const TLinienmasken& M = MaskenDurchFeld[std::countr_zero(z)];
    for (int i = 0; i < M.Anzahl; ++i)
      if ((M.Maske[i] & ~P & ~z) == 0) return true;
  }
  return false;
}
