// SPDX-License-Identifier: GPL-3.0-or-later
// What the rest of a game depends on, found cell by cell for the tests: the occupied cells
// and, line by line, whose balls it holds. A line with balls of both players is closed.
#pragma once

#include <array>
#include <compare>
#include <cstdint>

#include "game/bitbrett.h"
#include "game/linien.h"

// Per line: bit 0 if it holds a ball of the player to move, bit 1 if one of the opponent.
struct TLinienstand {
  TBits Alle = 0;
  std::array<std::uint8_t, AnzahlLinien> Linie{};

  friend auto operator<=>(const TLinienstand&, const TLinienstand&) = default;
};

inline constexpr std::uint8_t Geschlossen = 3;

inline TLinienstand Linienstand(const TBitbrett& P) {
  TLinienstand S;
  S.Alle = P.Alle;
  for (int l = 0; l < AnzahlLinien; ++l)
    for (int k = 0; k < Linienlaenge; ++k) {
      const int f = Linientabelle[l].Feld(k);
      if ((P.Alle >> f & 1U) != 0) S.Linie[l] |= (P.Eigen >> f & 1U) != 0 ? 1 : 2;
    }
  return S;
}

// The balls on closed lines only.
inline TBits ToteKugeln(const TBitbrett& P) {
  const TLinienstand S = Linienstand(P);
  TBits Tot = 0;
  for (int f = 0; f < Felder; ++f) {
    if ((P.Alle >> f & 1U) == 0) continue;
    bool Alle = true;
    for (int l : LinienDurchFeld[f]) Alle &= S.Linie[l] == Geschlossen;
    if (Alle) Tot |= BitVon(f);
  }
  return Tot;
}
