// SPDX-License-Identifier: GPL-3.0-or-later
// The board's symmetries and the exact key of a position. Gravity fixes the height, so a
// symmetry can only move whole columns; the eight symmetries of the square of columns (turns
// and mirrors of x and y) map the 76 lines onto themselves, and no other rearrangement of the
// columns does (the tests try all of them). A position and its images have the same value, so
// the solver files them under one key: the least of the eight images.
#pragma once

#include <array>
#include <cstdint>

#include "game/bitbrett.h"

inline constexpr int AnzahlSymmetrien = 8;

// x -> 3 - x: the four 16-bit quarters (one per x) in reverse order.
constexpr TBits SpiegelX(TBits b) {
  b = (b >> 32) | (b << 32);
  return ((b >> 16) & 0x0000FFFF0000FFFFULL) | ((b & 0x0000FFFF0000FFFFULL) << 16);
}

// y -> 3 - y: the four nibbles of each quarter in reverse order.
constexpr TBits SpiegelY(TBits b) {
  b = ((b >> 8) & 0x00FF00FF00FF00FFULL) | ((b & 0x00FF00FF00FF00FFULL) << 8);
  return ((b >> 4) & 0x0F0F0F0F0F0F0F0FULL) | ((b & 0x0F0F0F0F0F0F0F0FULL) << 4);
}

// Exchanges the bits in Maske with those Abstand places above them.
constexpr TBits Tausche(TBits b, TBits Maske, int Abstand) {
  const TBits t = ((b >> Abstand) ^ b) & Maske;
  return b ^ t ^ (t << Abstand);
}

// x <-> y: the 4 x 4 matrix of column nibbles transposed, first its 2 x 2 blocks, then the
// columns within each block.
constexpr TBits Tausche_xy(TBits b) {
  b = Tausche(b, 0x00000000FF00FF00ULL, 24);
  return Tausche(b, 0x0000F0F00000F0F0ULL, 12);
}

// Symmetry s: first x <-> y if bit 2 is set, then the mirror of x for bit 0 and of y for
// bit 1. Symmetry 0 is the identity.
constexpr TBits Abbild(TBits b, int s) {
  if (s & 4) b = Tausche_xy(b);
  if (s & 1) b = SpiegelX(b);
  if (s & 2) b = SpiegelY(b);
  return b;
}

// Where symmetry s takes each column, and the column it takes to each column.
inline constexpr auto Saeulenbild = [] {
  std::array<std::array<std::uint8_t, Saeulen>, AnzahlSymmetrien> t{};
  for (int s = 0; s < AnzahlSymmetrien; ++s)
    for (int Saeule = 0; Saeule < Saeulen; ++Saeule) {
      const TBits Bild = Abbild(BitVon(FeldIn(Saeule, 0)), s);
      t[s][Saeule] = static_cast<std::uint8_t>(SaeuleVon(std::countr_zero(Bild)));
    }
  return t;
}();
inline constexpr auto Saeulenurbild = [] {
  std::array<std::array<std::uint8_t, Saeulen>, AnzahlSymmetrien> t{};
  for (int s = 0; s < AnzahlSymmetrien; ++s)
    for (int Saeule = 0; Saeule < Saeulen; ++Saeule) t[s][Saeulenbild[s][Saeule]] = Saeule;
  return t;
}();

// The exact key of a position with its player to move: the mover's balls with a marker bit
// on the lowest empty cell of each column, which fixes every column's height except that of a
// full one; the full columns apart, one bit each. Which player moves follows from the count.
struct TSchluessel {
  TBits Feldcode = 0;
  std::uint16_t Voll = 0;

  friend bool operator==(const TSchluessel&, const TSchluessel&) = default;
};

// The 16 bits at the bottom cells of the columns, packed in column order.
constexpr std::uint16_t Verdichte(TBits b) {
  b &= Boden;
  b = (b | b >> 3) & 0x0303030303030303ULL;
  b = (b | b >> 6) & 0x000F000F000F000FULL;
  b = (b | b >> 12) & 0x000000FF000000FFULL;
  b = (b | b >> 24) & 0xFFFFULL;
  return static_cast<std::uint16_t>(b);
}

struct TKanon {
  TSchluessel Schluessel;
  int Symmetrie = 0;  // the one that takes the position to its key
  // The symmetries other than the identity that take the position to itself, bit s for s.
  std::uint8_t Eigensymmetrien = 0;
};

// The least image of the position by (Feldcode, Voll); a column's top cell is taken only
// when it is full.
inline TKanon Kanon(const TBitbrett& P) {
  const TBits Code = P.Eigen | Spielbar(P.Alle);
  const TBits Voll = (P.Alle >> Oberste) & Boden;
  // The images in the order of Abbild, each from an earlier one by one step.
  std::array<TBits, AnzahlSymmetrien> c{};
  c[0] = Code;
  c[4] = Tausche_xy(Code);
  for (int t = 0; t < AnzahlSymmetrien; t += 4) {
    c[t + 1] = SpiegelX(c[t]);
    c[t + 2] = SpiegelY(c[t]);
    c[t + 3] = SpiegelY(c[t + 1]);
  }
  TKanon K;
  TBits BestesVoll = Voll;
  for (int s = 1; s < AnzahlSymmetrien; ++s) {
    if (c[s] == Code && Abbild(Voll, s) == Voll) K.Eigensymmetrien |= 1U << s;
    if (c[s] > c[K.Symmetrie]) continue;
    const TBits v = Abbild(Voll, s);
    if (c[s] == c[K.Symmetrie] && v >= BestesVoll) continue;
    BestesVoll = v;
    K.Symmetrie = s;
  }
  K.Schluessel = {c[K.Symmetrie], Verdichte(BestesVoll)};
  return K;
}
