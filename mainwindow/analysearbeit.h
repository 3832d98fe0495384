// SPDX-License-Identifier: GPL-3.0-or-later
// The work behind the window "Analyse": the value of every rod for the player to move,
// estimated first, then proven one rod after the other, the most promising first, on a
// worker thread that a new position stops at once.
#pragma once

#include <array>
#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "game/loeser.h"

// What the window knows of one rod.
struct TSaeulenwert {
  enum TArt : std::uint8_t { Offen, Schaetzung, Bewiesen, Voll };
  TArt Art = Offen;
  TLoeserwert Wert;  // proven, for the player to move, plies counted from the position
  int Schaetzwert = 0;

  friend bool operator==(const TSaeulenwert&, const TSaeulenwert&) = default;
};

// The rod's value as the window writes it, e.g. "Gewinn in 2" or "≈ +35 (Schätzung)". N
// counts the moves of the player who wins, the move into this rod included when it is the
// player to move.
std::string Werttext(const TSaeulenwert& W);

// Nothing to analyse: a line of four, a full board, or the marks of a won game's line.
bool Ausgespielt(const TBrett& B);

using TSaeulenwerte = std::array<TSaeulenwert, Saeulen>;

class TAnalysearbeit {
 public:
  TAnalysearbeit();
  ~TAnalysearbeit();

  // Stops the work on the previous position and starts on B; nothing to do if B is over.
  void Starte(const TBrett& B);
  void Stoppe();

  // What is known by now, and whether there is nothing more to find.
  TSaeulenwerte Werte() const;
  bool Fertig() const;

 private:
  void Arbeite(TBrett B);
  void Melde(int Saeule, const TSaeulenwert& W);

  TLoeser loeser_;
  std::thread arbeiter_;
  std::atomic<bool> abbruch_{false};
  mutable std::mutex mutex_;
  TSaeulenwerte werte_{};
  bool fertig_ = true;
};
