// SPDX-License-Identifier: GPL-3.0-or-later
// A position typed on the command line as BOARD and an optional PLAYER, and what is wrong
// with it in words.
#pragma once

#include <optional>
#include <string>

#include "game/brett.h"
#include "tools/eingabefehler.h"

// Checks the codes, the gravity rule, the ball counts and who is to move; throws
// TEingabefehler.
TBrett LiesStellung(const std::string& Brett, const std::optional<std::string>& Spieler);
