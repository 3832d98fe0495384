// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tool/analyse.h"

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
  // A fault of the command line points to the help; a position that is over is none.
  const std::string Hinweis = " (help: turmelo-analyse --help)\n";
  EXPECT_EQ(Lauf.Fehler.ends_with(Hinweis), f.Status == 2) << Lauf.Fehler;
}

INSTANTIATE_TEST_SUITE_P(
    Analyse, SchlechteEingabe,
    testing::Values(
        Fehleingabe{"ShortBoard", {"000"}, 2, "BOARD has 3 characters"},
        Fehleingabe{"LongBoard", {LeeresBrett + "0"}, 2, "BOARD has 65 characters"},
        Fehleingabe{"EmptyBoard", {""}, 2, "BOARD has 0 characters"},
        Fehleingabe{"CensusShortBoard", {"--census", "15"}, 2, "BOARD has 2 characters"},
        Fehleingabe{"CodeTwo", {Aufgefuellt("2")}, 2, "character 1 (cell 0 0 0) is '2'"},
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
        Fehleingabe{"StrayByte", {Aufgefuellt("\xff")}, 2, "character 1 (cell 0 0 0) is byte 0xff"},
        Fehleingabe{"FloatingBall", {Aufgefuellt("0100"), "2"}, 2, "0 0 1 floating"},
        Fehleingabe{"TwoBallsAhead",
                    {Aufgefuellt("1100")},
                    2,
                    "2 balls of player 1 and 0 of player 2, which no game reaches"},
        Fehleingabe{"RedAhead", {Aufgefuellt("5000")}, 2, "0 balls of player 1 and 1 of player 2"},
        Fehleingabe{
            "ImpossibleCountsWithPlayerOne", {NeunBlaue, "1"}, 2, "9 balls of player 1 and 0"},
        Fehleingabe{
            "ImpossibleCountsWithPlayerTwo", {NeunBlaue, "2"}, 2, "9 balls of player 1 and 0"},
        Fehleingabe{
            "CensusImpossibleCounts", {"--census", NeunBlaue, "2"}, 2, "9 balls of player 1"},
        Fehleingabe{"PlayerThree", {LeeresBrett, "3"}, 2, "PLAYER must be 1 or 2, not '3'"},
        Fehleingabe{"PlayerTwoOnTheEmptyBoard",
                    {LeeresBrett, "2"},
                    2,
                    "PLAYER is 2, but with 0 balls of player 1 and 0 of player 2 player 1 is to "
                    "move"},
        Fehleingabe{"PlayerOneAfterBluesMove", {Aufgefuellt("1"), "1"}, 2, "PLAYER is 1, but"},
        Fehleingabe{"CensusPlayerAgainstTheCounts",
                    {"--census", VierInEinerReihe, "1"},
                    2,
                    "PLAYER is 1, but"},
        Fehleingabe{
            "RedAloneOnTheBottom", {Aufgefuellt("51")}, 2, "no ball of player 1 on the bottom"},
        // Control characters typed reach the message escaped, on its one line.
        Fehleingabe{"PlayerWithEscape", {LeeresBrett, "\x1b[2J"}, 2, "not '\\x1b[2J'"},
        Fehleingabe{"OptionWithNewline", {"--de\npth"}, 2, "unknown option '--de\\npth'"},
        Fehleingabe{"ArgumentWithNewline", {LeeresBrett, "1", "x\ny"}, 2, "'x\\ny'"},
        Fehleingabe{"UnknownOption", {"--deep", "3", LeeresBrett}, 2, "unknown option '--deep'"},
        Fehleingabe{"ShortOption", {"-d", "3", LeeresBrett}, 2, "unknown option '-d'"},
        Fehleingabe{
            "UnknownOptionWithValue", {"--deep=3", LeeresBrett}, 2, "unknown option '--deep'"},
        Fehleingabe{"FlagWithValue", {"--json=yes", LeeresBrett}, 2, "--json takes no value"},
        Fehleingabe{"DepthEqualsEight",
                    {"--depth=8", LeeresBrett},
                    2,
                    "--depth must be a whole number from 1 to 7, not '8'"},
        Fehleingabe{"DepthEqualsNothing", {"--depth=", LeeresBrett}, 2, "not ''"},
        Fehleingabe{"SeedEqualsWord", {"--seed=x", LeeresBrett}, 2, "--seed must be"},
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
        // No game goes on after a line of four: both players cannot have one.
        Fehleingabe{"BothLinesOfFour", {ZweiViererreihen}, 2, "lines of four of both players"},
        Fehleingabe{"CensusBothLinesOfFour", {"--census", ZweiViererreihen}, 2, "both players"},
        Fehleingabe{"FullBoard", {VollesRemis}, 1, "the board is full"},
        Fehleingabe{"SolveFullBoard", {"--solve", VollesRemis}, 1, "nothing to solve"},
        Fehleingabe{"SolveBadBoard", {"--solve", Aufgefuellt("0100"), "2"}, 2, "0 0 1 floating"},
        Fehleingabe{"SolveNoBoard", {"--solve"}, 2, "missing BOARD"},
        Fehleingabe{"SolveWithDepth", {"--solve", "--depth", "3", LeeresBrett}, 2, "no --depth"},
        Fehleingabe{
            "SolveAndCensus", {"--solve", "--census", LeeresBrett}, 2, "exclude each other"},
        Fehleingabe{
            "TimeWithoutSolve", {"--time", "1", LeeresBrett}, 2, "only to --solve and --match"},
        Fehleingabe{"TimeZero",
                    {"--solve", "--time", "0", LeeresBrett},
                    2,
                    "--time must be a number of seconds above 0 up to 86400, not '0'"},
        Fehleingabe{"TimeNegative", {"--solve", "--time=-1", LeeresBrett}, 2, "--time must be"},
        Fehleingabe{"TimeWord", {"--solve", "--time", "1s", LeeresBrett}, 2, "--time must be"},
        Fehleingabe{"TimeNotANumber", {"--solve", "--time", "nan", LeeresBrett}, 2, "--time must"},
        Fehleingabe{"TimeTooLong", {"--solve", "--time", "1e9", LeeresBrett}, 2, "--time must"},
        Fehleingabe{"HashZero",
                    {"--solve", "--hash", "0", LeeresBrett},
                    2,
                    "--hash must be a whole number from 1 to 65536, not '0'"},
        Fehleingabe{"MatchOneSide", {"--match", "5"}, 2, "--match needs two players"},
        Fehleingabe{"MatchThreeSides", {"--match", "5", "4", "3"}, 2, "unexpected argument '3'"},
        Fehleingabe{"MatchDepthSix",
                    {"--match", "6", "meister"},
                    2,
                    "a player of --match is 1 to 5 or meister, not '6'"},
        Fehleingabe{"MatchDepthZero", {"--match", "meister", "0"}, 2, "not '0'"},
        Fehleingabe{"MatchCapitalName", {"--match", "Meister", "5"}, 2, "not 'Meister'"},
        Fehleingabe{"MatchGamesZero",
                    {"--match", "1", "2", "--games", "0"},
                    2,
                    "--games must be a whole number from 1 to 100000, not '0'"},
        Fehleingabe{"MatchWithDepth", {"--match", "1", "2", "--depth", "3"}, 2, "no --depth"},
        Fehleingabe{"MatchWithJson", {"--match", "1", "2", "--json"}, 2, "--match takes no --json"},
        Fehleingabe{"GamesWithoutMatch", {"--games", "2", LeeresBrett}, 2, "only to --match"}),
    [](const testing::TestParamInfo<Fehleingabe>& i) { return i.param.Name; });
