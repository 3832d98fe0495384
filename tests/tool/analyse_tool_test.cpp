// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/spiel.h"
#include "tests/tool/analyse.h"

TEST(AnalyseSuche, ReportsValuesMovesAndCountsOfTheOpening) {
  const TLauf Lauf = Analyse({"--seed", "1", LeeresBrett});
  ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler;
  const auto z = Zeilen(Lauf.Aus);
  ASSERT_EQ(z.size(), 22U) << Lauf.Aus;
  EXPECT_EQ(z[0], "value 6");
  for (int s = 0; s < 16; ++s) {
    const bool Ecke = s == 0 || s == 3 || s == 12 || s == 15;
    EXPECT_EQ(z[1 + s],
              "move " + std::to_string(s / 4) + " " + std::to_string(s % 4) + (Ecke ? " 6" : " 0"));
  }
  const Woerter Best = Eintrag(Lauf.Aus, "best");
  EXPECT_TRUE(Best == Woerter({"0", "0"}) || Best == Woerter({"0", "3"}) ||
              Best == Woerter({"3", "0"}) || Best == Woerter({"3", "3"}));
  EXPECT_EQ(z[18], "visited 273");
  EXPECT_EQ(z[19], "leaves 256");
  EXPECT_EQ(z[20].find_first_not_of("0123456789abcdef", 4), std::string::npos) << z[20];
  EXPECT_EQ(z[20].size(), 4U + 18U) << z[20];
  EXPECT_EQ(z[20].rfind("rng ", 0), 0U) << z[20];
  EXPECT_EQ(z[21].rfind("time-ms ", 0), 0U);
}

TEST(AnalyseSuche, FindsTheWinningMoveAndTellsThePlayerFromTheBallCounts) {
  for (const char* Tiefe : {"2", "3"}) {
    const TLauf Lauf = Analyse({"--depth", Tiefe, DreiInEinerReihe});
    ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler;
    EXPECT_EQ(Eintrag(Lauf.Aus, "value"), Woerter{"48993"});
    EXPECT_EQ(Eintrag(Lauf.Aus, "best"), Woerter({"3", "0"}));
    if (std::string(Tiefe) == "2") {
      EXPECT_EQ(Eintrag(Lauf.Aus, "leaves"), Woerter{"240"});
    }
  }
  // With a fourth ball of player 1 elsewhere, player 2 is to move and (2, 3) completes
  // player 2's own row instead; naming the player changes nothing.
  std::string RotAmZug = DreiInEinerReihe;
  RotAmZug[20] = '1';
  for (const Woerter& Argumente : {Woerter{RotAmZug}, Woerter{RotAmZug, "2"}}) {
    const TLauf Rot = Analyse(Argumente);
    ASSERT_EQ(Rot.Status, 0) << Rot.Fehler;
    EXPECT_EQ(Eintrag(Rot.Aus, "best"), Woerter({"2", "3"}));
  }
}

// --option=value says the same as --option value.
TEST(AnalyseSuche, OptionsTakeTheirValueAfterAnEqualsSign) {
  const auto OhneZeit = [](const TLauf& Lauf) {
    Woerter z = Zeilen(Lauf.Aus);
    if (!z.empty()) z.pop_back();
    return z;
  };
  const TLauf Getrennt = Analyse({"--depth", "3", "--seed", "42", "--threads", "2", LeeresBrett});
  const TLauf Verbunden = Analyse({"--depth=3", "--seed=42", "--threads=2", LeeresBrett});
  ASSERT_EQ(Verbunden.Status, 0) << Verbunden.Fehler;
  EXPECT_EQ(Eintrag(Verbunden.Aus, "leaves"), Woerter{"4096"});
  EXPECT_EQ(OhneZeit(Verbunden), OhneZeit(Getrennt));
}

TEST(AnalyseSuche, JsonCarriesTheSameFactsAndSeedsRepeat) {
  const TLauf Text = Analyse({"--depth", "3", "--seed", "42", LeeresBrett});
  const TLauf Json = Analyse({"--depth", "3", "--seed", "42", "--json", LeeresBrett});
  ASSERT_EQ(Json.Status, 0) << Json.Fehler;
  ASSERT_EQ(Zeilen(Json.Aus).size(), 1U);
  const std::string& j = Json.Aus;
  EXPECT_EQ(j.rfind("{\"value\":50,\"moves\":[{\"x\":0,\"y\":0,\"value\":50},", 0), 0U) << j;
  EXPECT_NE(j.find("{\"x\":1,\"y\":1,\"value\":46}"), std::string::npos) << j;
  EXPECT_NE(j.find("{\"x\":0,\"y\":1,\"value\":44}"), std::string::npos) << j;
  const Woerter b = Eintrag(Text.Aus, "best");
  EXPECT_NE(j.find("\"best\":{\"x\":" + b[0] + ",\"y\":" + b[1] + "}"), std::string::npos) << j;
  EXPECT_NE(j.find("\"visited\":4369,\"leaves\":4096,\"rng\":\"" + Eintrag(Text.Aus, "rng")[0] +
                   "\",\"time_ms\":"),
            std::string::npos)
      << j;
  EXPECT_EQ(j.substr(j.size() - 2), "}\n");

  for (int Wiederholung = 0; Wiederholung < 3; ++Wiederholung)
    EXPECT_EQ(Eintrag(Analyse({"--depth", "3", "--seed", "42", LeeresBrett}).Aus, "best"), b);
}

TEST(AnalyseZensus, ShowsCountsScoreEndAndLine) {
  const TLauf Lauf = Analyse({"--census", VierInEinerReihe});
  ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler;
  EXPECT_EQ(Lauf.Aus,
            "counts 46 13 0 0 1 10 5 0 0 0 0 0 0 0 0 1 0 0 0 0 0\n"
            "score -48993\n"
            "over yes\n"
            "line 0 0 0 1 0 0 2 0 0 3 0 0\n");
  EXPECT_EQ(Analyse({"--census", VierInEinerReihe, "2"}).Aus, Lauf.Aus);
  EXPECT_EQ(Analyse({"--census", LeeresBrett}).Aus,
            "counts 76 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\nscore 0\nover no\n");
  EXPECT_EQ(Analyse({"--census", Aufgefuellt("1")}).Aus,
            "counts 69 7 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\nscore -7\nover no\n");
  EXPECT_EQ(Analyse({"--census", "--json", VierInEinerReihe}).Aus,
            "{\"counts\":[46,13,0,0,1,10,5,0,0,0,0,0,0,0,0,1,0,0,0,0,0],\"score\":-48993,"
            "\"over\":true,\"line\":[[0,0,0],[1,0,0],[2,0,0],[3,0,0]]}\n");
  EXPECT_EQ(Eintrag(Analyse({"--census", VollesRemis}).Aus, "over"), Woerter{"yes"});
}

// Replays a self-played game with the rules: every ball lands where gravity puts it, the
// game stops exactly when it is over, and the result and line are those of the census.
class AnalyseSelbstspiel : public testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(AnalyseSelbstspiel, PlaysALegalGameToItsEnd) {
  const auto [Tiefe1, Tiefe2] = GetParam();
  const std::vector<std::string> Argumente{"--selfplay", "--depth", Tiefe1, "--depth2",
                                           Tiefe2,       "--seed",  "7"};
  const TLauf Lauf = Analyse(Argumente);
  ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler;
  EXPECT_EQ(Analyse(Argumente).Aus, Lauf.Aus) << "the seed must make the game repeatable";

  TSpiel Spiel(0, 0, 2);
  const auto z = Zeilen(Lauf.Aus);
  ASSERT_FALSE(z.empty());
  EXPECT_EQ(z[0], "seed 7");
  std::size_t i = 1;
  for (; i < z.size() && !Spiel.Ende(Spiel.Brett); ++i) {
    std::istringstream s(z[i]);
    int x = -1, y = -1, h = -1;
    ASSERT_TRUE(s >> x >> y >> h) << z[i];
    ASSERT_TRUE(x >= 0 && x < 4 && y >= 0 && y < 4) << z[i];
    ASSERT_TRUE(Spiel.ZugMoeglich(Spiel.Brett, {x, y})) << z[i];
    EXPECT_EQ(Spiel.Hoehe(Spiel.Brett, {x, y}), h) << z[i];
    Spiel.Brett = Spiel.Ziehe(Spiel.Brett, {x, y});
  }
  ASSERT_TRUE(Spiel.Ende(Spiel.Brett));
  const TLinienZahl N = Spiel.Linien(Spiel.Brett);
  ASSERT_LT(i, z.size());
  if (N[4] == 0 && N[20] == 0) {
    EXPECT_EQ(z[i], "draw");
    EXPECT_EQ(i + 1, z.size());
    return;
  }
  EXPECT_EQ(z[i], std::string("winner ") + (N[4] > 0 ? "1" : "2"));
  EXPECT_EQ(Spiel.Brett.AmZug, N[4] > 0 ? 2 : 1) << "the winner moved last";
  std::ostringstream Linie;
  Linie << "line";
  for (const TFeld& f : Spiel.Siegerlinie)
    Linie << ' ' << int(f.X) << ' ' << int(f.Y) << ' ' << int(f.Z);
  ASSERT_EQ(z.size(), i + 2);
  EXPECT_EQ(z[i + 1], Linie.str());

  std::vector<std::string> JsonArgumente = Argumente;
  JsonArgumente.push_back("--json");
  const std::string j = Analyse(JsonArgumente).Aus;
  EXPECT_NE(j.find(std::string("\"winner\":") + (N[4] > 0 ? "1" : "2") + ",\"draw\":false"),
            std::string::npos)
      << j;
  EXPECT_EQ(j.rfind("{\"seed\":\"7\",\"moves\":[", 0), 0U) << j;
}

// A game played with a seed from the clock can be played again: the seed it prints repeats it.
TEST(AnalyseSelbstspielOhneSaat, PrintsTheSeedThatRepeatsTheGame) {
  for (const bool Json : {false, true}) {
    Woerter Argumente{"--selfplay", "--depth", "2", "--depth2", "1"};
    if (Json) Argumente.push_back("--json");
    const TLauf Erste = Analyse(Argumente);
    ASSERT_EQ(Erste.Status, 0) << Erste.Fehler;
    std::string Saat;
    if (Json) {
      const std::size_t Anfang = Erste.Aus.find("{\"seed\":\"");
      ASSERT_EQ(Anfang, 0U) << Erste.Aus;
      Saat = Erste.Aus.substr(9, Erste.Aus.find('"', 9) - 9);
    } else {
      const Woerter s = Eintrag(Erste.Aus, "seed");
      ASSERT_EQ(s.size(), 1U) << Erste.Aus;
      Saat = s[0];
    }
    ASSERT_FALSE(Saat.empty());
    ASSERT_EQ(Saat.find_first_not_of("0123456789"), std::string::npos) << Saat;
    Argumente.insert(Argumente.end(), {"--seed", Saat});
    EXPECT_EQ(Analyse(Argumente).Aus, Erste.Aus);
  }
}

INSTANTIATE_TEST_SUITE_P(Tiefen, AnalyseSelbstspiel,
                         testing::Values(std::pair{"1", "1"}, std::pair{"2", "2"},
                                         std::pair{"3", "2"}, std::pair{"1", "4"}));

// The threads share the work but not the result: everything but the time is the same, the
// generator's state included.
TEST(AnalyseSuche, OneThreadAndTwoGiveTheSameAnswer) {
  const auto OhneZeit = [](const std::string& Aus) {
    std::vector<std::string> z = Zeilen(Aus);
    if (!z.empty() && z.back().rfind("time-ms ", 0) == 0) z.pop_back();
    return z;
  };
  for (const std::string& Brett : {LeeresBrett, DreiInEinerReihe}) {
    const TLauf Eins = Analyse({"--depth", "5", "--seed", "9", "--threads", "1", Brett});
    const TLauf Zwei = Analyse({"--depth", "5", "--seed", "9", "--threads", "2", Brett});
    ASSERT_EQ(Eins.Status, 0) << Eins.Fehler;
    ASSERT_EQ(Zwei.Status, 0) << Zwei.Fehler;
    EXPECT_EQ(OhneZeit(Eins.Aus), OhneZeit(Zwei.Aus));
    EXPECT_EQ(Eintrag(Eins.Aus, "leaves").size(), 1U) << Eins.Aus;
  }
  const std::vector<std::string> Partie{"--selfplay", "--depth", "4", "--depth2",
                                        "3",          "--seed",  "5"};
  std::vector<std::string> EinThread = Partie;
  EinThread.insert(EinThread.end(), {"--threads", "1"});
  EXPECT_EQ(Analyse(EinThread).Aus, Analyse(Partie).Aus);
}
