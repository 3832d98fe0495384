// SPDX-License-Identifier: GPL-3.0-or-later
// The search as callers see it: besides the value and the move, the value of every move at
// the root, how many positions were visited and evaluated, and which kernel path and how
// many threads to use. Every path and any number of threads give the same results and draw
// the same numbers from the generator. The game object's search, TSpiel::Suche, is built on
// this; the kernel's insides stay behind it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/brett.h"
#include "game/helfer.h"
#include "game/kernpfad.h"
#include "game/zufall.h"

struct TSuchart {
  TKernpfad Pfad = BesterKernpfad();
  int Threads = AlleKerne();
};

struct TAnalyse {
  std::int32_t Wert = 0;
  TZug Zug = KeinZug;  // stays KeinZug when the position is evaluated rather than searched
  // The negated value of the child after each column; empty for a full column or when the
  // position was not searched.
  std::array<std::optional<std::int32_t>, Saeulen> Zugwerte{};
  std::uint64_t Besucht = 0;   // positions visited, the root included
  std::uint64_t Blaetter = 0;  // positions evaluated at full depth
};

// Searches B, which is not over, Rest >= 1 plies deep, drawing its ties from Zufall or from
// the shared generator.
TAnalyse Durchsuche(const TBrett& B, int Rest, TZufall& Zufall, const TSuchart& Art = {});
TAnalyse Durchsuche(const TBrett& B, int Rest, const TSuchart& Art = {});
