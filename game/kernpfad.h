// SPDX-License-Identifier: GPL-3.0-or-later
// The code paths of the search kernel: the same results from plain loops or from the
// vector units of the processor, chosen at run time from what the processor offers. What
// callers choose from; the kernels' own entry points are in kern_kinder.h.
#pragma once

#include <array>

enum class TKernpfad { Skalar, Avx2, Avx512 };
inline constexpr std::array<TKernpfad, 3> AlleKernpfade{TKernpfad::Skalar, TKernpfad::Avx2,
                                                        TKernpfad::Avx512};

const char* Name(TKernpfad Pfad);  // "scalar", "avx2", "avx512"
bool Verfuegbar(TKernpfad Pfad);
// The widest path this processor runs.
TKernpfad BesterKernpfad();
