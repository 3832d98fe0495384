// What one line adds to the evaluation: the same weights as the census-based score, taken
// line by line so that a search can keep the score up to date move by move.
#pragma once

#include <cstdint>

#include "game/spiel.h"

// Contribution of a line with code sum s for the player whose balls have code Eigen.
constexpr std::int32_t Linienwert(int Eigen, int s) {
  const int Fremd = 6 - Eigen;
  for (int k = 1; k <= 4; ++k) {
    if (s == k * Eigen) return Gewichte[2 * k - 1];
    if (s == k * Fremd) return -Gewichte[2 * k - 2];
  }
  return 0;
}
