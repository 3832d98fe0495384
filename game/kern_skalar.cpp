// SPDX-License-Identifier: GPL-3.0-or-later
// The kernel's 16 lanes as plain loops: runs on any processor and gives the results every
// other path must give.
#include <array>
#include <cstdint>

#include "game/kern_kinder.h"
#include "game/stand.h"
#include "game/suchkern.h"

namespace suchkern {
namespace {

// Per line: the column and the height bit of each of its cells.
struct TZelle {
  std::uint8_t Saeule = 0;
  std::uint8_t Bit = 0;
};
inline constexpr auto Linienzellen = [] {
  std::array<std::array<TZelle, Linienlaenge>, AnzahlLinien> t{};
  for (int l = 0; l < AnzahlLinien; ++l)
    for (int k = 0; k < Linienlaenge; ++k) {
      const int f = Linientabelle[l].Feld(k);
      t[l][k] = {static_cast<std::uint8_t>(SaeuleVon(f)),
                 static_cast<std::uint8_t>(1 << HoeheVon(f))};
    }
  return t;
}();

struct Skalar {
  using TWerte = std::array<std::int32_t, Saeulen>;
  using THoehen = std::array<std::uint8_t, Saeulen>;

  static TWerte Laden(const TWerte& W) { return W; }
  static THoehen Hoehen(const TStand& S) {
    THoehen B;
    for (int b = 0; b < Saeulen; ++b) B[b] = static_cast<std::uint8_t>(1 << S.Hoehe[b]);
    return B;
  }
  static THoehen Hoeher(THoehen B, int a) {
    B[a] = static_cast<std::uint8_t>(B[a] << 1);
    return B;
  }
  static THoehen Darueber(THoehen B) {
    for (auto& b : B) b = static_cast<std::uint8_t>(b << 1);
    return B;
  }
  static TWerte Mische(TWerte A, const TWerte& B, int a) {
    A[a] = B[a];
    return A;
  }
  // Only the line's own cells can be a column's top.
  static void Korrigiere(TWerte& W, const THoehen& B, int Linie, std::int32_t k) {
    for (const TZelle& z : Linienzellen[Linie]) W[z.Saeule] += B[z.Saeule] == z.Bit ? k : 0;
  }
  static TMinimum Minimum(const TWerte& W, std::uint32_t Frei) {
    TMinimum M{Unerreichbar, 0};
    for (int b = 0; b < Saeulen; ++b) {
      const bool Da = (Frei >> b & 1U) != 0;
      const std::int32_t w = Da ? W[b] : Unerreichbar;
      M.Gleiche += Da && w == M.Wert;
      M.Wert = w < M.Wert ? w : M.Wert;
    }
    return M;
  }
};

}  // namespace

void KinderSkalar(const TStand& S, int Rest, TKinder& K) {
  TKern<Skalar>::Kinder(S, Rest, K);
}

}  // namespace suchkern
