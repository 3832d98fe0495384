// SPDX-License-Identifier: GPL-3.0-or-later
// Switches the instruction set of the functions defined after it, and back: the kernel paths
// for vector units compile their templates this way, so that the program as a whole still
// runs on any processor of its architecture. A file that switches includes every header it
// shares with other files before the switch, so that only its own code takes the new set.
#pragma once

#define TURMELO_PRAGMA(x) _Pragma(#x)
#if defined(__clang__)
#define TURMELO_BEFEHLSSATZ_AN(Ziel) \
  TURMELO_PRAGMA(clang attribute push(__attribute__((target(Ziel))), apply_to = function))
#define TURMELO_BEFEHLSSATZ_AUS TURMELO_PRAGMA(clang attribute pop)
#else
#define TURMELO_BEFEHLSSATZ_AN(Ziel) \
  TURMELO_PRAGMA(GCC push_options) TURMELO_PRAGMA(GCC target(Ziel))
#define TURMELO_BEFEHLSSATZ_AUS TURMELO_PRAGMA(GCC pop_options)
#endif
