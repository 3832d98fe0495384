// SPDX-License-Identifier: GPL-3.0-or-later
// The kernel's 16 lanes in two AVX2 registers of eight 32-bit scores each.
#include "game/kern_kinder.h"

#if defined(__x86_64__) || defined(__i386__)

#include <immintrin.h>

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>

#include "game/befehlssatz.h"
#include "game/stand.h"

// The standard headers stand before this line and suchkern.h after it, inside the stretch that the
// matching line at the end closes. Keep that order when adding includes.
TURMELO_BEFEHLSSATZ_AN("avx2,popcnt")

#include "game/suchkern.h"

namespace suchkern {
namespace {

// Eight lanes per register. The same 8 serves as an offset in scores, in height bytes and in bits
// of Frei.
constexpr int Haelfte = Saeulen / 2;

// Lanes 0..7 and 8..15.
struct TPaar {
  __m256i Lo;
  __m256i Hi;
};

TPaar Lade(const std::int32_t* w) {
  return {_mm256_loadu_si256(reinterpret_cast<const __m256i*>(w)),
          _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w + Haelfte))};
}

// All ones in lane a, else zero.
TPaar Spur(int a) {
  const __m256i Nummer = _mm256_set_epi32(7, 6, 5, 4, 3, 2, 1, 0);
  return {_mm256_cmpeq_epi32(Nummer, _mm256_set1_epi32(a)),
          _mm256_cmpeq_epi32(Nummer, _mm256_set1_epi32(a - Haelfte))};
}

// Each lane moved up by n (1, 2 or 4) within its half, the lowest n lanes set to Unerreichbar.
template <int n>
__m256i Hoch(__m256i v, __m256i Max) {
  const __m256i Quelle = _mm256_set_epi32(7 - n, 6 - n, 5 - n, 4 - n, 3 - n, 2 - n, 1 - n, 0 - n);
  return _mm256_blend_epi32(_mm256_permutevar8x32_epi32(v, Quelle), Max, (1 << n) - 1);
}

// The running minimum before each lane of one half.
__m256i VorherKleinster(__m256i x, __m256i Max) {
  __m256i v = Hoch<1>(x, Max);
  v = _mm256_min_epi32(v, Hoch<1>(v, Max));
  v = _mm256_min_epi32(v, Hoch<2>(v, Max));
  return _mm256_min_epi32(v, Hoch<4>(v, Max));
}

// The operations TKern is instantiated with. Scores and heights both have one lane per column; a
// height h is kept as the single bit 1 << h, so that it can be tested against Linienbits with one
// AND.
struct Avx2 {
  using TWerte = TPaar;
  using THoehen = TPaar;

  static TWerte Laden(const std::array<std::int32_t, Saeulen>& W) { return Lade(W.data()); }
  static THoehen Hoehen(const TStand& S) {
    const __m128i h = _mm_loadu_si128(reinterpret_cast<const __m128i*>(S.Hoehe.data()));
    const __m256i Eins = _mm256_set1_epi32(1);
    return {_mm256_sllv_epi32(Eins, _mm256_cvtepu8_epi32(h)),
            _mm256_sllv_epi32(Eins, _mm256_cvtepu8_epi32(_mm_srli_si128(h, Haelfte)))};
  }
  // Adding a lane to itself doubles it, which moves its bit up one height, as from 4 to 8; the
  // other lanes add zero.
  static THoehen Hoeher(THoehen B, int a) {
    const TPaar s = Spur(a);
    return {_mm256_add_epi32(B.Lo, _mm256_and_si256(B.Lo, s.Lo)),
            _mm256_add_epi32(B.Hi, _mm256_and_si256(B.Hi, s.Hi))};
  }
  static THoehen Darueber(THoehen B) {
    return {_mm256_slli_epi32(B.Lo, 1), _mm256_slli_epi32(B.Hi, 1)};
  }
  static TWerte Mische(TWerte A, TWerte B, int a) {
    const TPaar s = Spur(a);
    return {_mm256_blendv_epi8(A.Lo, B.Lo, s.Lo), _mm256_blendv_epi8(A.Hi, B.Hi, s.Hi)};
  }
  // The comparison finds the lanes that miss the line, so andnot lets k through only where the
  // height bit lies on it.
  static void Korrigiere(TWerte& W, THoehen B, int Linie, std::int32_t k) {
    const TPaar Bits = Lade(Linienbits[Linie].data());
    const __m256i Null = _mm256_setzero_si256();
    const __m256i kk = _mm256_set1_epi32(k);
    const __m256i VorbeiLo = _mm256_cmpeq_epi32(_mm256_and_si256(B.Lo, Bits.Lo), Null);
    const __m256i VorbeiHi = _mm256_cmpeq_epi32(_mm256_and_si256(B.Hi, Bits.Hi), Null);
    W.Lo = _mm256_add_epi32(W.Lo, _mm256_andnot_si256(VorbeiLo, kk));
    W.Hi = _mm256_add_epi32(W.Hi, _mm256_andnot_si256(VorbeiHi, kk));
  }
  // The count is of free lanes equal to the smallest free score before them, not of lanes equal to
  // the final minimum: 5, 5, 3, 3 gives minimum 3 and count 2. Bit i of Frei stands for lane i.
  // With no bit set the result is Unerreichbar and 0.
  static TMinimum Minimum(TWerte W, std::uint32_t Frei) {
    const __m256i Max = _mm256_set1_epi32(Unerreichbar);
    const __m256i Bit = _mm256_set_epi32(128, 64, 32, 16, 8, 4, 2, 1);
    const __m256i LoDa =
        _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_set1_epi32(static_cast<int>(Frei)), Bit), Bit);
    const __m256i HiDa = _mm256_cmpeq_epi32(
        _mm256_and_si256(_mm256_set1_epi32(static_cast<int>(Frei >> Haelfte)), Bit), Bit);
    const __m256i xLo = _mm256_blendv_epi8(Max, W.Lo, LoDa);
    const __m256i xHi = _mm256_blendv_epi8(Max, W.Hi, HiDa);
    const __m256i vLo = VorherKleinster(xLo, Max);
    // Lane 7 now holds the minimum of the whole low half. It is spread over all lanes and merged
    // into the high half, whose own scan starts afresh at lane 8.
    const __m256i LoKleinster =
        _mm256_permutevar8x32_epi32(_mm256_min_epi32(vLo, xLo), _mm256_set1_epi32(Haelfte - 1));
    const __m256i vHi = _mm256_min_epi32(VorherKleinster(xHi, Max), LoKleinster);
    const auto Gleich = static_cast<std::uint32_t>(
                            _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(xLo, vLo)))) |
                        static_cast<std::uint32_t>(
                            _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(xHi, vHi))))
                            << Haelfte;
    const std::int32_t Kleinster = _mm256_extract_epi32(_mm256_min_epi32(vHi, xHi), Haelfte - 1);
    // Lanes that are not free hold Unerreichbar and can equal a running minimum that is still
    // Unerreichbar, so they are masked out here.
    return {Kleinster, static_cast<std::uint32_t>(std::popcount(Gleich & Frei))};
  }
};

}  // namespace

// Needs a processor with these instructions; Kinderrechnung gives the scalar path where they are
// lacking.
void KinderAvx2(const TStand& S, int Rest, TKinder& K) {
  TKern<Avx2>::Kinder(S, Rest, K);
}

}  // namespace suchkern

TURMELO_BEFEHLSSATZ_AUS

#endif
