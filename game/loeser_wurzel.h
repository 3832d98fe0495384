// SPDX-License-Identifier: GPL-3.0-or-later
// The tasks of a solve's root: one a move, taken by the threads in turn; a thread that finds
// none left joins one still running, in an order of its own, until either finishes it. And
// what the moves' proven bounds say together of the position.
#pragma once

#include <atomic>
#include <vector>

#include "game/bitbrett.h"
#include "game/loeser.h"
#include "game/loeser_suche.h"

// Only the solver's own files see these.
namespace loeserwurzel {

// One move of the root and what is proven about its score for the player making it.
struct TAufgabe {
  TBits Feld = 0;
  int Saeule = 0;
  // Written only by the thread that finishes the task, read once all threads are done.
  int Unten = -Unendlich;
  int Oben = Unendlich;
  bool Gewinnt = false;  // for the plies: set before they are searched
  std::atomic<bool> Erledigt{false};
  std::atomic<bool>* Remis = nullptr;  // for the position's value alone: a move draws
  bool SiegZuerst = false;             // for the position's value alone: "wins?" before "draws?"
  // To set when the move settles the position, if that ends the solve.
  std::atomic<bool>* Genug = nullptr;
};

struct TPhase {
  std::vector<TAufgabe*> Reihe;  // in the order to take them
  std::atomic<int> Naechste{0};
};

using TArbeit = void (*)(TLoesersuche&, const TBitbrett&, TAufgabe&, const TStopp&);

// Runs Arbeit on the phase's tasks with one thread per searcher, the calling one included.
void Verteile(TPhase& Ph, TArbeit Arbeit, std::vector<TLoesersuche>& Sucher, const TBitbrett& P,
              const TStopp& Gesamt);

// The position's value and best move from the moves' values.
void Fasse(TLoesung& L, const std::vector<TAufgabe>& Aufgaben, int Baelle);

}  // namespace loeserwurzel
