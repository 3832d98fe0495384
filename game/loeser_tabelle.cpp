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

using namespace tabelle_detail;

}  // namespace

TLoesertabelle::TLoesertabelle(std::size_t Bytes) {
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
  Faecher_.reset(std::uninitialized_value_construct_n(static_cast<TFach*>(Speicher), Anzahl_) -
                 Anzahl_);
}

void TLoesertabelle::Leere() {
  for (std::size_t i = 0; i < Anzahl_; ++i)
    for (TPlatz& P : Faecher_[i].Platz) {
      P.Daten.store(0, std::memory_order_relaxed);
      P.Gemischt.store(0, std::memory_order_relaxed);
    }
}
