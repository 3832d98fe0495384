// The 100-point model of the 3D view: ball places, plate corners, rod feet and heads.
#pragma once

#include <array>
#include <cstdint>

#include "view3d/grafik.h"

// Index layout of the model. Ball places share the cell index of a position.
constexpr int KugelIndex(int x, int y, int z) {
  return x * 16 + y * 4 + z;
}
constexpr int EckIndex(int i, int j) {
  return 64 + 2 * i + j;
}
constexpr int FussIndex(int x, int y) {
  return 68 + 8 * x + 2 * y;
}
constexpr int KopfIndex(int x, int y) {
  return 69 + 8 * x + 2 * y;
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
