// SPDX-License-Identifier: GPL-3.0-or-later
// Who wins a position, found the plain way: every move tried to the end of the game on
// TBrett with the rules' own functions, each position remembered once it is known. The
// yardstick for the exact solver.
#pragma once

#include <array>
#include <optional>

#include "game/brett.h"

// Scores for the player to move: Minimaxsieg - k for a win in k plies with best play,
// k - Minimaxsieg for a loss in k plies, 0 for a draw.
inline constexpr int Minimaxsieg = 100;

struct TMinimax {
  int Wert = 0;
  std::array<std::optional<int>, Saeulen> Zugwerte{};  // each move's score for its player
};

// The position must keep the gravity rule and not be over.
TMinimax Minimax(const TBrett& B);
