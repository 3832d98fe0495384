// SPDX-License-Identifier: GPL-3.0-or-later
// The rules as functions of a position: how full a column is, dropping a ball, the census
// of the 76 lines with its line of four, the end test and the evaluation. They change
// nothing but their result; TSpiel's methods wrap them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/brett.h"

// Balls at the bottom of the column, 0..Seite; any non-empty code counts as a ball.
int Fuellung(const TBrett& B, int Saeule);
inline bool HatPlatz(const TBrett& B, int Saeule) {
  return Fuellung(B, Saeule) < Seite;
}
// The position after the player to move dropped a ball into a column with room.
TBrett Fallen(const TBrett& B, int Saeule);

struct TZensus {
  TLinienZahl Anzahl{};
  // The last line of four in scan order, if the position holds one.
  std::optional<TSiegerlinie> Viererlinie;

  bool HatVier(std::uint8_t Spieler) const { return Anzahl[VierSumme(Spieler)] > 0; }
};
TZensus Zensus(const TBrett& B);

bool Voll(const TBrett& B);
// A line of four or a full board.
bool Vorbei(const TZensus& Z, const TBrett& B);
bool Vorbei(const TBrett& B);

// Weights of the evaluation, in the order: one opponent ball, one own ball, two opponent
// balls, two own, three opponent, three own, four opponent, four own.
inline constexpr std::array<std::int32_t, 2 * Linienlaenge> Gewichte{1,   2,    50,    150,
                                                                     500, 1000, 50000, 100000};

// What one line of sum s adds to the score of the player whose balls have code Eigen: the
// evaluation is the sum of this over the 76 lines.
constexpr std::int32_t Linienwert(int Eigen, int s) {
  const int Fremd = Kugelwert[Spieler1] + Kugelwert[Spieler2] - Eigen;
  for (int k = 1; k <= Linienlaenge; ++k) {
    if (s == k * Eigen) return Gewichte[2 * k - 1];
    if (s == k * Fremd) return -Gewichte[2 * k - 2];
  }
  return 0;
}

// Linienwert for every sum, for player 1 and player 2 (index Spieler - 1).
inline constexpr auto Linienwerte = [] {
  std::array<std::array<std::int32_t, GroessteSumme + 1>, 2> t{};
  for (int s = 0; s <= GroessteSumme; ++s) {
    t[0][s] = Linienwert(Kugelwert[Spieler1], s);
    t[1][s] = Linienwert(Kugelwert[Spieler2], s);
  }
  return t;
}();

// The score of a census for the player to move; larger is better for that player.
std::int32_t Wertung(const TLinienZahl& Anzahl, std::uint8_t AmZug);
std::int32_t Wertung(const TBrett& B);
