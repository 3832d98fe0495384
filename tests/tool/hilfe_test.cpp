#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tool/analyse.h"

TEST(AnalyseHilfe, NamesEveryOptionTheBoardAndTheExitStatuses) {
  // --help wins over whatever else is on the line.
  for (const auto& Argumente : {Woerter{"--help"}, Woerter{"--json", "--help", LeeresBrett}}) {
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
  }
}

TEST(AnalyseHilfe, VersionIsTheProjectVersion) {
  const TLauf Lauf = Analyse({"--version"});
  EXPECT_EQ(Lauf.Status, 0);
  EXPECT_EQ(Lauf.Aus, std::string("turmelo-analyse ") + TURMELO_VERSION + "\n");
  EXPECT_EQ(Lauf.Fehler, "");
}
