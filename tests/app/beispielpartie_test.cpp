// SPDX-License-Identifier: GPL-3.0-or-later
// The sample game that comes with the game is one that the game's own reader takes whole,
// and it is a finished game: blue's line of four ends it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "game/partiedatei.h"
#include "game/regeln.h"

TEST(Beispielpartie, IsAWholeGameThatBlueWins) {
  std::ifstream Datei(TURMELO_BEISPIELPARTIE);
  ASSERT_TRUE(Datei) << TURMELO_BEISPIELPARTIE;
  std::ostringstream Text;
  Text << Datei.rdbuf();
  ASSERT_LE(Text.str().size(), GroesstePartiedatei);

  const TGelesenePartie Partie = LiesPartie(Text.str());
  ASSERT_FALSE(Partie.Fehler) << "line " << Partie.Fehler->Zeile;
  const TZensus Z = Zensus(Partie.Verlauf.Stellung());
  EXPECT_TRUE(Z.HatVier(Spieler1));
  EXPECT_FALSE(Z.HatVier(Spieler2));
  EXPECT_FALSE(Voll(Partie.Verlauf.Stellung()));
}
