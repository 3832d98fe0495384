// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's strengths: one row each, from which the menu "Spielstärke" is built, the
// hint takes its depth and the analysis tool prints its help. A new strength is a new row.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The depths the engine searches: a search needs at least one ply to find a move, and
// beyond the deepest the time of a move is no longer what a player waits.
inline constexpr std::int32_t KleinsteTiefe = 1;
inline constexpr std::int32_t GroessteTiefe = 7;

constexpr bool TiefeErlaubt(std::int32_t Tiefe) {
  return Tiefe >= KleinsteTiefe && Tiefe <= GroessteTiefe;
}

struct TStaerke {
  std::string_view Name;      // the menu entry's component name
  std::string_view Caption;   // what the menu shows
  std::int32_t Tiefe;         // plies the computer searches
  bool NurMitExtras = false;  // offered only when the game runs with its extras
  // Plays the solver's proven best move, else its own deepening search, within a time
  // budget a move; Tiefe is then only the depth the game object is made with.
  bool Meister = false;
};

inline constexpr std::array<TStaerke, 5> Staerken{{
    {"MI_staerke1", "schwach", 2},
    {"mi_staerke2", "mittel", 3},
    {"MI_staerke3", "stark", 4},
    {"MI_staerke4", "sehr stark", 5},
    {"MI_staerke5", "Meister", GroessteTiefe, true, true},
}};

// The strength a game starts with until another is chosen.
inline constexpr const TStaerke& VorgabeStaerke = Staerken.front();

// The depth of the strongest computer of the fixed-depth search.
inline constexpr std::int32_t TiefsteSuche = [] {
  std::int32_t Tiefste = 0;
  for (const TStaerke& S : Staerken)
    if (!S.Meister && S.Tiefe > Tiefste) Tiefste = S.Tiefe;
  return Tiefste;
}();

// The hint looks one ply deeper than that.
inline constexpr std::int32_t Tipptiefe = TiefsteSuche + 1;

static_assert([] {
  for (const TStaerke& S : Staerken)
    if (!TiefeErlaubt(S.Tiefe)) return false;
  return TiefeErlaubt(Tipptiefe);
}());

// The row of a menu entry's name, if it names a strength.
constexpr std::optional<TStaerke> StaerkeNamens(std::string_view Name) {
  for (const TStaerke& S : Staerken)
    if (S.Name == Name) return S;
  return {};
}
