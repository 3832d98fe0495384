// SPDX-License-Identifier: GPL-3.0-or-later
// The check behind the benchmark's figures: at depths too deep for the unit tests, every
// kernel path on one and two threads against the literal search of the rules.
#pragma once

#include <ostream>

// Compares at depths Von..Bis on every benchmark position; reports each comparison on Aus
// and returns whether all agreed.
bool PruefeTief(int Von, int Bis, std::ostream& Aus);
