// SPDX-License-Identifier: GPL-3.0-or-later
// Random positions for the solver's tests: reached by random moves that complete no line.
#pragma once

#include <random>
#include <vector>

#include "game/brett.h"
#include "game/regeln.h"

// A position of the given number of balls, player 1 having begun.
inline TBrett Zufallsstellung(std::mt19937& Zufall, int Anzahl) {
  for (;;) {
    TBrett B;
    B.AmZug = Spieler1;
    int n = 0;
    for (; n < Anzahl; ++n) {
      std::vector<TBrett> Weiter;
      for (int Saeule = 0; Saeule < Saeulen; ++Saeule)
        if (HatPlatz(B, Saeule) && !Vorbei(Fallen(B, Saeule))) Weiter.push_back(Fallen(B, Saeule));
      if (Weiter.empty()) break;
      B = Weiter[std::uniform_int_distribution<std::size_t>(0, Weiter.size() - 1)(Zufall)];
    }
    if (n == Anzahl) return B;
  }
}
