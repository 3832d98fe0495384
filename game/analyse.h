// A search that also reports what it did, for tools and benchmarks: the value of every
// move at the root and how many positions were visited and evaluated. It chooses its move
// exactly like TSpiel::Suche and draws the same numbers from the shared generator.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/spiel.h"

struct TAnalyse {
  std::int32_t Wert = 0;
  TZug Zug = KeinZug;  // stays KeinZug when the position is evaluated rather than searched
  // The negated value of the child after each column, index x*4 + y; empty for a full
  // column or when the position was not searched.
  std::array<std::optional<std::int32_t>, 16> Zugwerte{};
  std::uint64_t Besucht = 0;   // positions visited, the root included
  std::uint64_t Blaetter = 0;  // positions evaluated at full depth
};

// Searches B as Spiel.Suche(Tiefe, B, Zug) would, with the same side effects.
TAnalyse Analysiere(TSpiel& Spiel, TBrett B, std::int32_t Tiefe = 0);
