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

// The bucket of a key is picked by the low bits of Streuwert, which is one to one in
// Niedrig for a given Hoch. So once the bucket stands for its lowest Bucketbits bits, the
// rest of it and Hoch tell the keys apart: 49 + 48 bits, 64 of them in Gemischt, the other
// 33 in Daten.
constexpr int Bucketbits = 15;
constexpr std::size_t WenigsteFaecher = std::size_t{1} << Bucketbits;
constexpr int Schluesselbits = 33;  // of Daten
constexpr std::uint64_t Schluesselmaske = (std::uint64_t{1} << Schluesselbits) - 1;
// Set in every entry written: a slot never written matches no key.
constexpr std::uint64_t Belegt = std::uint64_t{1} << Schluesselbits;

std::uint64_t Streuwert(const TSchluessel& S) {
  std::uint64_t h = S.Niedrig ^ (S.Hoch * 0x9E3779B97F4A7C15ULL);
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ULL;  // odd: each step can be undone
  return h ^ (h >> 29);
}

// The key's bits stored in an entry: those for Gemischt, and those for Daten with Belegt.
struct TGespeichert {
  std::uint64_t Gemischt;
  std::uint64_t Daten;
};
TGespeichert Gespeichert(const TSchluessel& S, std::uint64_t Streu) {
  return {(Streu >> Bucketbits) | (S.Hoch << (64 - Bucketbits)), (S.Hoch >> Bucketbits) | Belegt};
}

// Daten above the key's bits: Belegt, then the entry.
constexpr int Ab = Schluesselbits + 1;

std::uint64_t Packe(const TEintrag& E) {
  std::uint64_t d = std::uint64_t{E.Schaetzung} << Ab;
  d |= std::uint64_t{E.Saeule & 31U} << (Ab + 1);
  d |= std::uint64_t{E.Aufwand & 63U} << (Ab + 6);
  d |= std::uint64_t{E.Grenze & 3U} << (Ab + 12);
  if (E.Schaetzung) {
    d |= std::uint64_t{static_cast<std::uint16_t>(E.Wert)} << (Ab + 14);
  } else {
    d |= std::uint64_t{static_cast<std::uint8_t>(E.Unten)} << (Ab + 14);
    d |= std::uint64_t{static_cast<std::uint8_t>(E.Oben)} << (Ab + 22);
  }
  return d;
}

TEintrag Entpacke(std::uint64_t d) {
  TEintrag E;
  E.Schaetzung = (d >> Ab & 1U) != 0;
  E.Saeule = static_cast<std::uint8_t>(d >> (Ab + 1) & 31U);
  E.Aufwand = static_cast<std::uint8_t>(d >> (Ab + 6) & 63U);
  E.Grenze = static_cast<std::uint8_t>(d >> (Ab + 12) & 3U);
  if (E.Schaetzung) {
    E.Wert = static_cast<std::int16_t>(static_cast<std::uint16_t>(d >> (Ab + 14)));
  } else {
    E.Unten = static_cast<std::int8_t>(static_cast<std::uint8_t>(d >> (Ab + 14)));
    E.Oben = static_cast<std::int8_t>(static_cast<std::uint8_t>(d >> (Ab + 22)));
  }
  return E;
}

// Exact entries are worth more than estimates of the same cost.
int Rang(const TEintrag& E) {
  return E.Aufwand * 2 + (E.Schaetzung ? 0 : 1);
}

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

TLoesertabelle::TFach& TLoesertabelle::Fach(const TSchluessel& S) const {
  return Faecher_[Streuwert(S) & (Anzahl_ - 1)];
}

bool TLoesertabelle::Lies(const TSchluessel& S, TEintrag& E) const {
  const std::uint64_t Streu = Streuwert(S);
  const TGespeichert G = Gespeichert(S, Streu);
  for (const TPlatz& P : Faecher_[Streu & (Anzahl_ - 1)].Platz) {
    const std::uint64_t d = P.Daten.load(std::memory_order_relaxed);
    const std::uint64_t g = P.Gemischt.load(std::memory_order_relaxed);
    if ((g ^ d) != G.Gemischt || (d & (Schluesselmaske | Belegt)) != G.Daten) continue;
    E = Entpacke(d);
    return true;
  }
  return false;
}

void TLoesertabelle::Schreibe(const TSchluessel& S, const TEintrag& E) {
  const std::uint64_t Streu = Streuwert(S);
  const TGespeichert G = Gespeichert(S, Streu);
  TPlatz* Ziel = nullptr;
  int ZielRang = 0;
  for (TPlatz& P : Faecher_[Streu & (Anzahl_ - 1)].Platz) {
    const std::uint64_t d = P.Daten.load(std::memory_order_relaxed);
    const std::uint64_t g = P.Gemischt.load(std::memory_order_relaxed);
    if ((g ^ d) == G.Gemischt && (d & (Schluesselmaske | Belegt)) == G.Daten) {
      Ziel = &P;
      break;
    }
    const int r = Rang(Entpacke(d));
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
