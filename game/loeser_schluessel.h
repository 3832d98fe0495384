// SPDX-License-Identifier: GPL-3.0-or-later
// The exact key of a position: what the rest of the game depends on, and nothing more.
//
// A line that holds balls of both players is closed: nobody can complete it any more. What is
// left of the game depends only on the occupied cells and, for every open line, on whose balls
// it holds: a ball changes exactly the lines through its cell, each by what it was and by who
// played the ball, and a line wins once it is open and full. Positions alike in these have the
// same moves, the same winner, and the game ends with the same ball in both; a move to the
// same column leads to positions alike again, so a best move of one is a best move of all.
//
// A ball on an open line (a live ball) has the colour of that line's balls. A ball on closed
// lines only (a dead ball) changes no line any more, whatever its colour. The occupied cells
// and the live balls with their colours say all of the above: a line is open exactly when it
// holds no dead ball and its balls are of one colour. So the key holds these, and positions
// that differ only in the colours of dead balls share it. The player to move follows from the
// number of balls.
#pragma once

#include <bit>
#include <cstdint>
#include <utility>

#include "game/bitbrett.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define TURMELO_SCHLUESSEL_V3 1
#endif

// How many lines of a kind pass through each cell, in binary: the cells whose counts hold 1,
// 2 and 4 (no cell lies on more than seven lines).
struct TDeckung {
  TBits Eins = 0;
  TBits Zwei = 0;
  TBits Vier = 0;

  TBits Zellen() const { return Eins | Zwei | Vier; }
  friend bool operator==(const TDeckung&, const TDeckung&) = default;
};

namespace schluessel_detail {
template <int... r>
inline TDeckung AlleDeckungen(TBits Frei, std::integer_sequence<int, r...>) {
  TDeckung D;
  (
      [&] {
        // The lines of one direction are apart: each adds one to the cells it holds.
        constexpr int s = Richtungen[r].Schritt;
        const TBits a = bitbrett_detail::LinienIn<r>(Frei);
        const TBits b = a | a << s;
        const TBits c = b | b << 2 * s;
        const TBits Uebertrag = D.Eins & c;
        D.Eins ^= c;
        D.Vier |= D.Zwei & Uebertrag;
        D.Zwei ^= Uebertrag;
      }(),
      ...);
  return D;
}
}  // namespace schluessel_detail

// The lines that lie within Frei.
inline TDeckung DeckungIn(TBits Frei) {
  return schluessel_detail::AlleDeckungen(Frei,
                                          std::make_integer_sequence<int, AnzahlRichtungen>());
}

// Those of D, the lines without balls of a player whose balls are Eigen, after his ball on
// Feld: the lines through Feld go. Two lines share one cell at most, so each other cell of
// theirs loses one line, and Feld all of them.
inline TDeckung OhneLinienDurch(const TDeckung& D, TBits Feld, TBits Eigen) {
  const TLinienmasken& L = MaskenDurchFeld[std::countr_zero(Feld)];
  TBits Weg = 0;
  for (int k = 0; k < MaxLinienProFeld; ++k)  // the masks beyond L.Anzahl are empty
    Weg |= (L.Maske[k] & Eigen) == 0 ? L.Maske[k] : 0;
  Weg &= ~Feld;
  // One off the count where Weg is set, borrowing from the next bit where a bit is 0.
  const TBits Borg1 = Weg & ~D.Eins;
  const TBits Borg2 = Borg1 & ~D.Zwei;
  return {(D.Eins ^ Weg) & ~Feld, (D.Zwei ^ Borg1) & ~Feld, (D.Vier ^ Borg2) & ~Feld};
}

// The lines that can still be completed: those without the opponent's balls, and those
// without the mover's. A ball of the mover's closes only lines of the second kind, and those
// are the first kind of the position after it.
struct TOffen {
  TDeckung OhneSeine;
  TDeckung OhneMeine;

  TBits Zellen() const { return OhneSeine.Zellen() | OhneMeine.Zellen(); }
};

inline TOffen OffeneZellen(const TBitbrett& P) {
  return {DeckungIn(~P.Fremd()), DeckungIn(~P.Eigen)};
}

// As OffeneLinien(~P.Fremd(), ~P.Eigen) gives them: the cells of both kinds, and whether
// each kind has a line at all (it has one exactly when it has cells).
inline TOffeneLinien LinienVon(const TOffen& O) {
  return {O.Zellen(), O.OhneSeine.Zellen() != 0, O.OhneMeine.Zellen() != 0};
}

// Those after the mover's ball on Feld, from those before it.
inline TOffen OffeneZellenNach(const TBitbrett& P, const TOffen& Vorher, TBits Feld) {
  return {OhneLinienDurch(Vorher.OhneMeine, Feld, P.Eigen), Vorher.OhneSeine};
}

// Column by column in seven bits each: with h balls, (3^h - 1) / 2 plus, over its balls, 3 to
// the ball's height times 0 for a live ball of the opponent's, 1 for a live ball of the
// mover's and 2 for a dead ball. The numbers of h balls lie from (3^h - 1) / 2 on, below those
// of h + 1, so each column's number tells its contents; the largest is 120. The 112 bits: the
// even columns' numbers in the lowest 56 bits of Niedrig, then the odd columns'. Two more bits,
// the highest of Hoch, count the spare moves drawn as dead balls (see KanonIn).
struct TSchluessel {
  std::uint64_t Niedrig = 0;
  std::uint64_t Hoch = 0;  // below 2^50

  friend bool operator==(const TSchluessel&, const TSchluessel&) = default;
};

namespace schluessel_detail {
inline constexpr TBits Einer = 0x0101010101010101ULL;
inline constexpr TBits Nibbles = 0x0F0F0F0F0F0F0F0FULL;

// The bits of each byte (below 16) read as the digits of a number in base 3, lowest first.
inline TBits Basis3(TBits Bytes) {
  return (Bytes & Einer) + 3 * (Bytes >> 1 & Einer) + 9 * (Bytes >> 2 & Einer) +
         27 * (Bytes >> 3 & Einer);
}

// Eight bytes below 128, seven bits each, side by side in the lowest 56 bits.
inline TBits Dicht(TBits x) {
  x = (x & 0x007F007F007F007FULL) | (x >> 1 & 0x3F803F803F803F80ULL);
  x = (x & 0x00003FFF00003FFFULL) | (x >> 2 & 0x0FFFC0000FFFC000ULL);
  return (x & 0x000000000FFFFFFFULL) | (x >> 4 & 0x00FFFFFFF0000000ULL);
}

// The columns' numbers, one byte each, of the columns in the low nibbles of the bytes. A
// column's balls fill it from the bottom: h of them are the number 2^h - 1, in base 3 the
// (3^h - 1) / 2 above. So each ball adds 1, 2 or 3 times 3 to its height: 1 + 2 * 0 for a live
// ball of the opponent's, 0 + 2 * 1 for one of the mover's, 1 + 2 * 1 for a dead one.
inline TBits Saeulenzahlen(TBits Alle, TBits Meine, TBits Tote) {
  return Basis3(Alle & ~Meine & Nibbles) + 2 * Basis3((Meine | Tote) & Nibbles);
}
}  // namespace schluessel_detail

// The key of the position with the given balls, the mover's live balls and the dead balls.
inline TSchluessel Schluessel(TBits Alle, TBits MeineLebenden, TBits Tote) {
  namespace s = schluessel_detail;
  const TBits Gerade = s::Dicht(s::Saeulenzahlen(Alle, MeineLebenden, Tote));
  const TBits Ungerade = s::Dicht(s::Saeulenzahlen(Alle >> 4, MeineLebenden >> 4, Tote >> 4));
  return {Gerade | Ungerade << 56, Ungerade >> 8};
}

#ifdef TURMELO_SCHLUESSEL_V3
// The same key for processors with x86-64-v3 (the search's build for them calls it): all 16
// columns' numbers at once, each nibble looked up as a number in base 3 in one shuffle, and
// both halves packed side by side as Dicht packs one. Not by bit extraction: some processors
// of the kind take a hundred cycles and more for it.
[[gnu::target("avx2")]] inline TSchluessel SchluesselV3(TBits Alle, TBits MeineLebenden,
                                                        TBits Tote) {
  const TBits Seine = Alle & ~MeineLebenden;
  const TBits Zwei = MeineLebenden | Tote;
  const __m128i Nibble = _mm_set1_epi8(0x0F);
  // The even columns in the low half, the odd ones in the high half, one byte each.
  const __m128i s = _mm_and_si128(
      _mm_set_epi64x(static_cast<long long>(Seine >> 4), static_cast<long long>(Seine)), Nibble);
  const __m128i z = _mm_and_si128(
      _mm_set_epi64x(static_cast<long long>(Zwei >> 4), static_cast<long long>(Zwei)), Nibble);
  const __m128i Einfach = _mm_setr_epi8(0, 1, 3, 4, 9, 10, 12, 13, 27, 28, 30, 31, 36, 37, 39, 40);
  const __m128i Doppelt = _mm_add_epi8(Einfach, Einfach);
  __m128i x = _mm_add_epi8(_mm_shuffle_epi8(Einfach, s), _mm_shuffle_epi8(Doppelt, z));
  const auto Schritt = [&x](long long Bleibt, int Weite, long long Rueckt) {
    x = _mm_or_si128(_mm_and_si128(x, _mm_set1_epi64x(Bleibt)),
                     _mm_and_si128(_mm_srli_epi64(x, Weite), _mm_set1_epi64x(Rueckt)));
  };
  Schritt(0x007F007F007F007FLL, 1, 0x3F803F803F803F80LL);
  Schritt(0x00003FFF00003FFFLL, 2, 0x0FFFC0000FFFC000LL);
  Schritt(0x000000000FFFFFFFLL, 4, 0x00FFFFFFF0000000LL);
  const TBits Gerade = static_cast<TBits>(_mm_cvtsi128_si64(x));
  const TBits Ungerade = static_cast<TBits>(_mm_extract_epi64(x, 1));
  return {Gerade | Ungerade << 56, Ungerade >> 8};
}
#endif
