// SPDX-License-Identifier: GPL-3.0-or-later
// The 100-point model of the 3D view: ball places, plate corners, rod feet and heads.
#pragma once

#include <array>
#include <cstdint>

#include "game/brett.h"
#include "view3d/grafik.h"

// Index layout of the model. Ball places share the cell index of a position; the plate's
// corners, the rods' feet and heads follow them.
constexpr int KugelIndex(int x, int y, int z) {
  return Feldnummer(x, y, z);
}
constexpr int EckIndex(int i, int j) {
  return Felder + 2 * i + j;
}
constexpr int FussIndex(int x, int y) {
  return EckIndex(1, 1) + 1 + 2 * Saeulennummer(x, y);
}
constexpr int KopfIndex(int x, int y) {
  return FussIndex(x, y) + 1;
}

inline constexpr int AnzahlPunkte = 100;
using TPunkte = std::array<TVektor, AnzahlPunkte>;

// The model and its two operations. The current orientation lives only in the points.
class TSzene {
 public:
  TPunkte Punkte{};

  // Builds the board afresh and gives it its own turn of 22.5 degrees about Z.
  void Aufbauen();
  // Turns every point about the fixed axes of the view.
  void Drehen(std::int32_t WinkelX, std::int32_t WinkelY, std::int32_t WinkelZ);
};
