// SPDX-License-Identifier: GPL-3.0-or-later
// A match between two computer players: a designed strength (its search depth) or the
// Meister, games from seeded openings with each side playing both colours in turn, and the
// tally of one side's wins, draws and losses.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "game/analyse.h"
#include "game/brett.h"
#include "game/loeser.h"

// A player of a match: Tiefe plies of the designed search, or the Meister when Tiefe is 0.
struct TWettkaempfer {
  std::int32_t Tiefe = 0;
  bool IstMeister() const { return Tiefe == 0; }
};
inline constexpr TWettkaempfer Meister{};

// The balls each game starts with, drawn from the game's seed so that games differ also
// where both searches would choose alike; each opening is played twice, once with either
// side moving first.
inline constexpr int Eroeffnungszuege = 2;

struct TWettkampfart {
  std::chrono::milliseconds Bedenkzeit{1000};  // the Meister's budget for each move
  TLoeserEinstellung Loeser;
  TSuchart Suche;
};

struct TWettkampfpartie {
  int Nummer = 0;           // from 1
  bool AFaengtAn = true;    // side A plays player 1
  std::vector<TZug> Zuege;  // the opening included
  int Sieger = 0;           // 0 for a draw, else player 1 or 2
  int FuerA = 0;            // 1 A won, 0 a draw, -1 A lost
};

struct TWettkampfstand {
  int Siege = 0, Remis = 0, Niederlagen = 0;  // of side A
};

// Plays Partien games of A against B: game n (from 0) starts with the opening drawn from
// Saat and n / 2, and A moves first in the even ones. Each game is passed to Fertig as soon
// as it ends.
TWettkampfstand Wettkampf(TWettkaempfer A, TWettkaempfer B, int Partien, std::uint64_t Saat,
                          const TWettkampfart& Art,
                          const std::function<void(const TWettkampfpartie&)>& Fertig);
