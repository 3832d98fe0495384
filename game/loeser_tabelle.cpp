// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/loeser_tabelle.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <memory>
#include <new>

namespace {

constexpr std::size_t GrosseSeite = std::size_t{2} << 20;

// The second word: the full columns in bits 0..15, then the entry.
constexpr int VollBits = 16;
constexpr std::uint64_t VollMaske = 0xFFFF;

// The signed fields pass through their unsigned type first: Unten = -3 becomes 0xFD, where a
// direct widening would set all higher bits and overwrite the fields above. Entpacke must mirror
// these positions.
std::uint64_t Packe(std::uint16_t Voll, const TEintrag& E) {
  std::uint64_t d = Voll;
  if (E.Schaetzung) {
    d |= std::uint64_t{static_cast<std::uint16_t>(E.Wert)} << VollBits;
  } else {
    d |= std::uint64_t{static_cast<std::uint8_t>(E.Unten)} << VollBits;
    d |= std::uint64_t{static_cast<std::uint8_t>(E.Oben)} << (VollBits + 8);
  }
  d |= std::uint64_t{E.Grenze & 3U} << 32;
  // Five bits, since KeineSaeule is 16 and needs one more than the columns 0..15.
  d |= std::uint64_t{E.Saeule & 31U} << 34;
  d |= std::uint64_t{E.Aufwand & 63U} << 39;
  d |= std::uint64_t{E.Schaetzung} << 45;
  return d;
}

TEintrag Entpacke(std::uint64_t d) {
  TEintrag E;
  E.Schaetzung = (d >> 45 & 1U) != 0;
  if (E.Schaetzung) {
    E.Wert = static_cast<std::int16_t>(static_cast<std::uint16_t>(d >> VollBits));
  } else {
    // Back through the signed type, so that 0xFD reads as -3 and not as 253.
    E.Unten = static_cast<std::int8_t>(static_cast<std::uint8_t>(d >> VollBits));
    E.Oben = static_cast<std::int8_t>(static_cast<std::uint8_t>(d >> (VollBits + 8)));
  }
  E.Grenze = static_cast<std::uint8_t>(d >> 32 & 3U);
  E.Saeule = static_cast<std::uint8_t>(d >> 34 & 31U);
  E.Aufwand = static_cast<std::uint8_t>(d >> 39 & 63U);
  return E;
}

// Exact entries are worth more than estimates of the same cost.
int Rang(const TEintrag& E) {
  // Doubling leaves room for the tie-break: at Aufwand 5 an exact entry ranks 11 and an estimate
  // 10, but an estimate at 6 ranks 12.
  return E.Aufwand * 2 + (E.Schaetzung ? 0 : 1);
}

}  // namespace

TLoesertabelle::TLoesertabelle(std::size_t Bytes) {
  // Fach masks with Anzahl_ - 1, so the count is rounded down to a power of two, at least one: 200
  // bytes hold three buckets and give two.
  Anzahl_ = std::bit_floor(std::max<std::size_t>(Bytes / sizeof(TFach), 1));
  const std::size_t Groesse = Anzahl_ * sizeof(TFach);
  // Every look-up lands somewhere else in the table: on large pages the processor finds the
  // page of each without walking the page tables.
  const std::size_t Ausrichtung = Groesse >= GrosseSeite ? GrosseSeite : alignof(TFach);
  void* Speicher = std::aligned_alloc(Ausrichtung, Groesse);
  if (Speicher == nullptr) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
  if (Ausrichtung == GrosseSeite) madvise(Speicher, Groesse, MADV_HUGEPAGE);
#endif
  // The construction returns the end of the range, hence the step back by Anzahl_ to the first
  // bucket.
  Faecher_.reset(std::uninitialized_value_construct_n(static_cast<TFach*>(Speicher), Anzahl_) -
                 Anzahl_);
}

TLoesertabelle::TFach& TLoesertabelle::Fach(const TSchluessel& S) const {
  // The index takes the low bits only, so the shifts and the multiplication let the high bits,
  // Voll among them, reach it.
  std::uint64_t h = S.Feldcode ^ (std::uint64_t{S.Voll} << 48);
  h ^= h >> 31;
  h *= 0x9E3779B97F4A7C15ULL;
  h ^= h >> 29;
  return Faecher_[h & (Anzahl_ - 1)];
}

bool TLoesertabelle::Lies(const TSchluessel& S, TEintrag& E) const {
  for (const TPlatz& P : Fach(S).Platz) {
    const std::uint64_t d = P.Daten.load(std::memory_order_relaxed);
    const std::uint64_t g = P.Gemischt.load(std::memory_order_relaxed);
    // An untouched place, both words zero, matches no position: each column has a marker in
    // Feldcode or a bit in Voll.
    if ((g ^ d) != S.Feldcode || (d & VollMaske) != S.Voll) continue;
    E = Entpacke(d);
    return true;
  }
  return false;
}

void TLoesertabelle::Schreibe(const TSchluessel& S, const TEintrag& E) {
  TFach& F = Fach(S);
  TPlatz* Ziel = nullptr;
  int ZielRang = 0;
  for (TPlatz& P : F.Platz) {
    const std::uint64_t d = P.Daten.load(std::memory_order_relaxed);
    const std::uint64_t g = P.Gemischt.load(std::memory_order_relaxed);
    // The key's own place is overwritten whatever its rank, which avoids a second copy in the
    // bucket.
    if ((g ^ d) == S.Feldcode && (d & VollMaske) == S.Voll) {
      Ziel = &P;
      break;
    }
    const int r = Rang(Entpacke(d));
    // On equal rank the earlier place goes; the new entry is stored even if it ranks below all
    // four.
    if (Ziel == nullptr || r < ZielRang) {
      Ziel = &P;
      ZielRang = r;
    }
  }
  const std::uint64_t d = Packe(S.Voll, E);
  Ziel->Daten.store(d, std::memory_order_relaxed);
  Ziel->Gemischt.store(S.Feldcode ^ d, std::memory_order_relaxed);
}

void TLoesertabelle::Leere() {
  for (std::size_t i = 0; i < Anzahl_; ++i)
    for (TPlatz& P : Faecher_[i].Platz) {
      P.Daten.store(0, std::memory_order_relaxed);
      P.Gemischt.store(0, std::memory_order_relaxed);
    }
}
