// SPDX-License-Identifier: GPL-3.0-or-later
// What turmelo-analyse prints: one fact a line, or one JSON object with the same facts.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

#include "game/analyse.h"
#include "game/brett.h"
#include "game/zufall.h"

// Output that could not be written, such as to a full disk: a lost result is no success.
struct TAusgabefehler {
  int Fehlernummer = 0;  // the system's error number, 0 where none is known
};
// Sends what was written to Aus on its way and throws TAusgabefehler if any of it failed.
void Abgeschickt(std::ostream& Aus);

// The generator is shown as it is after the search, so that two builds can be compared.
void ZeigeSuche(std::ostream& Aus, const TAnalyse& A, const TZufall& Zufall, double Millisekunden,
                bool Json);

struct TZensusbericht {
  TLinienZahl Anzahl{};
  std::int32_t Wert = 0;
  bool Ende = false;
  std::optional<TSiegerlinie> Linie;
};
void ZeigeZensus(std::ostream& Aus, const TZensusbericht& Z, bool Json);

struct TPartie {
  std::uint64_t Saat = 0;    // the seed the game was played with, to play it again
  std::vector<TFeld> Zuege;  // the cell each ball landed in
  int Sieger = 0;            // 0 for a draw
  std::optional<TSiegerlinie> Linie;
};
void ZeigePartie(std::ostream& Aus, const TPartie& P, bool Json);
