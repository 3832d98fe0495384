// SPDX-License-Identifier: GPL-3.0-or-later
// The kernel's 16 lanes in one AVX-512 register of 32-bit scores.
#include "game/kern_kinder.h"

#if defined(__x86_64__) || defined(__i386__)

// GCC 12 reports the deliberately undefined registers inside its own AVX-512 helpers as
// uninitialized once they are inlined here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>

#include "game/befehlssatz.h"
#include "game/stand.h"

// Only the foundation set avx512f is named besides popcnt, so intrinsics from other AVX-512 groups
// do not belong in this path.
TURMELO_BEFEHLSSATZ_AN("avx512f,popcnt")

#include "game/suchkern.h"

namespace suchkern {
namespace {

// Offers TKern the same operations as the AVX2 path, and must give the same values and counts.
// Lanes are picked by 16-bit masks, bit i for lane i, and no minimum has to be carried between
// halves.
struct Avx512 {
  using TWerte = __m512i;
  using THoehen = __m512i;

  static TWerte Laden(const std::array<std::int32_t, Saeulen>& W) {
    return _mm512_loadu_si512(W.data());
  }
  static THoehen Hoehen(const TStand& S) {
    const __m512i h =
        _mm512_cvtepu8_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(S.Hoehe.data())));
    return _mm512_sllv_epi32(_mm512_set1_epi32(1), h);
  }
  // Lanes outside the mask keep B. For a = 3 the mask is 8, and only lane 3 has its bit moved up
  // one height.
  static THoehen Hoeher(THoehen B, int a) {
    return _mm512_mask_slli_epi32(B, static_cast<__mmask16>(1U << a), B, 1);
  }
  static THoehen Darueber(THoehen B) { return _mm512_slli_epi32(B, 1); }
  static TWerte Mische(TWerte A, TWerte B, int a) {
    return _mm512_mask_blend_epi32(static_cast<__mmask16>(1U << a), A, B);
  }
  // The test sets a mask bit where the AND is not zero, so it yields the hit lanes directly and k
  // is added to those alone.
  static void Korrigiere(TWerte& W, THoehen B, int Linie, std::int32_t k) {
    const __mmask16 Trifft =
        _mm512_test_epi32_mask(B, _mm512_loadu_si512(Linienbits[Linie].data()));
    W = _mm512_mask_add_epi32(W, Trifft, W, _mm512_set1_epi32(k));
  }
  // Lane i of the running minimum before it, by four shifts in a doubling scan.
  static TMinimum Minimum(TWerte W, std::uint32_t Frei) {
    const __mmask16 Da = static_cast<__mmask16>(Frei);
    const __m512i Max = _mm512_set1_epi32(Unerreichbar);
    // Lanes that are not free become Unerreichbar, so their scores cannot lower the minimum.
    const __m512i x = _mm512_mask_mov_epi32(Max, Da, W);
    // Shifting the pair x:Max down by 15 lanes puts x[i - 1] into lane i and Unerreichbar into
    // lane 0. The shifts by 15, 14, 12 and 8 below move v up by 1, 2, 4 and 8 lanes, so the window
    // grows from 1 to 16.
    __m512i v = _mm512_alignr_epi32(x, Max, 15);
    v = _mm512_min_epi32(v, _mm512_alignr_epi32(v, Max, 15));
    v = _mm512_min_epi32(v, _mm512_alignr_epi32(v, Max, 14));
    v = _mm512_min_epi32(v, _mm512_alignr_epi32(v, Max, 12));
    v = _mm512_min_epi32(v, _mm512_alignr_epi32(v, Max, 8));
    // Compared under Da, so a lane that is not free never counts as a tie.
    const auto Gleich = static_cast<std::uint32_t>(_mm512_mask_cmpeq_epi32_mask(Da, x, v));
    const __m512i Bis = _mm512_min_epi32(v, x);
    // Lane 15, the last of the top quarter, has the minimum over all 16 lanes once its own score
    // is included.
    const std::int32_t Kleinster = _mm_extract_epi32(_mm512_extracti32x4_epi32(Bis, 3), 3);
    return {Kleinster, static_cast<std::uint32_t>(std::popcount(Gleich))};
  }
};

}  // namespace

void KinderAvx512(const TStand& S, int Rest, TKinder& K) {
  TKern<Avx512>::Kinder(S, Rest, K);
}

}  // namespace suchkern

TURMELO_BEFEHLSSATZ_AUS

#endif
