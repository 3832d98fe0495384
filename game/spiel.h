// SPDX-License-Identifier: GPL-3.0-or-later
// The game object of 3D-Turmelo: the position of the game in progress, the player kinds,
// the search depth and the last line of four the census found, with the rules and the
// computer player as its methods. No window code lives here.
#pragma once

#include <array>
#include <cstdint>

#include "game/brett.h"
#include "game/regeln.h"

// The search's results, from analyse.h, where the search below TSpiel::Suche lives.
struct TAnalyse;
struct TSuchart;

// Player kinds.
inline constexpr std::uint8_t KeinSpieler = 0;
inline constexpr std::uint8_t Mensch = 1;
inline constexpr std::uint8_t Computer = 2;

class TSpiel {
 public:
  TSpiel(std::uint8_t Art1, std::uint8_t Art2, std::int32_t Tiefe);

  TBrett Brett;
  std::array<std::uint8_t, 3> Spielerart{};  // indexed by player number 1..2
  std::int32_t Suchtiefe = 0;
  TSiegerlinie Siegerlinie{};

  bool ZugMoeglich(TBrett B, TZug Zug) const;
  // Balls in the column, but at most Oberste: a full column gives the same as three balls.
  std::int32_t Hoehe(TBrett B, TZug Zug) const;
  TBrett Ziehe(TBrett B, TZug Zug) const;

  // The census, the end test and the evaluation of the rules; each records a line of four
  // it sees in Siegerlinie (the last one in scan order wins).
  TLinienZahl Linien(TBrett B);
  bool Ende(TBrett B);
  std::int32_t Bewertung(TBrett B);

  // Negamax value of B for the player to move in it; Zug receives the chosen move.
  std::int32_t Suche(std::int32_t Tiefe, TBrett B, TZug& Zug);
  void ComputerZug(std::int32_t& Wert, TZug& Zug);

 private:
  TZensus Aufgezeichnet(const TBrett& B);
};

// Searches B as Spiel.Suche(Tiefe, B, Zug) would, with the same side effects, and tells the
// details (the callers include analyse.h for them): for tests and benchmarks.
TAnalyse Analysiere(TSpiel& Spiel, TBrett B, std::int32_t Tiefe = 0);
TAnalyse Analysiere(TSpiel& Spiel, TBrett B, std::int32_t Tiefe, const TSuchart& Art);
