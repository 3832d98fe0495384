// SPDX-License-Identifier: GPL-3.0-or-later
// The tasks of a solve's root: one a move, taken by the threads in turn. A thread that finds
// none left joins a test that another runs for its task (see loeser_teilung.h); for the
// position's value alone it joins one before it takes a task of its own, so that the threads
// test one move after another, all of them together. A test of a move expected to win, whose
// every reply must fail, is joined before any other task is taken. And what the moves' proven
// bounds say together of the position.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/bitbrett.h"
#include "game/loeser.h"
#include "game/loeser_suche.h"
#include "game/loeser_teilung.h"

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
  // With more than one thread, under the lock of the tests: the thread working on the task,
  // -1 for none, and the test it runs now.
  int Besitzer = -1;
  TKnoten* Laufend = nullptr;
  bool Vorab = false;  // its first test is shared by all threads before they take other tasks
  std::uint64_t Blickknoten = 0;  // for a look: the nodes it may search
};

struct TPhase {
  std::vector<TAufgabe*> Reihe;  // in the order to take them
  // A thread joins a test running before it takes a task of its own. Not where each move's
  // value is wanted: a move lost at once would wait behind every costly test before it.
  bool Gemeinsam = false;
};

// What the work on a task asks: a test of the position after the task's move, by the thread
// alone or shared with those that join it.
struct TFrage {
  TLoesersuche& Sucher;
  TAufgabe& Aufgabe;
  const TStopp& Stopp;
  TTeilung* Teilung = nullptr;  // none on one thread
  int Faden = 0;

  // The bound of Kind's score on the side of the window (alpha, alpha + 1) it falls to; none
  // once the solve is stopped. Alle: the move is expected to pass the test, so that each
  // reply must fail.
  std::optional<int> Wert(const TBitbrett& Kind, int alpha, bool Alle = false) const;
};

using TArbeit = void (*)(const TFrage&, const TBitbrett&, TAufgabe&);

// Runs Arbeit on the phase's tasks with one thread per searcher, the calling one included.
void Verteile(TPhase& Ph, TArbeit Arbeit, std::vector<TLoesersuche>& Sucher,
              TLoesertabelle& Tabelle, const TBitbrett& P, const TStopp& Gesamt);

// The position's value and best move from the moves' values.
void Fasse(TLoesung& L, const std::vector<TAufgabe>& Aufgaben, int Baelle);

}  // namespace loeserwurzel
