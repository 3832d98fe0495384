// SPDX-License-Identifier: GPL-3.0-or-later
// The hint for a human player: the move the computer would choose at a given depth, with
// the ties drawn from a generator of the caller's own, so that asking for a hint never
// changes the moves the computer makes later in the game.
#pragma once

#include "game/analyse.h"
#include "game/zufall.h"

// B must not be over; Tiefe >= 1.
TAnalyse Tippsuche(const TBrett& B, int Tiefe, TZufall& Zufall);
