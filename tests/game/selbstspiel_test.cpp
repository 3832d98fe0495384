// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/spiel.h"
#include "game/zufall.h"

class Selbstspiel : public testing::TestWithParam<std::int32_t> {};

// A game between two computer players ends in a position the end test accepts, and a line
// of four belongs to the player who moved last.
TEST_P(Selbstspiel, EndsInAnOverPositionWonByTheLastMover) {
  TSpiel Spiel(Computer, Computer, GetParam());
  RandSeed(static_cast<std::uint64_t>(GetParam()) * 1000 + 7);
  int Zuege = 0;
  while (!Spiel.Ende(Spiel.Brett)) {
    std::int32_t Wert = 0;
    TZug Zug = KeinZug;
    Spiel.ComputerZug(Wert, Zug);
    ASSERT_TRUE(Spiel.ZugMoeglich(Spiel.Brett, Zug)) << "move " << Zuege;
    Spiel.Brett = Spiel.Ziehe(Spiel.Brett, Zug);
    ++Zuege;
  }
  ASSERT_LE(Zuege, 64);
  const TLinienZahl N = Spiel.Linien(Spiel.Brett);
  const int Letzter = Spiel.Brett.AmZug == 1 ? 2 : 1;
  if (N[4] == 0 && N[20] == 0) {
    EXPECT_EQ(Zuege, 64) << "over without a line, so the board must be full";
    return;
  }
  EXPECT_EQ(N[4 * Kugelwert[3 - Letzter]], 0) << "the player to move cannot hold a line";
  for (const TFeld& f : Spiel.Siegerlinie)
    EXPECT_EQ(Spiel.Brett.Zelle(f.X, f.Y, f.Z), Kugelwert[Letzter]);
}

INSTANTIATE_TEST_SUITE_P(Spielstaerken, Selbstspiel, testing::Values(1, 2, 3, 4, 5));
