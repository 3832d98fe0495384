// SPDX-License-Identifier: GPL-3.0-or-later
// What turmelo-analyse --solve prints: the exact solver's value of a position and of each
// move, or of each move of a saved game, as lines of text or one JSON object.
#pragma once

#include <ostream>

#include "game/loeser.h"
#include "game/verlauf.h"

// The moves into the columns of B with room.
void ZeigeLoesung(std::ostream& Aus, const TBrett& B, const TLoesung& L, bool Json);

// Solves the position before each move within Budget and marks a move that threw away a
// proven win or draw. True when every value printed was proven.
bool ZeigeSpielloesung(std::ostream& Aus, const TVerlauf& Verlauf, TLoeser& Loeser, TBudget Budget,
                       bool Json);
