// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/verlauf.h"

#include <gtest/gtest.h>

#include "game/spiel.h"

namespace {

// Player 1 fills column (0, 0) while player 2 answers on (1, 0): the seventh move wins.
const std::vector<TZug> SiegInSaeule00{{0, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 0}};

// The moves are played without asking Pruefe first, so callers pass legal ones. Players are not
// given: they follow from the index, player 1 having the even ones.
TVerlauf Aus(const std::vector<TZug>& Zuege) {
  TVerlauf V;
  for (const TZug& Z : Zuege) V.Ziehe(Z);
  return V;
}

TEST(Verlauf, ReplaysItsMovesWithTheRulesOfTheGame) {
  const std::vector<TZug> Zuege{{2, 1}, {2, 1}, {3, 3}, {2, 1}, {0, 2}};
  const TSpiel Regeln(KeinSpieler, KeinSpieler, 2);
  TBrett B = Regeln.Brett;
  TVerlauf V;
  EXPECT_EQ(V.Stellung(), B);
  for (std::size_t i = 0; i < Zuege.size(); ++i) {
    // The level has to be read before the ball drops, since afterwards the column is one higher.
    const std::int32_t Ebene = Regeln.Hoehe(B, Zuege[i]);
    B = Regeln.Ziehe(B, Zuege[i]);
    V.Ziehe(Zuege[i]);
    EXPECT_EQ(V.Stellung(), B) << "after move " << i + 1;
    EXPECT_EQ(V.StellungNach(i + 1), B);
    EXPECT_EQ(V.Ebene(i), Ebene);
    EXPECT_EQ(TVerlauf::Spieler(i), i % 2 == 0 ? 1 : 2);
  }
  // Moves 0, 1 and 3 went into this column, onto levels 0, 1 and 2.
  EXPECT_EQ(V.Ebene(3), 2);  // the third ball in column (2, 1)
}

TEST(Verlauf, CuttingBackGivesTheGameThatNeverHadTheLaterMoves) {
  // Both ends are included: n = 0 empties the record, and n = 7 cuts nothing, so the game stays
  // won.
  for (std::size_t n = 0; n <= SiegInSaeule00.size(); ++n) {
    TVerlauf V = Aus(SiegInSaeule00);
    V.KuerzeAuf(n);
    const TVerlauf Nie = Aus({SiegInSaeule00.begin(), SiegInSaeule00.begin() + n});
    EXPECT_EQ(V, Nie) << n;
    EXPECT_EQ(V.Stellung(), Nie.Stellung()) << n;
    EXPECT_EQ(V.Anzahl(), n);
    // Short of the winning move, the record goes on from there as any game would.
    EXPECT_EQ(V.Pruefe({3, 3}),
              n < SiegInSaeule00.size() ? TZugfehler::Keiner : TZugfehler::SpielVorbei)
        << n;
  }
}

TEST(Verlauf, RefusesMovesTheRulesDoNotAllow) {
  // The players alternate, so the full column holds two balls of each and no line; the game goes
  // on and other columns stay open.
  TVerlauf Voll = Aus({{1, 2}, {1, 2}, {1, 2}, {1, 2}});
  const TVerlauf Gewonnen = Aus(SiegInSaeule00);
  struct Fall {
    const TVerlauf* V;
    TZug Zug;
    TZugfehler Erwartet;
  };
  // Column (0, 0) of the won game is full too, yet the answer is SpielVorbei: the end of the game
  // is reported ahead of a full column.
  const Fall Faelle[] = {
      {&Voll, {1, 2}, TZugfehler::SaeuleVoll},      {&Voll, {1, 3}, TZugfehler::Keiner},
      {&Voll, {4, 0}, TZugfehler::KeineSaeule},     {&Voll, {0, -1}, TZugfehler::KeineSaeule},
      {&Voll, KeinZug, TZugfehler::KeineSaeule},    {&Gewonnen, {3, 3}, TZugfehler::SpielVorbei},
      {&Gewonnen, {0, 0}, TZugfehler::SpielVorbei},
  };
  for (const Fall& F : Faelle)
    EXPECT_EQ(F.V->Pruefe(F.Zug), F.Erwartet) << F.Zug.X << " " << F.Zug.Y;
}

}  // namespace
