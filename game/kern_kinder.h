// SPDX-License-Identifier: GPL-3.0-or-later
// The kernel paths' entry points, for the search's root and the paths themselves: each
// fills in the children of a node with the same values, counts and tie draws.
#pragma once

#include "game/kernpfad.h"
#include "game/stand.h"

namespace suchkern {

// Fills K with the children of S, which is not over, searched Rest >= 1 more plies.
using TKinderrechnung = void (*)(const TStand& S, int Rest, TKinder& K);
// The path's entry point, or the scalar one where this processor lacks the path.
TKinderrechnung Kinderrechnung(TKernpfad Pfad);

void KinderSkalar(const TStand& S, int Rest, TKinder& K);
void KinderAvx2(const TStand& S, int Rest, TKinder& K);
void KinderAvx512(const TStand& S, int Rest, TKinder& K);

}  // namespace suchkern
