// SPDX-License-Identifier: GPL-3.0-or-later
// Random positions for the solver's tests: reached by random moves that complete no line.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "game/brett.h"
#include "game/regeln.h"

// Whether the player to move can complete a line at once.
inline bool KannSofortGewinnen(const TBrett& B) {
  for (int Saeule = 0; Saeule < Saeulen; ++Saeule)
    if (HatPlatz(B, Saeule) && Vorbei(Fallen(B, Saeule))) return true;
  return false;
}

// A position of the given number of balls, player 1 having begun. Vorsichtig: neither player
// leaves the other a win at once either, so that the position is still open.
inline TBrett Zufallsstellung(std::mt19937& Zufall, int Anzahl, bool Vorsichtig = false) {
  for (;;) {
    TBrett B;
    B.AmZug = Spieler1;
    int n = 0;
    for (; n < Anzahl; ++n) {
      std::vector<TBrett> Weiter;
      for (int Saeule = 0; Saeule < Saeulen; ++Saeule)
        if (HatPlatz(B, Saeule) && !Vorbei(Fallen(B, Saeule)) &&
            !(Vorsichtig && KannSofortGewinnen(Fallen(B, Saeule))))
          Weiter.push_back(Fallen(B, Saeule));
      if (Weiter.empty()) break;
      B = Weiter[std::uniform_int_distribution<std::size_t>(0, Weiter.size() - 1)(Zufall)];
    }
    if (n == Anzahl) return B;
  }
}

// A random game that completes no line, to the end; Pruefe sees every position. Columns in
// Spaeter get balls only once no other column takes one, so that they stay empty long.
template <typename F>
void Zufallspartie(std::mt19937& Zufall, std::uint32_t Spaeter, F&& Pruefe) {
  TBrett B;
  B.AmZug = Spieler1;
  for (int n = 0; n < Felder; ++n) {
    Pruefe(B, n);
    std::vector<TBrett> Weiter, Zurueck;
    for (int Saeule = 0; Saeule < Saeulen; ++Saeule)
      if (HatPlatz(B, Saeule) && !Vorbei(Fallen(B, Saeule)))
        ((Spaeter >> Saeule & 1) != 0 ? Zurueck : Weiter).push_back(Fallen(B, Saeule));
    if (Weiter.empty()) Weiter.swap(Zurueck);
    if (Weiter.empty()) break;
    B = Weiter[std::uniform_int_distribution<std::size_t>(0, Weiter.size() - 1)(Zufall)];
  }
}
