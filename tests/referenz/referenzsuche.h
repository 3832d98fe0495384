// SPDX-License-Identifier: GPL-3.0-or-later
// The search exactly as the rules describe it, one census per end test and per leaf,
// built only from TSpiel's public operations: the yardstick for the fast search.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/spiel.h"

struct TReferenzsuche {
  TSpiel& Spiel;
  std::uint64_t Besucht = 0;
  std::uint64_t Blaetter = 0;
  std::array<std::optional<std::int32_t>, Saeulen> Zugwerte{};  // of the root, Tiefe 0

  std::int32_t Suche(std::int32_t Tiefe, TBrett B, TZug& Zug);
};
