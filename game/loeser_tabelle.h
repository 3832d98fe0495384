// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's transposition table, shared by its threads without locks. Each entry is two
// words written and read one at a time; the first holds key bits xor the second, so a read
// that caught halves of two different writes fails the key test and counts as a miss. Four
// entries share a cache line; a new entry takes the place of the one that cost least to find.
// The 112 bits of a key do not fit beside the entry: the bucket's number stands for 15 of
// them, so the table has at least 2^15 buckets.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "game/loeser_symmetrie.h"

inline constexpr std::size_t StandardTabellengroesse = std::size_t{64} << 20;  // bytes

// No column: an entry without a best move.
inline constexpr int KeineSaeule = Saeulen;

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
    std::atomic<std::uint64_t> Daten{0};     // the key's other 33 bits and the entry
  };
  static constexpr int PlaetzeProFach = 4;
  struct alignas(64) TFach {
    TPlatz Platz[PlaetzeProFach];
  };

  TFach& Fach(const TSchluessel& S) const;

  struct TFreigabe {
    void operator()(TFach* f) const { std::free(f); }  // TFach is trivially destructible
  };
  std::unique_ptr<TFach[], TFreigabe> Faecher_;
  std::size_t Anzahl_ = 0;  // a power of two
};
