// SPDX-License-Identifier: GPL-3.0-or-later
// The exact search of one thread: negamax with alpha-beta to the end of the game over scores
// that say who wins and with which ball, the shared table, and the game's exact knowledge
// (an immediate win, a forced block, two threats, the cell under an opposing threat, lines
// that nobody can complete any more).
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <optional>

#include "game/bitbrett.h"
#include "game/loeser_tabelle.h"

// A score for the player to move: Siegwert - n when that player wins with the n-th ball of
// the game, n - Siegwert when the opponent does, 0 for a draw. Counting the balls of the
// whole game instead of those from here makes a child's score the parent's negated one.
inline constexpr int Siegwert = Felder + 1;
constexpr int SiegMit(int Ball) {
  return Siegwert - Ball;
}
// The ball of the game that ends it, for a score other than 0.
constexpr int EndballVon(int Wert) {
  return Siegwert - (Wert > 0 ? Wert : -Wert);
}
inline constexpr int Unendlich = Siegwert + 1;  // beyond every score
// A follow-up bound not found yet: above every bound.
inline constexpr int NachzugUnbekannt = Unendlich + 1;

// The moves the opponent may make after the player to move put a ball on Feld, Drohungen
// being that player's threat cells after it: a forced block, or the playable cells not under
// a threat; none where two threats cannot both be blocked. Of moves alike in their threats,
// the one that leaves fewer replies has the narrower tree to prove.
inline TBits Antworten(TBits Alle, TBits Feld, TBits Drohungen) {
  const TBits Sp = Spielbar(Alle | Feld);
  const TBits Zwang = Drohungen & Sp;
  if ((Zwang & (Zwang - 1)) != 0) return 0;
  return Zwang != 0 ? Zwang : Sp & ~Darunter(Drohungen);
}

// A move's history after it cut off the search at a position with Leer empty cells. A cut
// high in the tree saves far more than one near its leaves, so the weight doubles with every
// two empty cells, up to the most the move's rank can take, where the sum stops too.
inline std::uint32_t Historienzuwachs(std::uint32_t Historie, int Leer) {
  constexpr int Stellen = 24;
  constexpr std::uint32_t Hoechstens = (std::uint32_t{1} << Stellen) - 1;
  return std::min(Hoechstens, Historie + (std::uint32_t{1} << std::min(Leer / 2, Stellen)));
}

// When every search of a solve stops: a cancel flag, a deadline, the flag that says the
// task at hand has been finished by another thread, and the one that says the solve is done.
struct TStopp {
  const std::atomic<bool>* Abbruch = nullptr;
  std::chrono::steady_clock::time_point Frist = std::chrono::steady_clock::time_point::max();
  const std::atomic<bool>* Erledigt = nullptr;
  const std::atomic<bool>* Genug = nullptr;  // the position's value is proven, nothing more wanted
  std::uint64_t Knotengrenze = 0;            // nodes of one thread's searches, 0 for no limit

  // Whether a search that has visited Knoten nodes stops here.
  bool Erreicht(std::uint64_t Knoten) const {
    const auto Gesetzt = [](const std::atomic<bool>* f) {
      return f != nullptr && f->load(std::memory_order_relaxed);
    };
    return Gesetzt(Abbruch) || Gesetzt(Erledigt) || Gesetzt(Genug) ||
           (Knotengrenze != 0 && Knoten >= Knotengrenze) ||
           std::chrono::steady_clock::now() >= Frist;
  }
};

// The builds of the search: one for any processor, and one for x86-64 processors with
// popcnt, BMI1/2, LZCNT and AVX2 (x86-64-v3), which count and pick bits in one instruction
// each. Both visit the same nodes and give the same scores.
enum class TSuchpfad { Grund, V3 };
bool Verfuegbar(TSuchpfad Pfad);
TSuchpfad BesterSuchpfad();  // the faster one this processor runs

class TLoesersuche {
 public:
  // A path this processor cannot run falls back to TSuchpfad::Grund.
  explicit TLoesersuche(TLoesertabelle& Tabelle, TSuchpfad Pfad = BesterSuchpfad())
      : Tabelle_(Tabelle), V3_(Pfad == TSuchpfad::V3 && Verfuegbar(Pfad)) {}

  // The score of P if it lies in (alpha, beta); otherwise a bound on it on the side of the
  // window it fell to. Meaningless once Angehalten().
  int Wert(const TBitbrett& P, int alpha, int beta, const TStopp& Stopp);
  // The same within the few nodes of a short look (see Suche), none if they do not suffice or
  // the search is stopped; Angehalten() stays false.
  std::optional<int> Blick(const TBitbrett& P, int alpha, int beta, const TStopp& Stopp);
  bool Angehalten() const { return Halt_; }
  std::uint64_t Knoten() const { return Knoten_; }

  // As the search ranks the move m at P without a table entry, by what it has learnt, and
  // learns a move that cut off there; the top of a test's tree that the threads share
  // (loeser_knoten.cpp) orders and learns so too.
  std::int64_t Rang(const TBitbrett& P, TBits m, TBits MeineDrohungen) const;
  void Lerne(const TBitbrett& P, TBits m) {
    const int b = P.Baelle;
    std::uint32_t& H = Historie_[b & 1][std::countr_zero(m)];
    H = Historienzuwachs(H, Felder - b);
    if (Killer_[b][0] != m) Killer_[b] = {m, Killer_[b][0]};
  }
  // A node opened outside the search (a shared node below the root) counts as visited.
  void Zaehle() { ++Knoten_; }

 private:
  // What the parent knows of a position before its search: the empty cells that complete a
  // line of the mover's and of the opponent's, and the follow-up rule's bound (Nachzuggrenze)
  // or NachzugUnbekannt.
  struct TVorwissen {
    TBits Meine = 0;
    TBits Seine = 0;
    int Nachzug = 0;
  };
  // Vorab: the position's key if the caller has found it already.
  int Suche(const TBitbrett& P, int alpha, int beta, const TKanon* Vorab, const TVorwissen& W);
  // The same, built for x86-64-v3 in loeser_suche_v3.cpp, with every call made within it
  // inlined, so that the code it calls takes the instruction set too.
  [[gnu::flatten]] int SucheV3(const TBitbrett& P, int alpha, int beta, const TKanon* Vorab,
                               const TVorwissen& W);
  int Beginne(const TBitbrett& P, int alpha, int beta, const TStopp& Stopp, std::uint64_t Ende);
  void Pruefe();

  TLoesertabelle& Tabelle_;
  bool V3_ = false;
  TStopp Stopp_;
  bool Halt_ = false;
  std::uint64_t Knoten_ = 0;
  std::uint64_t Naechste_ = 0;  // the node count of the next look at the flags and the clock
  // A short look at a child (see Suche) ends with this node count: Halt_ is then set though
  // the search as a whole goes on. None while no look is running.
  std::uint64_t Blickende_ = UINT64_MAX;
  int Wurzelball_ = 0;  // the balls of the position Wert was asked about
  std::array<std::array<std::uint32_t, Felder>, 2> Historie_{};  // by the mover's parity
  // By the ball of the game: the last two moves that cut off the search at a position.
  std::array<std::array<TBits, 2>, Felder + 1> Killer_{};
};
