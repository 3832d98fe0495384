// SPDX-License-Identifier: GPL-3.0-or-later
// The strongest player's move: the proven best where the solver finishes (the fastest win,
// else a draw, else the slowest loss, as the plain minimax finds them), the fallback's
// tactics where it does not, and a legal move however short the time.
#include "game/loeser_meister.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "game/brettext.h"
#include "game/regeln.h"
#include "tests/game/minimax.h"
#include "tests/game/stellungen.h"

namespace {

constexpr std::size_t Testtabelle = std::size_t{4} << 20;

TEST(LoeserMeister, PlaysTheProvenBestMove) {
  const struct {
    const char* Text;
    std::uint8_t AmZug;
  } Stellungen[] = {
      {"1151155155115515500015110000115115551151115151151155551551505500", Spieler1},  // lost
      {"1551111555515110111511511151551555155115500015151500550015515151", Spieler1},  // won
      {"1151115155151100500050005115151511155155515155515515151111155000", Spieler2},
      {"5511155055105110115551151151155551105550555111511115151051551151", Spieler1},
      // Drawn, with two moves that lose: the fallback chooses among the three that draw.
      {"5511155555115111115551101151155550005500550011511100151551551151", Spieler1},
  };
  for (const auto& S : Stellungen) {
    const TBrett B = AusText(S.Text, S.AmZug);
    SCOPED_TRACE(S.Text);
    TLoeser Loeser({.Tabellengroesse = Testtabelle});
    const TZug Zug = MeisterZug(Loeser, B, TBudget(std::chrono::hours(1)));
    ASSERT_TRUE(AufDemBrett(Zug));
    const TMinimax M = Minimax(B);
    EXPECT_EQ(M.Zugwerte[SaeuleVon(Zug)], M.Wert);
  }
}

// Positions the fallback must get right at any depth: blue to move in each.
TEST(LoeserMeister, FallbackTakesTheWinBlocksAndKeepsOutFromUnderThreats) {
  const struct {
    const char* Name;
    TBrett Brett;
    TZug Gut;       // the move to play, or KeinZug
    TZug Schlecht;  // a move not to play, or KeinZug
  } Faelle[] = {
      {"win at once",
       Stellung({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {{0, 1, 0}, {1, 1, 0}, {3, 3, 0}}, Spieler1),
       {3, 0},
       KeinZug},
      {"block",
       Stellung({{0, 1, 0}, {1, 1, 0}, {3, 3, 0}}, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, Spieler1),
       {3, 0},
       KeinZug},
      {"not under a threat",
       Stellung({{0, 0, 0}, {2, 0, 0}, {3, 3, 0}, {3, 2, 0}},
                {{1, 0, 0}, {0, 0, 1}, {1, 0, 1}, {2, 0, 1}}, Spieler1),
       KeinZug,
       {3, 0}},
  };
  for (const auto& F : Faelle) {
    SCOPED_TRACE(F.Name);
    TLoesertabelle Tabelle(Testtabelle);
    const TRueckfall R = Rueckfallzug(Tabelle, F.Brett, TBudget(20));
    ASSERT_TRUE(AufDemBrett(R.Zug));
    if (AufDemBrett(F.Gut)) {
      EXPECT_EQ(R.Zug, F.Gut);
    }
    if (AufDemBrett(F.Schlecht)) {
      EXPECT_NE(R.Zug, F.Schlecht);
    }
  }
}

// The moves the solver proved lost stay out, even a win at once that is not among the others.
TEST(LoeserMeister, FallbackKeepsToTheColumnsAllowed) {
  const TBrett B =
      Stellung({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {{0, 1, 0}, {1, 1, 0}, {3, 3, 0}}, Spieler1);
  for (const int Saeule : {Saeulennummer(2, 2), Saeulennummer(1, 0)}) {
    TLoesertabelle Tabelle(Testtabelle);
    const TRueckfall R =
        Rueckfallzug(Tabelle, B, TBudget(20), nullptr, static_cast<std::uint16_t>(1U << Saeule));
    EXPECT_EQ(SaeuleVon(R.Zug), Saeule);
  }
}

// Without the time to solve the opening, or cancelled, the player still moves.
TEST(LoeserMeister, MovesWithoutTimeOrWhenCancelled) {
  const TBrett Eroeffnung = AusText(std::string(Felder, '0'), Spieler1);
  TLoeser Loeser({.Tabellengroesse = Testtabelle});
  EXPECT_TRUE(AufDemBrett(MeisterZug(Loeser, Eroeffnung, TBudget(0))));
  std::atomic<bool> Abbruch{true};
  EXPECT_TRUE(
      AufDemBrett(MeisterZug(Loeser, Eroeffnung, TBudget(std::chrono::hours(1)), &Abbruch)));
}

}  // namespace
