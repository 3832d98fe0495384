// SPDX-License-Identifier: GPL-3.0-or-later
// The positions the benchmark and its check search: the opening, and the positions after
// 10, 16 and 24 moves of games between two computer players.
#pragma once

#include <array>
#include <string_view>

#include "game/brett.h"
#include "game/brettext.h"

struct TBenchstellung {
  const char* Name;
  std::string_view Text;  // the text form; player 1 is to move in each
};

inline constexpr std::array<TBenchstellung, 4> Benchstellungen{{
    {"leer", "0000000000000000000000000000000000000000000000000000000000000000"},
    {"zug10", "5000000000001100000050000000000050005100000010001000000000005000"},
    {"zug16", "1500100000005000510051001500100000005000000000005500000000001100"},
    {"zug24", "5100000000001115000051000000000055515150150010001500150000005100"},
}};

inline TBrett Brett(const TBenchstellung& S) {
  return LiesBrett(S.Text).Brett;
}
