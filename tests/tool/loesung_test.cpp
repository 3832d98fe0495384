// SPDX-License-Identifier: GPL-3.0-or-later
// turmelo-analyse --solve: proven values of positions and moves, what a short time leaves
// unknown, and the exit statuses that tell the two apart.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tests/tool/analyse.h"

namespace {

// Blue on (k, 0, 0) and (k, 1, 0) for k < 3: two cells complete a row, red can block one.
const std::string ZweiDrohungen = [] {
  std::string s(64, '0');
  for (int f : {0, 16, 32, 4, 20, 36}) s[f] = '1';
  for (int f : {1, 21, 60, 12, 40}) s[f] = '5';
  return s;
}();

// VollesRemis without the top balls of the columns (0, 3), (1, 0) and (1, 3): one column
// keeps the draw, the other two let the opponent complete a line.
const std::string DreiLuecken = "5511155555115110115051151151155051155551555111511115151551551151";

struct TBewiesen {
  const char* Name;
  std::string Brett;
  std::string Wert;                // after "value"
  std::string Bester;              // after "best"; empty where every move is as good
  std::vector<std::string> Zuege;  // lines that must appear
};

class AnalyseLoesung : public testing::TestWithParam<TBewiesen> {};

}  // namespace

TEST_P(AnalyseLoesung, ProvesTheValueAndTheBestMoveAndExitsWith0) {
  const TBewiesen& b = GetParam();
  const TLauf Lauf = Analyse({"--solve", "--time", "1", b.Brett});
  ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler << Lauf.Aus;
  EXPECT_EQ(Lauf.Fehler, "");
  const Woerter z = Zeilen(Lauf.Aus);
  ASSERT_FALSE(z.empty());
  EXPECT_EQ(z.front(), "value " + b.Wert);
  if (b.Bester.empty())
    EXPECT_TRUE(std::regex_match(z.at(z.size() - 3), std::regex("best [0-3] [0-3]"))) << Lauf.Aus;
  else
    EXPECT_EQ(z.at(z.size() - 3), "best " + b.Bester) << Lauf.Aus;
  EXPECT_TRUE(std::regex_match(z.at(z.size() - 2), std::regex("nodes [1-9][0-9]*")));
  EXPECT_TRUE(std::regex_match(z.back(), std::regex("seconds [0-9]+\\.[0-9]{3}")));
  for (const std::string& Zug : b.Zuege)
    EXPECT_NE(Lauf.Aus.find("\n" + Zug + "\n"), std::string::npos) << Zug << "\n" << Lauf.Aus;
  // One line for each column with room, none for a full one.
  std::size_t Zugzeilen = 0;
  for (const std::string& Zeile : z) Zugzeilen += Zeile.starts_with("move ");
  std::size_t Frei = 0;
  for (std::size_t s = 0; s < b.Brett.size(); s += 4) Frei += b.Brett[s + 3] == '0';
  EXPECT_EQ(Zugzeilen, Frei) << Lauf.Aus;
}

INSTANTIATE_TEST_SUITE_P(
    Stellungen, AnalyseLoesung,
    testing::Values(TBewiesen{"WinInOne", DreiInEinerReihe, "win 1", "3 0", {"move 3 0 win 1"}},
                    TBewiesen{"ForcedLoss",
                              ZweiDrohungen,
                              "loss 2",
                              "",
                              {"move 3 0 loss 2", "move 3 1 loss 2", "move 0 0 loss 2"}},
                    TBewiesen{"DrawOnANearlyFullBoard",
                              DreiLuecken,
                              "draw 3",
                              "1 0",
                              {"move 1 0 draw 3", "move 0 3 loss 2", "move 1 3 loss 2"}}),
    [](const auto& i) { return std::string(i.param.Name); });

TEST(AnalyseLoesung, JsonCarriesTheSameFacts) {
  const TLauf Lauf = Analyse({"--solve", "--json", DreiLuecken});
  ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler;
  EXPECT_TRUE(std::regex_match(Lauf.Aus,
                               std::regex(R"(\{"value":"draw","plies":3,"best":\[1,0\],"moves":\[)"
                                          R"(\{"x":0,"y":3,"value":"loss","plies":2\},)"
                                          R"(\{"x":1,"y":0,"value":"draw","plies":3\},)"
                                          R"(\{"x":1,"y":3,"value":"loss","plies":2\}\],)"
                                          R"("nodes":[1-9][0-9]*,"seconds":[0-9]+\.[0-9]{3}\}\n)")))
      << Lauf.Aus;
}

// The empty board is far from proven in a few milliseconds: nothing is claimed, and the
// status says the time ran out.
TEST(AnalyseLoesung, TooLittleTimeLeavesTheValueUnknownWithStatus4) {
  const TLauf Text = Analyse({"--solve", "--time", "0.01", LeeresBrett});
  EXPECT_EQ(Text.Status, 4) << Text.Fehler;
  EXPECT_EQ(Text.Fehler, "");
  const Woerter z = Zeilen(Text.Aus);
  ASSERT_EQ(z.size(), 1U + 16U + 3U) << Text.Aus;
  EXPECT_EQ(z[0], "value unknown");
  EXPECT_EQ(z[17], "best unknown");
  for (std::size_t i = 1; i <= 16; ++i)
    EXPECT_TRUE(std::regex_match(z[i], std::regex("move [0-3] [0-3] unknown"))) << z[i];

  const TLauf Json = Analyse({"--solve", "--json", "--time=0.01", LeeresBrett});
  EXPECT_EQ(Json.Status, 4) << Json.Fehler;
  EXPECT_TRUE(Json.Aus.starts_with(R"({"value":"unknown","plies":null,"best":null,"moves":[)"
                                   R"({"x":0,"y":0,"value":"unknown","plies":null},)"))
      << Json.Aus;
}

TEST(AnalyseLoesung, APositionThatIsOverHasNothingToSolve) {
  const TLauf Lauf = Analyse({"--solve", VierInEinerReihe});
  EXPECT_EQ(Lauf.Status, 1);
  EXPECT_EQ(Lauf.Aus, "");
  EXPECT_NE(Lauf.Fehler.find("already over"), std::string::npos) << Lauf.Fehler;
}

// Blue has three on the ground row (k, 0, 0) and red three on (k, 3, 0); blue, to move,
// drops beside its row instead of completing it, and red completes its own.
TEST(AnalyseLoesung, AGameMarksTheMoveThatThrewAWinAway) {
  const std::string Datei = testing::TempDir() + "/verschenkt.turmelo";
  std::ofstream(Datei) << "3D-Turmelo-Partie 1\n0 0\n0 3\n1 0\n1 3\n2 0\n2 3\n1 1\n3 3\n";
  const TLauf Lauf = Analyse({"--game", Datei, "--solve", "--time", "0.2"});
  // The opening positions are far from proven in that time.
  EXPECT_EQ(Lauf.Status, 4) << Lauf.Fehler;
  EXPECT_EQ(Lauf.Fehler, "");
  const Woerter z = Zeilen(Lauf.Aus);
  ASSERT_EQ(z.size(), 9U) << Lauf.Aus;
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(z[i].find("threw-away"), std::string::npos) << z[i];
  // The plies of a lost move come after the outcomes, if the time allows.
  EXPECT_TRUE(
      std::regex_match(z[6], std::regex("7 1 1 played loss( 2)? best win 1 threw-away win")))
      << z[6];
  EXPECT_EQ(z[7], "8 3 3 played win 1 best win 1");
  EXPECT_EQ(z[8], "winner 2");

  const TLauf Json = Analyse({"--solve", "--json", "--game=" + Datei, "--time=0.2"});
  EXPECT_EQ(Json.Status, 4) << Json.Fehler;
  EXPECT_TRUE(std::regex_search(
      Json.Aus, std::regex(R"(\{"x":1,"y":1,"played":\{"value":"loss","plies":(2|null)\},)"
                           R"("best":\{"value":"win","plies":1\},"threw_away":"win"\},)"
                           R"(\{"x":3,"y":3,"played":\{"value":"win","plies":1\},)"
                           R"("best":\{"value":"win","plies":1\},"threw_away":null\}\],)"
                           R"("end":"won","winner":2\}\n$)")))
      << Json.Aus;
}
