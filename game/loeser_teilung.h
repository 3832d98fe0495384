// SPDX-License-Identifier: GPL-3.0-or-later
// The top of the tree of one test of the root ("is the child's score above alpha?"), shared by
// the threads. Its nodes are kept with what is known of each child: which threads search it,
// and its bound once found. A thread that joins a test goes down to a child nobody searches;
// where every child is taken it joins one, and below that the work splits again. Where all
// children must fail (the opponent's replies to a winning move) they split at once; where one
// child is expected to succeed, the threads search the first child together until it is found
// to fail. The first bound that settles a node stops every search below it.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "game/bitbrett.h"
#include "game/loeser_suche.h"
#include "game/loeser_tabelle.h"

namespace loeserwurzel {

struct TKnoten;

// A move of a node and what is known of the position after it.
struct TZweig {
  TBits Feld = 0;
  bool Blatt = false;  // searched as a whole by one thread's search, not split
  bool Fertig = false;
  int Wert = 0;    // once Fertig: the bound the child gives the node, in the node's view
  int Helfer = 0;  // threads in it now
  std::unique_ptr<TKnoten> Knoten;  // for a child that is split, once entered
};

struct TKnoten {
  TBitbrett P;
  int alpha = 0;           // the test: is the score of the player to move above alpha?
  bool Alle = false;       // expected to fail, so that every child must be searched
  int Tiefe = 0;           // nodes with a choice above it in the test
  bool Verzweigt = false;  // more than one child left to search when opened
  TKnoten* Eltern = nullptr;
  bool Erweitert = false;
  bool Fertig = false;
  int Wert = 0;                // once Fertig: the bound that settles the node
  int Bester = -Unendlich;     // the best bound of the children found to fail
  int Drin = 0;                // threads in this node or below it
  std::vector<TZweig> Zweige;  // in the order to search them
};

// What one thread does in the shared tops.
struct TFaden {
  TLoesersuche* Sucher = nullptr;
  // Set when a node on the thread's way has been settled by another, which makes its search
  // useless.
  std::atomic<bool> Zwecklos{false};
  TKnoten* Ort = nullptr;         // the node whose child it searches
  const TZweig* Zweig = nullptr;  // that child, while searched whole
};

// Opens a node: the bound that settles it at once by the rules, the table or a short look of
// S's at a child, or else its children in the order S would search them, those the table or a
// look shows to fail already finished.
// Children with fewer than Blattleer empty cells, or Blatttiefe nodes with a choice below the
// test's root, are searched whole.
std::optional<int> Oeffne(TKnoten& R, TLoesersuche& S, TLoesertabelle& Tabelle, int Blattleer,
                          int Blatttiefe, const TStopp& St);

class TTeilung {
 public:
  // Blattleer, Blatttiefe: see Oeffne; by default where a split pays on the solver's positions.
  TTeilung(TLoesertabelle& Tabelle, std::vector<TLoesersuche>& Sucher, int Blattleer = 12,
           int Blatttiefe = 4);

  // Starts a test of P (the child of a root move) and takes part in it: the score's bound on
  // the side of the window (alpha, alpha + 1) it fell to, none if the search was stopped.
  // Alle: expected to fail. The caller holds the lock; other threads may join until it ends.
  std::optional<int> Teste(int Faden, const TBitbrett& P, int alpha, bool Alle, const TStopp& St,
                           std::unique_lock<std::mutex>& Sperre, TKnoten*& Laufend);
  // Joins a test still running, for as long as it runs; false if the search was stopped.
  bool Hilf(int Faden, TKnoten& Test, const TStopp& St, std::unique_lock<std::mutex>& Sperre);

  std::mutex Sperre;
  std::condition_variable Wecker;  // something changed in the root's tasks or their tests

 private:
  enum class TAus { Wert, Zwecklos, Halt };
  TAus Im(TFaden& F, TKnoten& R, int& Wert, const TStopp& St, std::unique_lock<std::mutex>& L);
  int Waehle(const TKnoten& R) const;
  void Trage(const TFaden& F, TKnoten& R, TZweig& Z, int Wert);
  void Entscheide(const TFaden& F, TKnoten& R, int Wert, TBits Feld);
  bool Zwecklos(const TKnoten& R) const;

  TLoesertabelle& Tabelle_;
  int Blattleer_, Blatttiefe_;
  std::deque<TFaden> Faeden_;
  std::deque<TKnoten> Tests_;
};

}  // namespace loeserwurzel
