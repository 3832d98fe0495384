// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/staerken.h"
#include "tests/tool/analyse.h"
#include "turmelo_version.h"

TEST(AnalyseHilfe, NamesEveryOptionTheBoardAndTheExitStatuses) {
  // --help wins over whatever else is on the line; -h is the same.
  for (const auto& Argumente :
       {Woerter{"--help"}, Woerter{"--json", "--help", LeeresBrett}, Woerter{"-h"}}) {
    const TLauf Lauf = Analyse(Argumente);
    ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler;
    EXPECT_EQ(Lauf.Fehler, "");
    const std::string& h = Lauf.Aus;
    EXPECT_EQ(h.rfind("usage: turmelo-analyse ", 0), 0U) << h;
    for (const char* Wort :
         {"--depth", "--depth2", "--seed", "--threads", "--census", "--selfplay", "--game",
          "--json", "--help", "--version", "BOARD", "PLAYER", "x*16 + y*4 + z", "rng S",
          "Exit status", "  0  ", "  1  ", "  2  ", "  3  "})
      EXPECT_NE(h.find(Wort), std::string::npos) << Wort;
    // The game's strengths of the fixed-depth search, by the names its menu shows; Meister
    // searches by time, not by a depth, and is the player "meister" of --match.
    for (const TStaerke& S : Staerken) {
      const std::string MitTiefe = std::string(S.Caption) + " " + std::to_string(S.Tiefe);
      if (S.Meister)
        EXPECT_EQ(h.find(MitTiefe), std::string::npos) << S.Caption;
      else
        EXPECT_NE(h.find(MitTiefe), std::string::npos) << S.Caption;
    }
  }
}

TEST(AnalyseHilfe, VersionIsTheProjectVersion) {
  for (const char* Option : {"--version", "-V"}) {
    const TLauf Lauf = Analyse({Option});
    EXPECT_EQ(Lauf.Status, 0);
    EXPECT_EQ(Lauf.Aus, std::string("turmelo-analyse ") + TURMELO_VERSION + "\n");
    EXPECT_EQ(Lauf.Fehler, "");
  }
}
