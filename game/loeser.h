// SPDX-License-Identifier: GPL-3.0-or-later
// The exact solver beside the computer player's designed search: who wins a position with
// best play, and in how many plies, for the position and for each move, within a time
// budget. Whatever it reports as known is proven; what the budget did not allow stays
// unknown.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>

#include "game/brett.h"
#include "game/loeser_tabelle.h"

enum class TAusgang : std::uint8_t { Unbekannt, Sieg, Remis, Niederlage };

// "win", "draw", "loss" or "unknown", as the tool and the benchmark print an outcome.
const char* Ausgangswort(TAusgang A);

// A value for one player: the outcome with best play on both sides, and the plies from the
// position to the end of the game (the fastest win, the slowest loss; for a draw the plies
// that fill the board), -1 while unknown.
struct TLoeserwert {
  TAusgang Ausgang = TAusgang::Unbekannt;
  int Halbzuege = -1;

  friend bool operator==(const TLoeserwert&, const TLoeserwert&) = default;
};

struct TLoesung {
  TLoeserwert Wert;  // of the position, for the player to move
  // Each move's value for the player who makes it, its plies counted from the position;
  // unknown for a full column.
  std::array<TLoeserwert, Saeulen> Zugwerte{};
  TZug BesterZug = KeinZug;  // the fastest win, else a draw, else the slowest loss, if known
  std::uint64_t Knoten = 0;
  double Sekunden = 0;
};

struct TLoeserEinstellung {
  int Threads = 2;
  std::size_t Tabellengroesse = StandardTabellengroesse;  // bytes
  bool MitAbstand = true;  // after the outcomes, the plies of the decided moves
  // Every move's outcome; otherwise the solve ends with the first move proven to win, and
  // the moves not searched by then stay unknown.
  bool AlleZuege = true;
  // Nodes each thread may search in one solve, 0 for no limit: for counting nodes on a
  // loaded machine, where time says little.
  std::uint64_t Knotengrenze = 0;
};

using TBudget = std::chrono::milliseconds;

class TLoeser {
 public:
  explicit TLoeser(const TLoeserEinstellung& E = {});

  // Solves a position that keeps the gravity rule and is not over. Stops when the budget is
  // spent or *Abbruch (if given) turns true, with what is proven by then. The table keeps
  // what it learnt for the next call.
  TLoesung Loese(const TBrett& B, TBudget Budget, const std::atomic<bool>* Abbruch = nullptr);

  TLoesertabelle& Tabelle() { return Tabelle_; }
  const TLoeserEinstellung& Einstellung() const { return Einstellung_; }

 private:
  TLoeserEinstellung Einstellung_;
  TLoesertabelle Tabelle_;
};

// With a fresh solver of the default settings.
TLoesung Loese(const TBrett& B, TBudget Budget, const std::atomic<bool>* Abbruch = nullptr);
