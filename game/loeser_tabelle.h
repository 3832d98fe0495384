// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's transposition table, shared by its threads without locks. Each entry is two
// words written and read one at a time; the first holds key bits xor the second, so a read
// that caught halves of two different writes fails the key test and counts as a miss. Four
// entries share a cache line; a new entry takes the place of the one that cost least to find.
// The 114 bits of a key do not fit beside the entry: the bucket's number stands for 15 of
// them, so the table has at least 2^15 buckets. An entry's effort is kept up to
// GroessterAufwand.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "game/loeser_symmetrie.h"

inline constexpr std::size_t StandardTabellengroesse = std::size_t{64} << 20;  // bytes

// No column: an entry without a best move.
inline constexpr int KeineSaeule = Saeulen;
// The most effort an entry keeps: more counts as this much.
inline constexpr int GroessterAufwand = 31;

// What an entry knows. Exact entries bound the solver's value from below and above (the
// value is proven to lie in [Unten, Oben]); estimates are the fallback player's, a score of
// its evaluation with the kind of bound it is, found at a search depth.
struct TEintrag {
  bool Schaetzung = false;
  std::int8_t Unten = 0;              // exact entries
  std::int8_t Oben = 0;               // exact entries
  std::int16_t Wert = 0;              // estimates
  std::uint8_t Grenze = 0;            // estimates: TGrenze
  std::uint8_t Saeule = KeineSaeule;  // the best move as found, in the key's orientation
  std::uint8_t Aufwand = 0;  // exact: bits of the node count of the search; estimate: depth

  friend bool operator==(const TEintrag&, const TEintrag&) = default;
};

// Kinds of bound of an estimate.
enum TGrenze : std::uint8_t { Genau = 0, Untergrenze = 1, Obergrenze = 2 };

// In the header, so that the search reads and writes an entry without a call.
namespace tabelle_detail {
// The bucket of a key is picked by the low bits of Streuwert, which is one to one in
// Niedrig for a given Hoch. So once the bucket stands for its lowest Bucketbits bits, the
// rest of it and Hoch tell the keys apart: 49 + 50 bits, 64 of them in Gemischt, the other
// 35 in Daten.
inline constexpr int Bucketbits = 15;
inline constexpr std::size_t WenigsteFaecher = std::size_t{1} << Bucketbits;
inline constexpr int Schluesselbits = 35;  // of Daten
inline constexpr std::uint64_t Schluesselmaske = (std::uint64_t{1} << Schluesselbits) - 1;
// Set in every entry written: a slot never written matches no key.
inline constexpr std::uint64_t Belegt = std::uint64_t{1} << Schluesselbits;
// Daten above the key's bits: Belegt, then the entry: its kind (exact, or an estimate with
// its TGrenze + 1), the column, the effort and the score or the two bounds.
inline constexpr int Ab = Schluesselbits + 1;

inline std::uint64_t Streuwert(const TSchluessel& S) {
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
inline TGespeichert Gespeichert(const TSchluessel& S, std::uint64_t Streu) {
  return {(Streu >> Bucketbits) | (S.Hoch << (64 - Bucketbits)), (S.Hoch >> Bucketbits) | Belegt};
}
// Whether the slot's words g and d hold the key stored as G.
inline bool Traegt(std::uint64_t g, std::uint64_t d, const TGespeichert& G) {
  return (g ^ d) == G.Gemischt && (d & (Schluesselmaske | Belegt)) == G.Daten;
}

inline TEintrag Entpacke(std::uint64_t d) {
  TEintrag E;
  const unsigned Art = static_cast<unsigned>(d >> Ab & 3U);
  E.Schaetzung = Art != 0;
  E.Grenze = static_cast<std::uint8_t>(Art == 0 ? 0 : Art - 1);
  E.Saeule = static_cast<std::uint8_t>(d >> (Ab + 2) & 31U);
  E.Aufwand = static_cast<std::uint8_t>(d >> (Ab + 7) & 31U);
  if (E.Schaetzung) {
    E.Wert = static_cast<std::int16_t>(static_cast<std::uint16_t>(d >> (Ab + 12)));
  } else {
    E.Unten = static_cast<std::int8_t>(static_cast<std::uint8_t>(d >> (Ab + 12)));
    E.Oben = static_cast<std::int8_t>(static_cast<std::uint8_t>(d >> (Ab + 20)));
  }
  return E;
}
inline std::uint64_t Packe(const TEintrag& E) {
  std::uint64_t d = std::uint64_t{E.Schaetzung ? E.Grenze + 1U : 0U} << Ab;
  d |= std::uint64_t{E.Saeule & 31U} << (Ab + 2);
  d |= std::uint64_t{std::min<unsigned>(E.Aufwand, GroessterAufwand)} << (Ab + 7);
  if (E.Schaetzung) {
    d |= std::uint64_t{static_cast<std::uint16_t>(E.Wert)} << (Ab + 12);
  } else {
    d |= std::uint64_t{static_cast<std::uint8_t>(E.Unten)} << (Ab + 12);
    d |= std::uint64_t{static_cast<std::uint8_t>(E.Oben)} << (Ab + 20);
  }
  return d;
}

// Exact entries are worth more than estimates of the same cost.
inline int Rang(const TEintrag& E) {
  return E.Aufwand * 2 + (E.Schaetzung ? 0 : 1);
}
}  // namespace tabelle_detail

class TLoesertabelle {
 public:
  // At least 2 MiB, see above.
  explicit TLoesertabelle(std::size_t Bytes = StandardTabellengroesse);

  // The entry of the key, if the table holds one.
  bool Lies(const TSchluessel& S, TEintrag& E) const;
  void Schreibe(const TSchluessel& S, const TEintrag& E);
  // Starts loading the key's entries into the cache.
  void Vorhole(const TSchluessel& S) const { __builtin_prefetch(&Fach(S)); }
  void Leere();
  std::size_t Bytes() const { return Anzahl_ * sizeof(TFach); }

 private:
  struct TPlatz {
    std::atomic<std::uint64_t> Gemischt{0};  // 64 bits of the key xor Daten
    std::atomic<std::uint64_t> Daten{0};     // the key's other 35 bits and the entry
  };
  static constexpr int PlaetzeProFach = 4;
  struct alignas(64) TFach {
    TPlatz Platz[PlaetzeProFach];
  };

  TFach& Fach(const TSchluessel& S) const {
    return Faecher_[tabelle_detail::Streuwert(S) & (Anzahl_ - 1)];
  }

  struct TFreigabe {
    void operator()(TFach* f) const { std::free(f); }  // TFach is trivially destructible
  };
  std::unique_ptr<TFach[], TFreigabe> Faecher_;
  std::size_t Anzahl_ = 0;  // a power of two
};

inline bool TLoesertabelle::Lies(const TSchluessel& S, TEintrag& E) const {
  namespace t = tabelle_detail;
  const std::uint64_t Streu = t::Streuwert(S);
  const t::TGespeichert G = t::Gespeichert(S, Streu);
  for (const TPlatz& P : Faecher_[Streu & (Anzahl_ - 1)].Platz) {
    const std::uint64_t d = P.Daten.load(std::memory_order_relaxed);
    const std::uint64_t g = P.Gemischt.load(std::memory_order_relaxed);
    if (!t::Traegt(g, d, G)) continue;
    E = t::Entpacke(d);
    return true;
  }
  return false;
}

inline void TLoesertabelle::Schreibe(const TSchluessel& S, const TEintrag& E) {
  namespace t = tabelle_detail;
  const std::uint64_t Streu = t::Streuwert(S);
  const t::TGespeichert G = t::Gespeichert(S, Streu);
  TPlatz* Ziel = nullptr;
  int ZielRang = 0;
  for (TPlatz& P : Faecher_[Streu & (Anzahl_ - 1)].Platz) {
    const std::uint64_t d = P.Daten.load(std::memory_order_relaxed);
    const std::uint64_t g = P.Gemischt.load(std::memory_order_relaxed);
    if (t::Traegt(g, d, G)) {
      Ziel = &P;
      break;
    }
    const int r = (d & t::Belegt) == 0 ? -1 : t::Rang(t::Entpacke(d));  // a free place first
    if (Ziel == nullptr || r < ZielRang) {
      Ziel = &P;
      ZielRang = r;
    }
  }
  const std::uint64_t d = G.Daten | t::Packe(E);
  Ziel->Daten.store(d, std::memory_order_relaxed);
  Ziel->Gemischt.store(G.Gemischt ^ d, std::memory_order_relaxed);
}
