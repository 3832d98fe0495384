// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/regeln.h"
#include "game/spiel.h"
#include "tests/game/stellungen.h"

namespace {

// Player 1 holds the row (k, 0, 0), player 2 three cells of the row (k, 3, 0).
TBrett Vierergruppe(std::uint8_t AmZug) {
  // Player 2's cell (2, 3, 0) stays empty, so only player 1 has a line.
  return Stellung({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, {{0, 3, 0}, {1, 3, 0}, {3, 3, 0}},
                  AmZug);
}

struct Beispiel {
  const char* Name;
  TBrett B;
  std::int32_t Wert;
};

}  // namespace

TEST(Bewertung, WorkedExamples) {
  // Values are seen from the player to move. A corner lies on 7 lines: alone it counts -7 for the
  // opponent and 2 * 7 = 14 for its owner. In "stacked corner" the vertical line holds both
  // colours and counts nothing, which leaves 2 * 6 - 3 = 9.
  const Beispiel Beispiele[] = {
      {"empty, player 1", Stellung({}, {}, 1), 0},
      {"empty, player 2", Stellung({}, {}, 2), 0},
      {"corner ball, opponent to move", Stellung({{0, 0, 0}}, {}, 2), -7},
      {"corner ball, owner to move", Stellung({{0, 0, 0}}, {}, 1), 14},
      {"border ball", Stellung({{1, 0, 0}}, {}, 2), -4},
      {"centre column ball", Stellung({{1, 1, 0}}, {}, 2), -4},
      {"stacked corner", Stellung({{0, 0, 0}}, {{0, 0, 1}}, 1), 9},
      {"line of four, loser to move", Vierergruppe(2), -48993},
      {"line of four, winner to move", Vierergruppe(1), 99516},
      {"full draw, player 1", AusText(VollesRemis, 1), 0},
      {"full draw, player 2", AusText(VollesRemis, 2), 0},
  };
  TSpiel Spiel(0, 0, 2);
  for (const Beispiel& b : Beispiele) {
    EXPECT_EQ(Spiel.Bewertung(b.B), b.Wert) << b.Name;
    EXPECT_EQ(Wertung(b.B), b.Wert) << b.Name << ", without a game object";
  }
}

TEST(Bewertung, CensusBehindTheWorkedExamples) {
  TSpiel Spiel(0, 0, 2);
  TLinienZahl Erwartet{};
  // The index is the line's balls of player 1 plus five times those of player 2: 4 is the full
  // row, 15 the three balls, 6 one of each. The counts add up to the board's 76 lines.
  Erwartet[0] = 46;
  Erwartet[1] = 13;
  Erwartet[4] = 1;
  Erwartet[5] = 10;
  Erwartet[6] = 5;
  Erwartet[15] = 1;
  EXPECT_EQ(Spiel.Linien(Vierergruppe(2)), Erwartet);

  Erwartet = {};
  Erwartet[0] = 66;
  Erwartet[1] = 6;
  Erwartet[5] = 3;
  Erwartet[6] = 1;
  EXPECT_EQ(Spiel.Linien(Stellung({{0, 0, 0}}, {{0, 0, 1}}, 1)), Erwartet);
}

TEST(Bewertung, RecordsTheLineOfFourItSees) {
  TSpiel Spiel(0, 0, 2);
  Spiel.Bewertung(Vierergruppe(2));
  const TSiegerlinie Reihe{{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}};
  EXPECT_EQ(Spiel.Siegerlinie, Reihe);
  // A board without a line does not clear Siegerlinie, so it may belong to an earlier board.
  Spiel.Bewertung(Stellung({{0, 0, 0}}, {}, 2));
  EXPECT_EQ(Spiel.Siegerlinie, Reihe);
}
