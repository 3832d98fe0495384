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

// Whether the cell lies on closed lines only.
inline bool Tot(const TLinienstand& S, int f) {
  for (int l : LinienDurchFeld[f])
    if (S.Linie[l] != Geschlossen) return false;
  return true;
}

// The balls on closed lines only.
inline TBits ToteKugeln(const TBitbrett& P) {
  const TLinienstand S = Linienstand(P);
  TBits Tote = 0;
  for (int f = 0; f < Felder; ++f)
    if ((P.Alle >> f & 1U) != 0 && Tot(S, f)) Tote |= BitVon(f);
  return Tote;
}

// The spare moves: the empty cells of the columns whose empty cells all lie on closed lines.
inline TBits Ersatzzellen(const TBitbrett& P) {
  const TLinienstand S = Linienstand(P);
  TBits Zellen = 0;
  for (int Saeule = 0; Saeule < Saeulen; ++Saeule) {
    TBits Leer = 0;
    bool AlleTot = true;
    for (int z = 0; z < Seite; ++z) {
      const int f = FeldIn(Saeule, z);
      if ((P.Alle >> f & 1U) != 0) continue;
      Leer |= BitVon(f);
      AlleTot &= Tot(S, f);
    }
    if (AlleTot) Zellen |= Leer;
  }
  return Zellen;
}
