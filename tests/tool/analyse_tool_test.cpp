#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/spiel.h"
#include "tests/tool/programmlauf.h"

namespace {

const std::string LeeresBrett(64, '0');
// Player 1 on (k, 0, 0) for k < 3, player 2 on (0, 3, 0), (1, 3, 0), (3, 3, 0).
const std::string DreiInEinerReihe = [] {
  std::string s(64, '0');
  for (int f : {0, 16, 32}) s[f] = '1';
  for (int f : {12, 28, 60}) s[f] = '5';
  return s;
}();
const std::string VierInEinerReihe = [] {
  std::string s = DreiInEinerReihe;
  s[48] = '1';
  return s;
}();
// Player 2 completes the row (k, 3, 0); player 1 has a fourth ball on (1, 1, 0) instead.
const std::string RoteViererreihe = [] {
  std::string s = DreiInEinerReihe;
  s[44] = '5';
  s[20] = '1';
  return s;
}();
// Player 1 on the row (k, 0, 0) and player 2 on the row (k, 3, 0): both have a line of four.
const std::string ZweiViererreihen = [] {
  std::string s(64, '0');
  for (int f : {0, 16, 32, 48}) s[f] = '1';
  for (int f : {12, 28, 44, 60}) s[f] = '5';
  return s;
}();
const std::string VollesRemis = "5511155555115111115551151151155551155551555111511115151551551151";
// Nine balls of player 1 and none of player 2, stacked as gravity wants.
const std::string NeunBlaue = "111111111000" + std::string(52, '0');

TLauf Analyse(const std::vector<std::string>& Argumente) {
  return Starte(TURMELO_ANALYSE, Argumente);
}

std::vector<std::string> Zeilen(const std::string& Text) {
  std::vector<std::string> z;
  std::istringstream s(Text);
  for (std::string Zeile; std::getline(s, Zeile);) z.push_back(Zeile);
  return z;
}

// The words after the key of the first line that starts with it.
std::vector<std::string> Eintrag(const std::string& Text, const std::string& Schluessel) {
  for (const std::string& Zeile : Zeilen(Text)) {
    std::istringstream s(Zeile);
    std::string Wort;
    s >> Wort;
    if (Wort != Schluessel) continue;
    std::vector<std::string> Rest;
    while (s >> Wort) Rest.push_back(Wort);
    return Rest;
  }
  return {"<missing " + Schluessel + ">"};
}

using Woerter = std::vector<std::string>;

}  // namespace

struct Fehleingabe {
  const char* Name;
  std::vector<std::string> Argumente;
  int Status;
  const char* Meldung;
};

class SchlechteEingabe : public testing::TestWithParam<Fehleingabe> {};

TEST_P(SchlechteEingabe, IsRefusedWithOneLineNamingTheFault) {
  const Fehleingabe& f = GetParam();
  const TLauf Lauf = Analyse(f.Argumente);
  EXPECT_EQ(Lauf.Status, f.Status);
  EXPECT_NE(Lauf.Fehler.find(f.Meldung), std::string::npos) << Lauf.Fehler;
  EXPECT_EQ(Zeilen(Lauf.Fehler).size(), 1U) << Lauf.Fehler;
  EXPECT_EQ(Lauf.Aus, "");
}

INSTANTIATE_TEST_SUITE_P(
    Analyse, SchlechteEingabe,
    testing::Values(
        Fehleingabe{"ShortBoard", {"000"}, 2, "BOARD has 3 characters"},
        Fehleingabe{"LongBoard", {LeeresBrett + "0"}, 2, "BOARD has 65 characters"},
        Fehleingabe{"EmptyBoard", {""}, 2, "BOARD has 0 characters"},
        Fehleingabe{"CensusShortBoard", {"--census", "15"}, 2, "BOARD has 2 characters"},
        Fehleingabe{"CodeTwo", {"2" + LeeresBrett.substr(1)}, 2, "character 1 (cell 0 0 0) is '2'"},
        Fehleingabe{
            "Letter", {LeeresBrett.substr(0, 63) + "x"}, 2, "character 64 (cell 3 3 3) is 'x'"},
        // Characters, not bytes, are counted and shown.
        Fehleingabe{"NonAsciiCountsOnce",
                    {LeeresBrett.substr(0, 62) + "\xc3\xa9"},
                    2,
                    "BOARD has 63 characters, it needs 64"},
        Fehleingabe{"NonAsciiShownAsTyped",
                    {LeeresBrett.substr(0, 63) + "\xc3\xa9"},
                    2,
                    "character 64 (cell 3 3 3) is '\xc3\xa9'"},
        Fehleingabe{"StrayByte",
                    {"\xff" + LeeresBrett.substr(1)},
                    2,
                    "character 1 (cell 0 0 0) is byte 0xff"},
        Fehleingabe{"FloatingBall", {"0100" + LeeresBrett.substr(4), "2"}, 2, "0 0 1 floating"},
        Fehleingabe{"TwoBallsAhead",
                    {"1100" + LeeresBrett.substr(4)},
                    2,
                    "2 balls of player 1 and 0 of player 2, which no game reaches"},
        Fehleingabe{"RedAhead",
                    {"5000" + LeeresBrett.substr(4)},
                    2,
                    "0 balls of player 1 and 1 of player 2"},
        Fehleingabe{
            "ImpossibleCountsWithPlayerOne", {NeunBlaue, "1"}, 2, "9 balls of player 1 and 0"},
        Fehleingabe{
            "ImpossibleCountsWithPlayerTwo", {NeunBlaue, "2"}, 2, "9 balls of player 1 and 0"},
        Fehleingabe{
            "CensusImpossibleCounts", {"--census", NeunBlaue, "2"}, 2, "9 balls of player 1"},
        Fehleingabe{"PlayerThree", {LeeresBrett, "3"}, 2, "PLAYER must be 1 or 2, not '3'"},
        Fehleingabe{"UnknownOption", {"--deep", "3", LeeresBrett}, 2, "unknown option '--deep'"},
        Fehleingabe{"ShortOption", {"-d", "3", LeeresBrett}, 2, "unknown option '-d'"},
        Fehleingabe{"DepthZero", {"--depth", "0", LeeresBrett}, 2, "--depth must be"},
        Fehleingabe{"DepthEight", {"--depth", "8", LeeresBrett}, 2, "--depth must be"},
        Fehleingabe{"DepthNegative", {"--depth", "-1", LeeresBrett}, 2, "--depth must be"},
        Fehleingabe{
            "DepthHuge", {"--depth", "99999999999999999999", LeeresBrett}, 2, "--depth must be"},
        Fehleingabe{"DepthWord", {"--depth", "3x", LeeresBrett}, 2, "--depth must be"},
        Fehleingabe{"DepthMissing", {LeeresBrett, "--depth"}, 2, "--depth needs a value"},
        Fehleingabe{"Depth2OutOfRange", {"--selfplay", "--depth2", "9"}, 2, "--depth2 must be"},
        Fehleingabe{"ThreadsZero",
                    {"--threads", "0", LeeresBrett},
                    2,
                    "--threads must be a whole number from 1 to 64, not '0'"},
        Fehleingabe{"ThreadsWord", {"--threads", "two", LeeresBrett}, 2, "--threads must be"},
        Fehleingabe{"ThreadsMissing", {LeeresBrett, "--threads"}, 2, "--threads needs a value"},
        Fehleingabe{"SeedWord", {"--seed", "abc", LeeresBrett}, 2, "--seed must be"},
        Fehleingabe{"SeedNegative", {"--seed", "-5", LeeresBrett}, 2, "--seed must be"},
        Fehleingabe{"NoBoard", {}, 2, "missing BOARD"},
        Fehleingabe{"ExtraArgument", {LeeresBrett, "1", "1"}, 2, "unexpected argument '1'"},
        Fehleingabe{"CensusAndSelfplay", {"--census", "--selfplay"}, 2, "exclude each other"},
        Fehleingabe{
            "Depth2WithoutSelfplay", {"--depth2", "3", LeeresBrett}, 2, "only to --selfplay"},
        Fehleingabe{"CensusWithDepth", {"--census", "--depth", "3", LeeresBrett}, 2, "no --depth"},
        Fehleingabe{
            "CensusWithThreads", {"--census", "--threads", "2", LeeresBrett}, 2, "no --threads"},
        Fehleingabe{"SelfplayWithBoard", {"--selfplay", LeeresBrett}, 2, "takes no BOARD"},
        Fehleingabe{"LineOfFour", {VierInEinerReihe}, 1, "(player 1 has a line of four)"},
        Fehleingabe{"LineOfFourOfRed", {RoteViererreihe}, 1, "(player 2 has a line of four)"},
        Fehleingabe{"BothLinesOfFour", {ZweiViererreihen}, 1, "(both players have a line of four)"},
        Fehleingabe{"FullBoard", {VollesRemis}, 1, "the board is full"}),
    [](const testing::TestParamInfo<Fehleingabe>& i) { return i.param.Name; });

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
  // With player 2 to move, (2, 3) completes player 2's own row instead.
  const TLauf Rot = Analyse({DreiInEinerReihe, "2"});
  ASSERT_EQ(Rot.Status, 0) << Rot.Fehler;
  EXPECT_EQ(Eintrag(Rot.Aus, "best"), Woerter({"2", "3"}));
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
  EXPECT_EQ(Eintrag(Analyse({"--census", VierInEinerReihe, "1"}).Aus, "score"), Woerter{"99516"});
  EXPECT_EQ(Analyse({"--census", LeeresBrett}).Aus,
            "counts 76 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\nscore 0\nover no\n");
  EXPECT_EQ(Analyse({"--census", "1" + LeeresBrett.substr(1)}).Aus,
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
  std::size_t i = 0;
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

TEST(AnalyseHilfe, NamesEveryOptionTheBoardAndTheExitStatuses) {
  // --help wins over whatever else is on the line.
  for (const auto& Argumente : {Woerter{"--help"}, Woerter{"--json", "--help", LeeresBrett}}) {
    const TLauf Lauf = Analyse(Argumente);
    ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler;
    EXPECT_EQ(Lauf.Fehler, "");
    const std::string& h = Lauf.Aus;
    EXPECT_EQ(h.rfind("usage: turmelo-analyse ", 0), 0U) << h;
    for (const char* Wort : {"--depth", "--depth2", "--seed", "--threads", "--census", "--selfplay",
                             "--json", "--help", "--version", "BOARD", "PLAYER", "x*16 + y*4 + z",
                             "rng S", "Exit status", "  0  ", "  1  ", "  2  ", "  3  "})
      EXPECT_NE(h.find(Wort), std::string::npos) << Wort;
  }
}

TEST(AnalyseHilfe, VersionIsTheProjectVersion) {
  const TLauf Lauf = Analyse({"--version"});
  EXPECT_EQ(Lauf.Status, 0);
  EXPECT_EQ(Lauf.Aus, std::string("turmelo-analyse ") + TURMELO_VERSION + "\n");
  EXPECT_EQ(Lauf.Fehler, "");
}
