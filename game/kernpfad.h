// The code paths of the search kernel: the same results from plain loops or from the
// vector units of the processor, chosen at run time from what the processor offers.
#pragma once

#include <array>

#include "game/stand.h"

enum class TKernpfad { Skalar, Avx2, Avx512 };
inline constexpr std::array<TKernpfad, 3> AlleKernpfade{TKernpfad::Skalar, TKernpfad::Avx2,
                                                        TKernpfad::Avx512};

const char* Name(TKernpfad Pfad);  // "scalar", "avx2", "avx512"
bool Verfuegbar(TKernpfad Pfad);
// The widest path this processor runs.
TKernpfad BesterKernpfad();

namespace suchkern {

// Fills K with the children of S, which is not over, searched Rest >= 1 more plies.
using TKinderrechnung = void (*)(const TStand& S, int Rest, TKinder& K);
TKinderrechnung Kinderrechnung(TKernpfad Pfad);

void KinderSkalar(const TStand& S, int Rest, TKinder& K);
void KinderAvx2(const TStand& S, int Rest, TKinder& K);
void KinderAvx512(const TStand& S, int Rest, TKinder& K);

}  // namespace suchkern
