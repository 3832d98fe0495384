// SPDX-License-Identifier: GPL-3.0-or-later
// The search built once more for x86-64-v3, chosen at run time: the same source, so the same
// nodes and scores. Every header it shares with other files comes before the switch, so their
// own copies of shared functions stay plain; SucheV3 inlines what it calls, which then counts
// bits by popcnt and picks them by BMI.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <utility>

#include "game/loeser_paritaet.h"
#include "game/loeser_regeln.h"
#include "game/loeser_suche.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

#include <cpuid.h>

#include "game/befehlssatz.h"

namespace {
// LZCNT from the processor's own word (not every compiler's built-in test knows it): bit 5
// of ECX in the extended leaf 0x80000001.
bool HatLzcnt() {
  unsigned a = 0, b = 0, c = 0, d = 0;
  return __get_cpuid(0x80000001U, &a, &b, &c, &d) != 0 && (c & (1U << 5)) != 0;
}
}  // namespace

bool Verfuegbar(TSuchpfad Pfad) {
  if (Pfad == TSuchpfad::Grund) return true;
  __builtin_cpu_init();
  return __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("bmi") &&
         __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("avx2") && HatLzcnt();
}

TURMELO_BEFEHLSSATZ_AN("popcnt,bmi,bmi2,lzcnt,avx2")
#define TURMELO_LOESERSUCHE_V3
#define Suche SucheV3
#include "game/loeser_suche.cpp"
#undef Suche
TURMELO_BEFEHLSSATZ_AUS

#else

bool Verfuegbar(TSuchpfad Pfad) {
  return Pfad == TSuchpfad::Grund;
}

// Never called: only a processor with the x86-64-v3 instructions takes this path.
int TLoesersuche::SucheV3(const TBitbrett& P, int alpha, int beta, const TKanon* Vorab,
                          const TVorwissen& W) {
  return Suche(P, alpha, beta, Vorab, W);
}

#endif

// TURMELO_SUCHPFAD=grund in the environment keeps the plain build, to compare the two.
TSuchpfad BesterSuchpfad() {
  static const TSuchpfad Bester = [] {
    const char* Wahl = std::getenv("TURMELO_SUCHPFAD");
    if (Wahl != nullptr && std::string_view(Wahl) == "grund") return TSuchpfad::Grund;
    return Verfuegbar(TSuchpfad::V3) ? TSuchpfad::V3 : TSuchpfad::Grund;
  }();
  return Bester;
}
