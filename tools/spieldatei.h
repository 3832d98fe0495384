// SPDX-License-Identifier: GPL-3.0-or-later
// A saved game looked at move by move: for each move the value of the column played and of
// the best one at the search's depth, and a mark where the player gave away more than
// Fehlermarge.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "game/analyse.h"
#include "game/regeln.h"
#include "game/verlauf.h"

// A move is marked when it is worse than the best by more than the opponent gains from a
// line of three of their own.
inline constexpr std::int32_t Fehlermarge = Gewichte[4];

// How the end of the game is told, in words and in JSON.
struct TSpielende {
  const char* Wort;     // "won", "draw", "unfinished"
  std::uint8_t Sieger;  // 0 unless won
};
TSpielende Ende(const TBrett& B);
// The last line of the text, or the end of the JSON object after its list of moves.
void ZeigeEnde(std::ostream& Aus, const TBrett& B, bool Json);

// The moves of the saved game in Datei ("-" for standard input), read as the game reads it:
// only a regular file, unless standard input is asked for, and at most GroesstePartiedatei
// bytes. Throws TEingabefehler with the file, the line and the fault when Datei cannot be
// read or is not such a game.
TVerlauf LiesSpieldatei(const std::string& Datei);

// One line a move, then how the game stands at its end; or all of it as one JSON object.
// Each move is written as soon as it is valued. Throws TAusgabefehler when Aus fails.
void ZeigeSpielanalyse(std::ostream& Aus, const TVerlauf& Verlauf, int Tiefe, const TSuchart& Art,
                       bool Json);
