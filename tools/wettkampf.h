// SPDX-License-Identifier: GPL-3.0-or-later
// turmelo-analyse --match: the games of a match, one line each, and the tally of side A.
#pragma once

#include <ostream>

#include "game/loeser.h"
#include "game/wettkampf.h"
#include "tools/befehlszeile.h"

// Prints "seed S", a line "game N P1 P2 winner 1|2|draw plies K moves XY ..." for each game
// (P1 and P2 the names of the players 1 and 2), and "result A W D L" last.
void ZeigeWettkampf(std::ostream& Aus, const TAuftrag& A, std::uint64_t Saat,
                    const TWettkampfart& Art);
