// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/analyse.h"
#include "game/spiel.h"
#include "game/zufall.h"
#include "tests/game/stellungen.h"

namespace {

// Player 1 has three of the row (k, 0, 0) and is to move; (3, 0) completes it.
TBrett DreiInEinerReihe() {
  // Player 2 threatens as well: its balls at x = 0, 1 and 3 of the row (k, 3, 0) leave only (2, 3)
  // open, so a move that neither wins nor blocks loses at once.
  return Stellung({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {{0, 3, 0}, {1, 3, 0}, {3, 3, 0}}, 1);
}

// A column's number is 4 * x + y, so 0, 3, 12 and 15 are (0, 0), (0, 3), (3, 0) and (3, 3).
bool IstEcke(int Saeule) {
  return Saeule == 0 || Saeule == 3 || Saeule == 12 || Saeule == 15;
}
bool IstMitte(int Saeule) {
  return Saeule == 5 || Saeule == 6 || Saeule == 9 || Saeule == 10;
}

}  // namespace

TEST(Suche, EmptyBoardDepthTwoPrefersTheCorners) {
  TSpiel Spiel(0, 0, 2);
  RandSeed(1);
  const TAnalyse A = Analysiere(Spiel, TBrett{.Feld = {}, .AmZug = 1});
  EXPECT_EQ(A.Wert, 6);
  for (int s = 0; s < Saeulen; ++s) EXPECT_EQ(A.Zugwerte[s], IstEcke(s) ? 6 : 0) << "column " << s;
  EXPECT_TRUE(IstEcke(SaeuleVon(A.Zug)));
  // 16 first moves times 16 replies: two balls can neither fill a column nor end the game, and the
  // exact count shows that no branch is cut.
  EXPECT_EQ(A.Blaetter, 256U);
}

TEST(Suche, EmptyBoardDepthThreeValuesCornersBorderAndCentre) {
  TSpiel Spiel(0, 0, 3);
  const TAnalyse A = Analysiere(Spiel, TBrett{.Feld = {}, .AmZug = 1});
  EXPECT_EQ(A.Wert, 50);
  for (int s = 0; s < Saeulen; ++s)
    EXPECT_EQ(A.Zugwerte[s], IstEcke(s) ? 50 : IstMitte(s) ? 46 : 44) << "column " << s;
  EXPECT_EQ(A.Blaetter, 4096U);
}

TEST(Suche, CountsPositionsFromTheEmptyBoard) {
  // Besucht counts the root and the positions in between as well as the leaves: at depth 2 it is 1
  // + 16 + 256 = 273.
  struct Fall {
    std::int32_t Tiefe;
    std::uint64_t Besucht;
    std::uint64_t Blaetter;
  };
  // At ply 5, the sixteen lines of play that filled one column have only fifteen moves.
  const Fall Faelle[] = {
      {1, 17, 16}, {2, 273, 256}, {3, 4369, 4096}, {4, 69905, 65536}, {5, 1118465, 1048560}};
  for (const Fall& f : Faelle) {
    TSpiel Spiel(0, 0, f.Tiefe);
    const TAnalyse A = Analysiere(Spiel, Spiel.Brett);
    EXPECT_EQ(A.Besucht, f.Besucht) << "depth " << f.Tiefe;
    EXPECT_EQ(A.Blaetter, f.Blaetter) << "depth " << f.Tiefe;
  }
}

TEST(Suche, CompletesItsOwnLineWithTheOnlyBestMove) {
  for (std::int32_t Tiefe : {2, 3}) {
    TSpiel Spiel(0, 0, Tiefe);
    // Equal moves are chosen between by chance, so twenty seeds show that the winning move has no
    // equal to lose against.
    for (std::uint64_t Saat = 0; Saat < 20; ++Saat) {
      RandSeed(Saat);
      const TAnalyse A = Analysiere(Spiel, DreiInEinerReihe());
      EXPECT_EQ(A.Wert, 48993);
      EXPECT_EQ(A.Zug, (TZug{3, 0})) << "depth " << Tiefe << ", seed " << Saat;
      for (int s = 0; s < Saeulen; ++s) {
        if (s == 12) continue;
        EXPECT_LT(A.Zugwerte[s], 48993) << "column " << s;
      }
    }
    // The winning move ends the game and gets no replies, so only the other 15 moves are followed
    // by 16 each: 240 leaves at depth 2. The position it leads to still counts among the 16
    // visited at ply 1.
    if (Tiefe == 2) {
      EXPECT_EQ(Analysiere(Spiel, DreiInEinerReihe()).Blaetter, 240U);
      EXPECT_EQ(Analysiere(Spiel, DreiInEinerReihe()).Besucht, 1U + 16U + 240U);
    }
  }
}

TEST(Suche, ComputerZugSearchesTheGamesOwnBoardWithoutChangingIt) {
  TSpiel Spiel(Computer, Computer, 2);
  Spiel.Brett = DreiInEinerReihe();
  std::int32_t Wert = 0;
  TZug Zug = KeinZug;
  Spiel.ComputerZug(Wert, Zug);
  EXPECT_EQ(Wert, 48993);
  EXPECT_EQ(Zug, (TZug{3, 0}));
  EXPECT_EQ(Spiel.Brett, DreiInEinerReihe());
}

TEST(Suche, TakesTheOnlyColumnWithRoom) {
  TSpiel Spiel(0, 0, 3);
  TBrett B = AusText(VollesRemis, 2);
  // Level 3 is the top of the column, so emptying it leaves no ball hanging in the air and (2, 3)
  // as the only legal move.
  B.Zelle(2, 3, 3) = Leer;
  TZug Zug = KeinZug;
  const std::int32_t Wert = Spiel.Suche(0, B, Zug);
  EXPECT_EQ(Zug, (TZug{2, 3}));
  // The game is over after this one move, so the search evaluates there although its depth is 3.
  // The sign flips because the value then belongs to the opponent, who would be next to move.
  EXPECT_EQ(Wert, -Spiel.Bewertung(Spiel.Ziehe(B, Zug)));
}

TEST(Suche, EvaluatesWithoutSearchingAtFullDepthOrWhenOver) {
  struct Fall {
    const char* Name;
    std::int32_t Tiefe;
    TBrett B;
  };
  // The search depth is 2 in each case, so Tiefe 2 is at the limit and 3 past it. The first two
  // positions hold an immediate win that one more ply would find; the last two are over already at
  // ply 0.
  const Fall Faelle[] = {
      {"at full depth", 2, DreiInEinerReihe()},
      {"beyond full depth", 3, DreiInEinerReihe()},
      {"line of four", 0, Stellung({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, {}, 2)},
      {"full board", 0, AusText(VollesRemis, 1)},
  };
  for (const Fall& f : Faelle) {
    TSpiel Spiel(0, 0, 2);
    RandSeed(3);
    // No column is called (7, 7), so finding it unchanged afterwards proves that the search wrote
    // no move.
    TZug Zug{7, 7};
    EXPECT_EQ(Spiel.Suche(f.Tiefe, f.B, Zug), Spiel.Bewertung(f.B)) << f.Name;
    EXPECT_EQ(Zug, (TZug{7, 7})) << f.Name;
    EXPECT_EQ(Zufallsgenerator(), TZufall(3)) << f.Name << ": drew a number";
  }
}

// Of the four corners, worth 6 each, every later one replaces the earlier with chance one
// half: (3,3) 1/2, (3,0) 1/4, (0,3) and (0,0) 1/8 each.
TEST(Suche, TieBreakFavoursLaterEqualMovesByHalves) {
  TSpiel Spiel(0, 0, 2);
  RandSeed(20240601);
  constexpr int Runden = 8000;
  std::array<int, 16> Gewaehlt{};
  for (int r = 0; r < Runden; ++r) {
    TZug Zug = KeinZug;
    Spiel.Suche(0, Spiel.Brett, Zug);
    ++Gewaehlt[SaeuleVon(Zug)];
  }
  const std::pair<int, double> Erwartet[] = {{15, 0.5}, {12, 0.25}, {3, 0.125}, {0, 0.125}};
  double ChiQuadrat = 0;
  int Summe = 0;
  for (const auto& [Saeule, p] : Erwartet) {
    // The expected counts are 4000, 2000, 1000 and 1000. A corner 15 chosen 4100 times would add
    // 100 * 100 / 4000 = 2.5 to the sum.
    const double e = Runden * p;
    ChiQuadrat += (Gewaehlt[Saeule] - e) * (Gewaehlt[Saeule] - e) / e;
    // The chi-square looks at the four corners only; this total is what reveals a move into some
    // other column.
    Summe += Gewaehlt[Saeule];
  }
  EXPECT_EQ(Summe, Runden) << "a column other than a corner was chosen";
  EXPECT_LT(ChiQuadrat, 16.27) << "3 degrees of freedom, p = 0.001";
}

// A search given its own generator draws from it exactly what it would draw from the shared
// one, and leaves the shared one alone.
TEST(Suche, DrawsFromTheGeneratorItIsGiven) {
  const TBrett B{.Feld = {}, .AmZug = Spieler1};
  RandSeed(11);
  const TAnalyse Geteilt = Durchsuche(B, 4);
  const TZufall Danach = Zufallsgenerator();

  // The shared generator gets a different seed, so that a draw from it by mistake would change its
  // state and show in the last check.
  RandSeed(99);
  TZufall Eigener(11);
  const TAnalyse A = Durchsuche(B, 4, Eigener);
  EXPECT_EQ(A.Zug, Geteilt.Zug);
  EXPECT_EQ(Eigener, Danach);
  EXPECT_EQ(Zufallsgenerator(), TZufall(99));
}
