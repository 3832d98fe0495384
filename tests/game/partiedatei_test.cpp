// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/partiedatei.h"

#include <gtest/gtest.h>

namespace {

// Checks that reading a game text and writing one fit together. Two parameterised suites feed
// whole texts to LiesPartie: accepted forms must yield their exact moves and no fault, rejected
// ones a line, a kind of fault and the moves read before it. A last test writes a record with
// SchreibePartie and reads it back, comparing text, record and position.
struct TGuterText {
  const char* Name;
  std::string Text;
  std::vector<TZug> Zuege;
};

class GoodGameTexts : public ::testing::TestWithParam<TGuterText> {};

TEST_P(GoodGameTexts, AreReadMoveByMove) {
  const TGelesenePartie P = LiesPartie(GetParam().Text);
  // The line number is streamed only when the assertion fails, that is, when Fehler holds a value
  // to dereference.
  ASSERT_FALSE(P.Fehler) << "line " << P.Fehler->Zeile;
  EXPECT_EQ(P.Verlauf.Zuege(), GetParam().Zuege);
}

// The byte order mark is a literal of its own because a hex escape takes every hex digit that
// follows: joined, \xBF would swallow the "3D" of the header. Each Name becomes part of a test
// name, so it must be unique and free of spaces and hyphens.
INSTANTIATE_TEST_SUITE_P(
    Forms, GoodGameTexts,
    ::testing::Values(
        TGuterText{"HeaderOnly", "3D-Turmelo-Partie 1\n", {}},
        TGuterText{"NoFinalNewline", "3D-Turmelo-Partie 1\n2 1\n3 0", {{2, 1}, {3, 0}}},
        TGuterText{"CommentsAndBlankLines",
                   "3D-Turmelo-Partie 1\n# Eröffnung\n\n  0 3  # Ecke\n\t1 2\n#\n",
                   {{0, 3}, {1, 2}}},
        TGuterText{"ByteOrderMarkOfUtf8",
                   "\xEF\xBB\xBF"
                   "3D-Turmelo-Partie 1\n1 3\n",
                   {{1, 3}}},
        TGuterText{"WindowsLineEnds", "3D-Turmelo-Partie 1\r\n2 2\r\n0 0\r\n", {{2, 2}, {0, 0}}},
        TGuterText{"AWonGameToItsLastMove",
                   "3D-Turmelo-Partie 1\n0 0\n1 0\n0 0\n1 0\n0 0\n1 0\n0 0\n# vorbei\n",
                   {{0, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 0}}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

struct TSchlechterText {
  const char* Name;
  std::string Text;
  // Lines count from 1 with the header, and blank and comment lines count too.
  TPartieLesefehler Fehler;
  std::size_t GueltigeZuege;  // moves read before the fault
};

class BadGameTexts : public ::testing::TestWithParam<TSchlechterText> {};

TEST_P(BadGameTexts, NameTheLineAndTheFault) {
  const TGelesenePartie P = LiesPartie(GetParam().Text);
  // Must be an ASSERT: the next line dereferences Fehler.
  ASSERT_TRUE(P.Fehler);
  EXPECT_EQ(*P.Fehler, GetParam().Fehler) << "line " << P.Fehler->Zeile;
  EXPECT_EQ(P.Verlauf.Anzahl(), GetParam().GueltigeZuege);
}

constexpr auto Kopf = TPartiefehler::UnbekannteKopfzeile;
// The kind of fault, not to be confused with the member Zeile, which is the line number.
constexpr auto Zeile = TPartiefehler::SchlechteZeile;

INSTANTIATE_TEST_SUITE_P(
    Faults, BadGameTexts,
    ::testing::Values(
        TSchlechterText{"Empty", "", {1, Kopf}, 0},
        TSchlechterText{"TwoByteOrderMarks",
                        "\xEF\xBB\xBF\xEF\xBB\xBF"
                        "3D-Turmelo-Partie 1\n",
                        {1, Kopf},
                        0},
        TSchlechterText{"OtherVersion", "3D-Turmelo-Partie 2\n0 0\n", {1, Kopf}, 0},
        TSchlechterText{"CommentFirst", "# 3D-Turmelo-Partie 1\n0 0\n", {1, Kopf}, 0},
        TSchlechterText{"Binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10), {1, Kopf}, 0},
        TSchlechterText{"OneNumber", "3D-Turmelo-Partie 1\n1 1\n2\n", {3, Zeile}, 1},
        TSchlechterText{"ThreeNumbers", "3D-Turmelo-Partie 1\n1 1 0\n", {2, Zeile}, 0},
        TSchlechterText{"OffTheBoard", "3D-Turmelo-Partie 1\n0 0\n\n4 0\n", {4, Zeile}, 1},
        TSchlechterText{"Negative", "3D-Turmelo-Partie 1\n-1 0\n", {2, Zeile}, 0},
        TSchlechterText{"TwoDigits", "3D-Turmelo-Partie 1\n01 0\n", {2, Zeile}, 0},
        TSchlechterText{"Glued", "3D-Turmelo-Partie 1\n12\n", {2, Zeile}, 0},
        TSchlechterText{"Words", "3D-Turmelo-Partie 1\nx y\n", {2, Zeile}, 0},
        TSchlechterText{
            "NulInALine", std::string("3D-Turmelo-Partie 1\n1\0 2\n", 25), {2, Zeile}, 0},
        TSchlechterText{"FullColumn",
                        "3D-Turmelo-Partie 1\n3 3\n3 3\n# eins noch\n3 3\n3 3\n3 3\n",
                        {7, TPartiefehler::SaeuleVoll},
                        4},
        TSchlechterText{"AfterTheWin",
                        "3D-Turmelo-Partie 1\n0 0\n1 0\n0 0\n1 0\n0 0\n1 0\n0 0\n1 0\n",
                        {9, TPartiefehler::NachSpielende},
                        7}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(GameText, WrittenThenReadGivesTheSameRecord) {
  TVerlauf V;
  // Column (3, 0) comes three times, so the moves' order and the stacking both count.
  for (TZug Z : std::vector<TZug>{{3, 0}, {0, 3}, {3, 0}, {2, 2}, {1, 1}, {3, 0}}) V.Ziehe(Z);
  const std::string Text = SchreibePartie(V);
  EXPECT_EQ(Text, "3D-Turmelo-Partie 1\n3 0\n0 3\n3 0\n2 2\n1 1\n3 0\n");
  const TGelesenePartie P = LiesPartie(Text);
  EXPECT_FALSE(P.Fehler);
  EXPECT_EQ(P.Verlauf, V);
  EXPECT_EQ(P.Verlauf.Stellung(), V.Stellung());
  EXPECT_EQ(SchreibePartie(TVerlauf{}), "3D-Turmelo-Partie 1\n");
}

}  // namespace
