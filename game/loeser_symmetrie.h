// SPDX-License-Identifier: GPL-3.0-or-later
// The board's symmetries and the exact key of a position. Gravity fixes the height, so a
// symmetry can only move whole columns; the eight symmetries of the square of columns (turns
// and mirrors of x and y) map the 76 lines onto themselves, and no other rearrangement of the
// columns does (the tests try all of them). A position and its images have the same value, so
// the solver files them under one key (see loeser_schluessel.h): that of the least image. Deep
// in a search, images of each other hardly ever meet, and finding the least image costs more
// time than it saves: there a position keeps its own key.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <tuple>

#include "game/bitbrett.h"
#include "game/loeser_schluessel.h"

inline constexpr int AnzahlSymmetrien = 8;
// Positions of at most so many balls are filed under the key of their least image.
inline constexpr int BilderBis = 36;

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

// In a position that some symmetries take to itself, a move and its images lead to positions
// of the same value: of each such set of moves only the one in the lowest column stays.
inline TBits OhneSpiegelbilder(TBits Zuege, unsigned Eigensymmetrien) {
  TBits Bleiben = Zuege;
  for (TBits z = Zuege; z != 0; z &= z - 1) {
    const TBits m = z & (~z + 1);
    for (unsigned e = Eigensymmetrien; e != 0; e &= e - 1) {
      const TBits Bild = Abbild(m, std::countr_zero(e));
      if ((Bild & Zuege) != 0 && Bild < m) {
        Bleiben &= ~m;
        break;
      }
    }
  }
  return Bleiben;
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

struct TKanon {
  TSchluessel Schluessel;
  int Symmetrie = 0;  // the one that takes the position to its key
  // Up to BilderBis balls, the position's Eigensymmetrien (below), found with its images;
  // beyond, 0.
  std::uint8_t Selbst = 0;
  TOffen Offen;  // of the position, as OffeneZellen gives them
};

namespace symmetrie_detail {
// The position's code (see Kanon) and its images in the order of Abbild, each from an earlier
// one by one step.
inline std::array<TBits, AnzahlSymmetrien> Bilder(TBits Code) {
  std::array<TBits, AnzahlSymmetrien> c{};
  c[0] = Code;
  c[4] = Tausche_xy(Code);
  for (int t = 0; t < AnzahlSymmetrien; t += 4) {
    c[t + 1] = SpiegelX(c[t]);
    c[t + 2] = SpiegelY(c[t]);
    c[t + 3] = SpiegelY(c[t + 1]);
  }
  return c;
}

// The symmetries that keep the code, the full columns and the dead balls.
inline std::uint8_t Selbstbilder(const std::array<TBits, AnzahlSymmetrien>& c, TBits Voll,
                                 TBits Tote) {
  unsigned Selbst = 0;
  for (int s = 1; s < AnzahlSymmetrien; ++s) Selbst |= unsigned{c[s] == c[0]} << s;
  std::uint8_t Eigen = 0;
  for (unsigned e = Selbst; e != 0; e &= e - 1) {
    const int s = std::countr_zero(e);
    if (Abbild(Voll, s) == Voll && Abbild(Tote, s) == Tote) Eigen |= 1U << s;
  }
  return Eigen;
}
}  // namespace symmetrie_detail

// Up to BilderBis balls, the key of the least image of the position by the mover's live balls
// with a marker bit on the lowest empty cell of each column (which fixes every column's height
// but that of a full one), then by the full columns, then by the dead balls. The key fixes all
// three, so positions of one key pick images of one key. Beyond, the position's own key.
// Offen: the position's open cells (see OffeneZellen).
// Written into K field by field: a key built aside and copied would be read back in wider
// pieces than it was written, which the processor cannot pass on from its stores.
// SchluesselVon: Schluessel, or another function that gives the same keys.
using TSchluesselVon = TSchluessel (*)(TBits, TBits, TBits);
template <TSchluesselVon SchluesselVon = Schluessel>
inline void KanonIn(const TBitbrett& P, const TOffen& Offen, TKanon& K) {
  const TBits Lebend = P.Alle & Offen.Zellen();
  const TBits Tote = P.Alle & ~Lebend;
  K.Offen = Offen;
  if (P.Baelle > BilderBis) {
    K.Symmetrie = 0;
    K.Selbst = 0;
    // A column whose empty cells lie on no open line only holds spare moves: a ball there
    // changes no line, now or later, so all that counts of such columns is how many empty
    // cells they have together. Up to three of them, the key draws those cells as dead balls
    // and says their number: the columns look full, and a column that does not has an empty
    // cell on an open line, so the key still tells which columns are which, the open lines
    // and the number of balls.
    const TBits Leer = ~P.Alle;
    const auto JeSaeule = [](TBits x) { return (x | x >> 1 | x >> 2 | x >> 3) & Boden; };
    const TBits Reserve = JeSaeule(Leer) & ~JeSaeule(Leer & Offen.Zellen());
    const TBits Zuege = Leer & (Reserve * 15);
    const int n = Bitzahl(Zuege);
    const TBits Gezogen = n <= 3 ? Zuege : 0;
    K.Schluessel = SchluesselVon(P.Alle | Gezogen, P.Eigen & Lebend, Tote | Gezogen);
    K.Schluessel.Hoch |= std::uint64_t{Gezogen != 0 ? static_cast<unsigned>(n) : 0U} << 48;
    return;
  }
  const TBits Code = (P.Eigen & Lebend) | Spielbar(P.Alle);
  const TBits Voll = (P.Alle >> Oberste) & Boden;
  const std::array<TBits, AnzahlSymmetrien> c = symmetrie_detail::Bilder(Code);
  K.Selbst = symmetrie_detail::Selbstbilder(c, Voll, Tote);
  // Without branches to the least code, and to those alike in code: seldom more than one.
  TBits Kleinster = Code;
  for (int s = 1; s < AnzahlSymmetrien; ++s) Kleinster = std::min(Kleinster, c[s]);
  unsigned Kleinste = 0;
  for (int s = 0; s < AnzahlSymmetrien; ++s) Kleinste |= unsigned{c[s] == Kleinster} << s;
  K.Symmetrie = std::countr_zero(Kleinste);
  TBits BesteTote = Abbild(Tote, K.Symmetrie);
  if ((Kleinste & (Kleinste - 1)) != 0) {
    TBits BestesVoll = Abbild(Voll, K.Symmetrie);
    for (unsigned e = Kleinste & (Kleinste - 1); e != 0; e &= e - 1) {
      const int s = std::countr_zero(e);
      const TBits v = Abbild(Voll, s);
      const TBits t = Abbild(Tote, s);
      if (std::tie(v, t) < std::tie(BestesVoll, BesteTote)) {
        K.Symmetrie = s;
        BestesVoll = v;
        BesteTote = t;
      }
    }
  }
  const TBits Alle = Abbild(P.Alle, K.Symmetrie);
  K.Schluessel = SchluesselVon(Alle, c[K.Symmetrie] & Alle, BesteTote);
}

inline TKanon Kanon(const TBitbrett& P, const TOffen& Offen) {
  TKanon K;
  KanonIn(P, Offen, K);
  return K;
}

// The symmetries other than the identity that take the position to one of the same open
// lines, bit s for s: a move and its image lead to positions of the same value. K: the
// position's key. Beyond BilderBis balls they are found only here, where a node with a choice
// of moves asks for them: most keys found there are never searched.
inline unsigned Eigensymmetrien(const TBitbrett& P, const TKanon& K) {
  if (P.Baelle <= BilderBis) return K.Selbst;
  const TBits Lebend = P.Alle & K.Offen.Zellen();
  return symmetrie_detail::Selbstbilder(
      symmetrie_detail::Bilder((P.Eigen & Lebend) | Spielbar(P.Alle)), (P.Alle >> Oberste) & Boden,
      P.Alle & ~Lebend);
}

inline TKanon Kanon(const TBitbrett& P) {
  return Kanon(P, OffeneZellen(P));
}

// The key after the mover's ball on Feld, with K the position's own, into Kind.
template <TSchluesselVon SchluesselVon = Schluessel>
inline void KanonNach(const TBitbrett& P, const TKanon& K, TBits Feld, TKanon& Kind) {
  KanonIn<SchluesselVon>(P.Nach(Feld), OffeneZellenNach(P, K.Offen, Feld), Kind);
}
inline TKanon KanonNach(const TBitbrett& P, const TKanon& K, TBits Feld) {
  TKanon Kind;
  KanonNach(P, K, Feld, Kind);
  return Kind;
}
