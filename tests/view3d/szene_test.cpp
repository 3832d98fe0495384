// SPDX-License-Identifier: GPL-3.0-or-later
#include "view3d/szene.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/view3d/ausgabe.h"

namespace {

class SzeneTest : public testing::Test {
 protected:
  void SetUp() override { Szene.Aufbauen(); }

  // The start view of the window: the built model tilted 35 degrees and turned 17.5.
  void Startansicht() { Szene.Drehen(70, 35, 0); }

  TPunkt Pixel(int Index) const { return Projektion(Szene.Punkte[Index]); }

  TSzene Szene;
};

TEST_F(SzeneTest, IndexLayoutAndBuiltCoordinates) {
  // Undo the model's own turn about Z to see the coordinates as built.
  Szene.Drehen(0, 0, -45);
  struct Fall {
    std::string Name;
    int Index;
    TVektor Soll;
  };
  const std::vector<Fall> Faelle = {
      {"lowest ball of column (0, 0)", KugelIndex(0, 0, 0), {-1.5, 1.5, -1.5}},
      {"top ball of column (0, 0)", KugelIndex(0, 0, 3), {-1.5, 1.5, 0}},
      {"second ball of column (2, 1)", KugelIndex(2, 1, 1), {0.5, 0.5, -1}},
      {"third ball of column (1, 3)", KugelIndex(1, 3, 2), {-0.5, -1.5, -0.5}},
      {"top ball of column (3, 3)", KugelIndex(3, 3, 3), {1.5, -1.5, 0}},
      {"corner 64", EckIndex(0, 0), {-2, -2, -2}},
      {"corner 65", EckIndex(0, 1), {-2, 2, -2}},
      {"corner 66", EckIndex(1, 0), {2, -2, -2}},
      {"corner 67", EckIndex(1, 1), {2, 2, -2}},
      {"foot of rod (0, 0)", FussIndex(0, 0), {-1.5, 1.5, -2}},
      {"head of rod (0, 0)", KopfIndex(0, 0), {-1.5, 1.5, 0.5}},
      {"foot of rod (3, 1)", FussIndex(3, 1), {1.5, 0.5, -2}},
      {"head of rod (1, 2)", KopfIndex(1, 2), {-0.5, -0.5, 0.5}},
      {"head of rod (3, 3)", KopfIndex(3, 3), {1.5, -1.5, 0.5}},
  };
  for (const auto& F : Faelle) {
    SCOPED_TRACE(F.Name);
    EXPECT_NEAR(Szene.Punkte[F.Index].X, F.Soll.X, 1e-12);
    EXPECT_NEAR(Szene.Punkte[F.Index].Y, F.Soll.Y, 1e-12);
    EXPECT_NEAR(Szene.Punkte[F.Index].Z, F.Soll.Z, 1e-12);
  }
  EXPECT_EQ(FussIndex(0, 0), 68);
  EXPECT_EQ(KopfIndex(3, 3), 99);
}

TEST_F(SzeneTest, EveryPointIsBuilt) {
  // Fill with a marker first; a point that Aufbauen forgets keeps it.
  const TVektor Marke = Vektor(1e9, 1e9, 1e9);
  Szene.Punkte.fill(Marke);
  Szene.Aufbauen();
  for (int i = 0; i < AnzahlPunkte; ++i) {
    EXPECT_LT(std::abs(Szene.Punkte[i].X), 3.0) << "point " << i;
  }
}

TEST_F(SzeneTest, BuiltModelSeenFromAbove) {
  // Looking along the rods, every ball place and both rod ends of a column share a pixel.
  for (int x = 0; x <= 3; ++x) {
    for (int y = 0; y <= 3; ++y) {
      SCOPED_TRACE(testing::Message() << "column " << x << ", " << y);
      const TPunkt Fuss = Pixel(FussIndex(x, y));
      EXPECT_EQ(Pixel(KopfIndex(x, y)), Fuss);
      for (int z = 0; z <= 3; ++z) EXPECT_EQ(Pixel(KugelIndex(x, y, z)), Fuss);
    }
  }
  EXPECT_EQ(Pixel(FussIndex(0, 0)), (TPunkt{144, 331}));
  // About (231.76, -11.31): neither rounded to 232 nor floored to -12.
  EXPECT_EQ(Pixel(EckIndex(0, 0)), (TPunkt{231, -11}));
}

TEST_F(SzeneTest, StartViewPixels) {
  Startansicht();
  struct Fall {
    std::string Name;
    int Index;
    TPunkt Soll;
  };
  const std::vector<Fall> Faelle = {
      {"corner 64", EckIndex(0, 0), {331, 150}},
      {"corner 65", EckIndex(0, 1), {121, 453}},
      {"corner 67", EckIndex(1, 1), {447, 578}},
      {"corner 66", EckIndex(1, 0), {657, 276}},
      {"cell (0, 0, 0)", KugelIndex(0, 0, 0), {176, 402}},
      {"cell (0, 0, 3), higher on the screen", KugelIndex(0, 0, 3), {139, 316}},
  };
  for (const auto& F : Faelle) {
    SCOPED_TRACE(F.Name);
    EXPECT_EQ(Pixel(F.Index), F.Soll);
  }
}

TEST_F(SzeneTest, TurningByNothingLeavesEveryPointExactly) {
  Startansicht();
  const TPunkte Vorher = Szene.Punkte;
  Szene.Drehen(0, 0, 0);
  EXPECT_EQ(Szene.Punkte, Vorher);
}

TEST_F(SzeneTest, TurnsComposeAboutTheFixedViewAxes) {
  // Two turns about the line of sight add up, and a turn and its opposite cancel.
  TSzene Einmal = Szene;
  Einmal.Drehen(0, 0, 90);
  Szene.Drehen(0, 0, 40);
  Szene.Drehen(0, 0, 50);
  for (int i = 0; i < AnzahlPunkte; ++i) {
    EXPECT_NEAR(Szene.Punkte[i].X, Einmal.Punkte[i].X, 1e-12) << "point " << i;
    EXPECT_NEAR(Szene.Punkte[i].Y, Einmal.Punkte[i].Y, 1e-12) << "point " << i;
  }
}

TEST_F(SzeneTest, EachTurnActsOnTheAlreadyTurnedModel) {
  // X then Y, one call each, is the start view; Y then X is a different picture.
  TSzene ErstX = Szene, ErstY = Szene;
  ErstX.Drehen(70, 0, 0);
  ErstX.Drehen(0, 35, 0);
  ErstY.Drehen(0, 35, 0);
  ErstY.Drehen(70, 0, 0);
  Startansicht();
  for (int Ecke : {EckIndex(0, 0), EckIndex(0, 1), EckIndex(1, 0), EckIndex(1, 1)}) {
    SCOPED_TRACE(testing::Message() << "corner " << Ecke);
    EXPECT_EQ(Projektion(ErstX.Punkte[Ecke]), Pixel(Ecke));
    EXPECT_NE(Projektion(ErstY.Punkte[Ecke]), Pixel(Ecke));
  }
}

TEST_F(SzeneTest, StepsThatAddUpToAFullTurnComeBackClose) {
  Startansicht();
  const TPunkte Vorher = Szene.Punkte;
  for (const auto& [WinkelX, WinkelY, WinkelZ] :
       std::vector<std::array<std::int32_t, 3>>{{5, 0, 0}, {0, -5, 0}, {0, 0, 5}}) {
    for (int Schritt = 0; Schritt < 144; ++Schritt) Szene.Drehen(WinkelX, WinkelY, WinkelZ);
    for (int i = 0; i < AnzahlPunkte; ++i) {
      EXPECT_NEAR(Szene.Punkte[i].X, Vorher[i].X, 1e-9) << "point " << i;
      EXPECT_NEAR(Szene.Punkte[i].Y, Vorher[i].Y, 1e-9) << "point " << i;
      EXPECT_NEAR(Szene.Punkte[i].Z, Vorher[i].Z, 1e-9) << "point " << i;
    }
  }
}

TEST_F(SzeneTest, RebuildRestoresTheExactModel) {
  const TPunkte Gebaut = Szene.Punkte;
  for (int i = 0; i < 144; ++i) Szene.Drehen(5, -5, 5);
  Szene.Aufbauen();
  EXPECT_EQ(Szene.Punkte, Gebaut);
}

}  // namespace
