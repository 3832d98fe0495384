// SPDX-License-Identifier: GPL-3.0-or-later
#include "view3d/blick.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Fall {
  std::string Name;
  int X, Y;
  TBlick Soll;
};

TEST(Blickrichtung, PointerInTheDesignedWindowSetsTheView) {
  constexpr int Breite = 681, Hoehe = 582;
  const std::vector<Fall> Faelle = {
      {"just left of the middle truncates -0.26 to 0", 340, 0, {0, 0}},
      {"just right of the middle truncates 0.26 to 0", 341, 0, {0, 0}},
      {"left edge, half way down", 0, 291, {90, -180}},
      {"right edge of the client area stays short of 180", 664, 0, {0, 171}},
      {"bottom of the client area stays short of 180", 340, 542, {167, 0}},
      {"a quarter from the left", 170, 100, {30, -90}},
      {"left of the window truncates toward zero", -5, -5, {-1, -182}},
  };
  for (const auto& F : Faelle) {
    SCOPED_TRACE(F.Name);
    const TBlick Ist = Blickrichtung(F.X, F.Y, Breite, Hoehe);
    EXPECT_EQ(Ist.WinkelX, F.Soll.WinkelX);
    EXPECT_EQ(Ist.WinkelY, F.Soll.WinkelY);
  }
}

TEST(Blickrichtung, UsesTheSizeItIsGiven) {
  // A wider window moves the straight view with its middle.
  EXPECT_EQ(Blickrichtung(500, 0, 1000, 582), (TBlick{0, 0}));
  EXPECT_EQ(Blickrichtung(0, 400, 1000, 800), (TBlick{90, -180}));
}

}  // namespace
