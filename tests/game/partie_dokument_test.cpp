// SPDX-License-Identifier: GPL-3.0-or-later
// The game's document: moves into record and position together, refused moves, take-backs
// and loaded games replayed, the end of a game, and listeners told once per change.
#include <gtest/gtest.h>

#include <ostream>

#include "game/partie.h"
#include "game/staerken.h"

namespace {

// Player 1 fills column (0, 0) while player 2 answers on (1, 0): the seventh move wins.
const std::vector<TZug> BlauGewinnt{{0, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 0}};
// Player 2 fills column (1, 0) instead, helped by a wasted move of player 1 on (3, 3).
const std::vector<TZug> RotGewinnt{{0, 0}, {1, 0}, {0, 0}, {1, 0}, {3, 3}, {1, 0}, {0, 0}, {1, 0}};

TVerlauf Aus(const std::vector<TZug>& Zuege, std::size_t n) {
  TVerlauf V;
  for (std::size_t i = 0; i < n; ++i) V.Ziehe(Zuege[i]);
  return V;
}

// What the listeners heard, one entry per change.
struct TMitschrift {
  std::vector<TPartieAenderung> Gehoert;
  explicit TMitschrift(TPartie& P) {
    P.Hoere([this](TPartieAenderung A) { Gehoert.push_back(A); });
  }
};

TEST(GameDocument, PlaysEachMoveIntoRecordAndPositionAndTellsEveryListener) {
  TPartie P;
  TMitschrift Erster(P), Zweiter(P);
  P.Neu(Mensch, Computer, 3);
  const TSpiel Regeln(Mensch, Computer, 3);
  TBrett B = Regeln.Brett;
  EXPECT_EQ(P.Spiel().Brett, B);
  for (std::size_t i = 0; i < 5; ++i) {
    const TZug Zug = BlauGewinnt[i];
    ASSERT_TRUE(P.Ziehe(Zug));
    B = Regeln.Ziehe(B, Zug);
    EXPECT_EQ(P.Spiel().Brett, B) << "after move " << i + 1;
    EXPECT_EQ(P.Verlauf(), Aus(BlauGewinnt, i + 1));
  }
  EXPECT_EQ(P.Spiel().Spielerart, (std::array<std::uint8_t, 3>{0, Mensch, Computer}));
  EXPECT_EQ(P.Spiel().Suchtiefe, 3);
  EXPECT_FALSE(P.MenschAmZug());  // red, the computer, is to move
  using enum TPartieAenderung;
  const std::vector<TPartieAenderung> Erwartet{Neu, Zug, Zug, Zug, Zug, Zug};
  EXPECT_EQ(Erster.Gehoert, Erwartet);
  EXPECT_EQ(Zweiter.Gehoert, Erwartet);
}

TEST(GameDocument, RefusesMovesTheRulesDoNotAllowAndChangesNothing) {
  struct TFall {
    const char* Name;
    std::vector<TZug> Vorher;
    TZug Zug;
  };
  const TFall Faelle[] = {
      {"no move at all", {}, KeinZug},
      {"off the board", {}, {4, 0}},
      {"a full column", {{2, 2}, {2, 2}, {2, 2}, {2, 2}}, {2, 2}},
      {"after the end", BlauGewinnt, {3, 3}},
  };
  for (const TFall& F : Faelle) {
    TPartie P;
    P.Neu(Mensch, Mensch, 2, Aus(F.Vorher, F.Vorher.size()));
    const TBrett Stellung = P.Spiel().Brett;
    TMitschrift Hoerer(P);
    EXPECT_FALSE(P.Ziehe(F.Zug)) << F.Name;
    EXPECT_EQ(P.Spiel().Brett, Stellung) << F.Name;
    EXPECT_EQ(P.Verlauf().Anzahl(), F.Vorher.size()) << F.Name;
    EXPECT_TRUE(Hoerer.Gehoert.empty()) << F.Name;
  }
}

TEST(GameDocument, TheComputerNeverMovesInAGameThatIsOver) {
  TPartie P;
  P.Neu(Computer, Computer, 2, Aus(BlauGewinnt, BlauGewinnt.size()));
  EXPECT_TRUE(P.Vorbei());
  EXPECT_EQ(P.ComputerZug(), std::nullopt);
  EXPECT_EQ(P.Verlauf().Anzahl(), BlauGewinnt.size());
}

struct TEndFall {
  const char* Name;
  const std::vector<TZug>* Zuege;
  std::size_t Gespielt;
  bool Gewonnen;
  TFeld Oben;             // a cell of the winning line, or any cell
  std::uint8_t Erwartet;  // its code after the end
  friend void PrintTo(const TEndFall& F, std::ostream* os) { *os << F.Name; }
};

class GameEnd : public ::testing::TestWithParam<TEndFall> {};

TEST_P(GameEnd, MarksTheWinningLineForTheWinnerAndLetsNobodyMove) {
  const TEndFall& F = GetParam();
  TPartie P;
  P.Neu(Mensch, Mensch, 2, Aus(*F.Zuege, F.Gespielt));
  TMitschrift Hoerer(P);
  EXPECT_EQ(P.Beende(), F.Gewonnen);
  EXPECT_EQ(P.Spiel().Brett.Zelle(F.Oben.X, F.Oben.Y, F.Oben.Z), F.Erwartet);
  EXPECT_TRUE(P.Ruht());
  EXPECT_FALSE(P.MenschAmZug());
  EXPECT_EQ(P.Anfangsarten(), (std::array<std::uint8_t, 3>{0, Mensch, Mensch}));
  EXPECT_EQ(Hoerer.Gehoert, std::vector<TPartieAenderung>{TPartieAenderung::Ende});
}

INSTANTIATE_TEST_SUITE_P(
    Ends, GameEnd,
    ::testing::Values(TEndFall{"BlueWins", &BlauGewinnt, 7, true, {0, 0, 3}, MarkeSiegBlau},
                      TEndFall{"RedWins", &RotGewinnt, 8, true, {1, 0, 3}, MarkeSiegRot},
                      TEndFall{"GivenUp", &BlauGewinnt, 5, false, {0, 0, 2}, Kugelwert[Spieler1]}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(GameDocument, ATakeBackReplaysTheGameThatNeverHadTheLaterMoves) {
  for (std::size_t n = 0; n < BlauGewinnt.size(); ++n) {
    TPartie P;
    P.Neu(Mensch, Computer, 4, Aus(BlauGewinnt, BlauGewinnt.size()));
    ASSERT_TRUE(P.Beende());
    TMitschrift Hoerer(P);
    P.NimmZurueckAuf(n);

    TPartie Nie;
    Nie.Neu(Mensch, Computer, 4, Aus(BlauGewinnt, n));
    EXPECT_EQ(P.Verlauf(), Nie.Verlauf()) << n;
    EXPECT_EQ(P.Spiel().Brett, Nie.Spiel().Brett) << n;  // the marks are gone
    EXPECT_EQ(P.Spiel().Spielerart, Nie.Spiel().Spielerart) << n;
    EXPECT_EQ(P.Spiel().Suchtiefe, 4);
    EXPECT_EQ(P.Spiel().Siegerlinie, TSiegerlinie{}) << n;
    EXPECT_EQ(Hoerer.Gehoert, std::vector<TPartieAenderung>{TPartieAenderung::Zurueck});
    // And the game goes on from there.
    EXPECT_TRUE(P.Ziehe({3, 3})) << n;
  }
}

TEST(GameDocument, AListenerThatLeavesWhileOthersAreToldHearsNoMore) {
  TPartie P;
  std::vector<int> Gehoert;
  TPartie::THoererNummer Zweiter = 0;
  P.Hoere([&](TPartieAenderung) {
    Gehoert.push_back(1);
    P.HoereNichtMehr(Zweiter);
  });
  Zweiter = P.Hoere([&](TPartieAenderung) { Gehoert.push_back(2); });
  P.Hoere([&](TPartieAenderung) { Gehoert.push_back(3); });
  P.Neu(Mensch, Mensch, 2);
  P.Ziehe({1, 1});
  EXPECT_EQ(Gehoert, (std::vector<int>{1, 3, 1, 3}));
}

// A search of no depth finds no move: a game that would need one is never made.
TEST(GameDocumentDeathTest, RefusesADepthTheEngineCannotSearch) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const std::int32_t Tiefe : {0, -47, GroessteTiefe + 1}) {
    TPartie P;
    EXPECT_DEATH(P.Neu(Computer, Computer, Tiefe), "Suchtiefe") << Tiefe;
  }
}

}  // namespace
