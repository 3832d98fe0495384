// SPDX-License-Identifier: GPL-3.0-or-later
// A move for the strongest player: the solver's proven best move when it finishes within the
// budget, else the move of a fallback search, an iterative-deepening alpha-beta with the
// solver's table and an evaluation by open lines and threat cells and who will get them
// (game/rueckfall_bewertung.h).
#pragma once

#include <atomic>
#include <cstdint>

#include "game/brett.h"
#include "game/loeser.h"

// Scores of the fallback beyond this one say the game is decided within its search: this
// plus or minus the solver's score, which prefers the faster win and the slower loss.
inline constexpr int RueckfallEntschieden = 30000;

struct TRueckfall {
  TZug Zug = KeinZug;  // the best move of the deepest finished search
  int Tiefe = 0;       // its depth in plies
  int Wert = 0;        // its score for the player to move
  std::uint64_t Knoten = 0;

  bool Entschieden() const { return Wert >= RueckfallEntschieden || Wert <= -RueckfallEntschieden; }
};

inline constexpr std::uint16_t AlleSaeulen = 0xFFFF;

// Searches deeper and deeper until the budget is spent or *Abbruch turns true, over the
// moves into the columns of Erlaubt (those with room; all of them if none has). The position
// keeps the gravity rule and is not over.
TRueckfall Rueckfallzug(TLoesertabelle& Tabelle, const TBrett& B, TBudget Budget,
                        const std::atomic<bool>* Abbruch = nullptr,
                        std::uint16_t Erlaubt = AlleSaeulen);

// A share of the budget for the solver, small early in the game and half from the middle
// game on; if it does not prove a win or a loss, the rest for the fallback, which leaves out
// the moves proven lost while another is not, and after a proven draw chooses among the
// drawing moves.
TZug MeisterZug(TLoeser& Loeser, const TBrett& B, TBudget Budget,
                const std::atomic<bool>* Abbruch = nullptr);
// With a fresh solver of the default settings.
TZug MeisterZug(const TBrett& B, TBudget Budget, const std::atomic<bool>* Abbruch = nullptr);
