// SPDX-License-Identifier: GPL-3.0-or-later
#include "view3d/grafik.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/view3d/ausgabe.h"

namespace {

constexpr double Genau = 1e-12;

void ErwarteNahe(const TVektor& Ist, const TVektor& Soll, double Toleranz = Genau) {
  EXPECT_NEAR(Ist.X, Soll.X, Toleranz);
  EXPECT_NEAR(Ist.Y, Soll.Y, Toleranz);
  EXPECT_NEAR(Ist.Z, Soll.Z, Toleranz);
}

TEST(Vektor, KeepsTheFieldOrder) {
  const TVektor V = Vektor(1.25, -2.5, 3.75);
  EXPECT_EQ(V.X, 1.25);
  EXPECT_EQ(V.Y, -2.5);
  EXPECT_EQ(V.Z, 3.75);
}

struct ProjektionsFall {
  std::string Name;
  TVektor V;
  TPunkt Pixel;
};

TEST(Projektion, ScalesShiftsAndTruncatesTowardZero) {
  const std::vector<ProjektionsFall> Faelle = {
      {"origin lands on the middle", {0, 0, 0}, {340, 250}},
      {"one unit is 100 pixels", {1, -1, 0}, {440, 150}},
      {"just below the next pixel is not rounded up", {0.0099, 0.0099, 0}, {340, 250}},
      {"negative pixels truncate toward zero, not down", {-3.405, -2.613, 0}, {0, -11}},
      {"far left", {-5, 3, 0}, {-160, 550}},
      {"just left of pixel zero stays zero", {-3.4099, -2.5099, 0}, {0, 0}},
  };
  for (const auto& Fall : Faelle) {
    SCOPED_TRACE(Fall.Name);
    EXPECT_EQ(Projektion(Fall.V), Fall.Pixel);
    // The projection looks along Z: depth never moves the pixel.
    for (double Z : {-1000.0, -2.0, 0.5, 1000.0}) {
      EXPECT_EQ(Projektion(Vektor(Fall.V.X, Fall.V.Y, Z)), Fall.Pixel) << "Z = " << Z;
    }
  }
}

struct EinzelDrehung {
  std::string Name;
  std::int32_t WinkelX, WinkelY, WinkelZ;
  TVektor V;
  TVektor Soll;
};

TEST(Rotation, QuarterTurnsAboutOneAxis) {
  const std::vector<EinzelDrehung> Faelle = {
      {"X angle turns +Y towards +Z", 180, 0, 0, {0, 1, 0}, {0, 0, 1}},
      {"X angle turns +Z towards -Y", 180, 0, 0, {0, 0, 1}, {0, -1, 0}},
      {"X angle leaves X", 180, 0, 0, {1, 0, 0}, {1, 0, 0}},
      {"Y angle turns +X towards +Z", 0, 180, 0, {1, 0, 0}, {0, 0, 1}},
      {"Y angle turns +Z towards -X", 0, 180, 0, {0, 0, 1}, {-1, 0, 0}},
      {"Y angle leaves Y", 0, 180, 0, {0, 1, 0}, {0, 1, 0}},
      {"Z angle turns +X towards +Y", 0, 0, 180, {1, 0, 0}, {0, 1, 0}},
      {"Z angle turns +Y towards -X", 0, 0, 180, {0, 1, 0}, {-1, 0, 0}},
      {"Z angle leaves Z", 0, 0, 180, {0, 0, 1}, {0, 0, 1}},
      {"negative X angle turns back", -180, 0, 0, {0, 1, 0}, {0, 0, -1}},
      {"half turn about Z", 0, 0, 360, {0.5, -1.5, 2}, {-0.5, 1.5, 2}},
  };
  for (const auto& Fall : Faelle) {
    SCOPED_TRACE(Fall.Name);
    ErwarteNahe(Rotation(Fall.V, Fall.WinkelX, Fall.WinkelY, Fall.WinkelZ), Fall.Soll);
  }
}

TEST(Rotation, AnglesCountInHalfDegrees) {
  // 45 units are 22.5 degrees, not 45.
  const TVektor Ist = Rotation(Vektor(1, 0, 0), 0, 0, 45);
  ErwarteNahe(Ist, {0.92387953251128674, 0.38268343236508978, 0});
}

TEST(Rotation, FullTurnOnAnyAxisReturnsThePoint) {
  const TVektor V = Vektor(0.7, -1.3, 2.1);
  for (const auto& [WinkelX, WinkelY, WinkelZ] : std::vector<std::array<std::int32_t, 3>>{
           {720, 0, 0}, {0, 720, 0}, {0, 0, 720}, {-720, 0, 0}, {720, 720, 720}}) {
    SCOPED_TRACE(testing::Message() << WinkelX << ", " << WinkelY << ", " << WinkelZ);
    ErwarteNahe(Rotation(V, WinkelX, WinkelY, WinkelZ), V);
  }
}

TEST(Rotation, ZeroAnglesLeaveThePointExactly) {
  for (const TVektor& V : {Vektor(0.1, 0.2, 0.3), Vektor(-1.0824, -2.6131, -2),
                           Vektor(1e300, -1e-300, 3.141592653589793)}) {
    EXPECT_EQ(Rotation(V, 0, 0, 0), V);
  }
}

TEST(Rotation, SeveralAnglesTurnAboutXThenYThenZ) {
  const TVektor V = Vektor(0.3, -1.2, 2.5);
  const TVektor Zusammen = Rotation(V, 70, 35, -110);
  const TVektor Einzeln = Rotation(Rotation(Rotation(V, 70, 0, 0), 0, 35, 0), 0, 0, -110);
  ErwarteNahe(Zusammen, Einzeln);

  // Any other order gives a different point, so the order above is really checked.
  const TVektor Umgekehrt = Rotation(Rotation(Rotation(V, 0, 0, -110), 0, 35, 0), 70, 0, 0);
  EXPECT_GT(std::abs(Zusammen.X - Umgekehrt.X) + std::abs(Zusammen.Y - Umgekehrt.Y) +
                std::abs(Zusammen.Z - Umgekehrt.Z),
            0.1);
}

TEST(Rotation, KeepsTheLengthOfThePoint) {
  const TVektor V = Vektor(0.3, -1.2, 2.5);
  const TVektor W = Rotation(V, 13, -271, 599);
  EXPECT_NEAR(W.X * W.X + W.Y * W.Y + W.Z * W.Z, V.X * V.X + V.Y * V.Y + V.Z * V.Z, 1e-12);
}

}  // namespace
