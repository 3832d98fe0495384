// SPDX-License-Identifier: GPL-3.0-or-later
// Positions for the tests, written as lists of cells or as 64-character strings.
#pragma once

#include <initializer_list>
#include <string_view>

#include "game/brett.h"

TBrett Stellung(std::initializer_list<TFeld> Blau, std::initializer_list<TFeld> Rot,
                std::uint8_t AmZug);

// The text form of a position (64 characters '0', '1', '5'), which must be one, with AmZug
// to move even where the ball counts tell the other player: the rules and the search take
// any player to move, the text reader only the one of the counts.
TBrett AusText(std::string_view Text, std::uint8_t AmZug);

// A full board, 32 balls each, on which no line holds four of a kind.
inline constexpr std::string_view VollesRemis =
    "5511155555115111115551151151155551155551555111511115151551551151";
