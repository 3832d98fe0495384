// SPDX-License-Identifier: GPL-3.0-or-later
// The strength "Meister" at the board: its move is thought out on worker threads while the
// window keeps handling events, and anything that replaces the position stops the thinking.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "game/brett.h"
#include "toolkit/timer.h"

// The solver stays behind the window's headers: only the thinking itself needs its insides.
class TLoeser;

// About what a player waits for a move.
inline constexpr std::chrono::milliseconds Meisterzeit{1000};
// How often the waiting window looks whether the move is found: a pump blocks until an
// event comes, and this timer's ticks are those events.
inline constexpr int MeisterBlick = 10;  // ms

class TMeister {
 public:
  // The timer that wakes the pumps belongs to Besitzer; it is made with the first move, after
  // the owner's own components.
  explicit TMeister(TComponent* Besitzer);
  ~TMeister();

  // The move for the player to move in B (not over), thought on workers while Pumpe handles
  // events; nothing when Aufgeben turns true after a pump, the search then cancelled.
  std::optional<TZug> Denke(const TBrett& B, const std::function<void()>& Pumpe,
                            const std::function<bool()>& Aufgeben,
                            std::chrono::milliseconds Budget = Meisterzeit);

 private:
  // Made with the first move: its table is large and kept from move to move.
  std::unique_ptr<TLoeser> loeser_;
  TComponent* besitzer_;
  TTimer* wecker_ = nullptr;
};
