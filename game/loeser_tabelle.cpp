// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/loeser_tabelle.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <memory>
#include <new>

namespace {

// Allocates, fills and clears the table of four-slot buckets. A write hashes the key, takes its
// bucket from the low bits of the hash and picks one slot there, then packs the entry into the
// same word as part of the key. No locks are taken: the slots are atomics, and the key test
// rejects mismatched word pairs.
constexpr std::size_t GrosseSeite = std::size_t{2} << 20;

using namespace tabelle_detail;

std::uint64_t Packe(const TEintrag& E) {
  std::uint64_t d = std::uint64_t{E.Schaetzung ? E.Grenze + 1U : 0U} << Ab;
  d |= std::uint64_t{E.Saeule & 31U} << (Ab + 2);
  d |= std::uint64_t{std::min<unsigned>(E.Aufwand, GroessterAufwand)} << (Ab + 7);
  if (E.Schaetzung) {
    d |= std::uint64_t{static_cast<std::uint16_t>(E.Wert)} << (Ab + 12);
  } else {
    // The unsigned cast keeps a negative bound to its 8 bits: -3 goes in as 0xFD, where sign
    // extension would overwrite Oben.
    d |= std::uint64_t{static_cast<std::uint8_t>(E.Unten)} << (Ab + 12);
    d |= std::uint64_t{static_cast<std::uint8_t>(E.Oben)} << (Ab + 20);
  }
  return d;
}

// Exact entries are worth more than estimates of the same cost.
int Rang(const TEintrag& E) {
  return E.Aufwand * 2 + (E.Schaetzung ? 0 : 1);
}

}  // namespace

TLoesertabelle::TLoesertabelle(std::size_t Bytes) {
  // A power of two, so that Anzahl_ - 1 works as a bucket mask; 100 MiB rounds down to 2^20
  // buckets of 64 bytes, 64 MiB.
  Anzahl_ = std::bit_floor(std::max(Bytes / sizeof(TFach), WenigsteFaecher));
  const std::size_t Groesse = Anzahl_ * sizeof(TFach);
  // Every look-up lands somewhere else in the table: on large pages the processor finds the
  // page of each without walking the page tables.
  const std::size_t Ausrichtung = Groesse >= GrosseSeite ? GrosseSeite : alignof(TFach);
  void* Speicher = std::aligned_alloc(Ausrichtung, Groesse);
  if (Speicher == nullptr) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
  if (Ausrichtung == GrosseSeite) madvise(Speicher, Groesse, MADV_HUGEPAGE);
#endif
  // Value construction zeroes the slots, so none has Belegt set; it returns the end, hence the
  // subtraction.
  Faecher_.reset(std::uninitialized_value_construct_n(static_cast<TFach*>(Speicher), Anzahl_) -
                 Anzahl_);
}

void TLoesertabelle::Schreibe(const TSchluessel& S, const TEintrag& E) {
  const std::uint64_t Streu = Streuwert(S);
  const TGespeichert G = Gespeichert(S, Streu);
  TPlatz* Ziel = nullptr;
  int ZielRang = 0;
  for (TPlatz& P : Faecher_[Streu & (Anzahl_ - 1)].Platz) {
    const std::uint64_t d = P.Daten.load(std::memory_order_relaxed);
    const std::uint64_t g = P.Gemischt.load(std::memory_order_relaxed);
    // The key's own slot wins over any candidate chosen so far, whatever its rank.
    if (Traegt(g, d, G)) {
      Ziel = &P;
      break;
    }
    const int r = (d & Belegt) == 0 ? -1 : Rang(Entpacke(d));  // a free place goes first
    if (Ziel == nullptr || r < ZielRang) {
      Ziel = &P;
      ZielRang = r;
    }
  }
  const std::uint64_t d = G.Daten | Packe(E);
  Ziel->Daten.store(d, std::memory_order_relaxed);
  Ziel->Gemischt.store(G.Gemischt ^ d, std::memory_order_relaxed);
}

void TLoesertabelle::Leere() {
  for (std::size_t i = 0; i < Anzahl_; ++i)
    for (TPlatz& P : Faecher_[i].Platz) {
      P.Daten.store(0, std::memory_order_relaxed);
      P.Gemischt.store(0, std::memory_order_relaxed);
    }
}
