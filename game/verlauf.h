// SPDX-License-Identifier: GPL-3.0-or-later
// The record of a game: the columns played so far, in order. The position, the player to
// move, take-backs, saved games and the move list all come from it; a picture of the board
// is rebuilt from the record, never the other way round.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/brett.h"

// Why a move cannot be added to a record.
enum class TZugfehler { Keiner, KeineSaeule, SaeuleVoll, SpielVorbei };

class TVerlauf {
 public:
  const std::vector<TZug>& Zuege() const { return zuege_; }
  std::size_t Anzahl() const { return zuege_.size(); }
  bool Leer() const { return zuege_.empty(); }

  // The position after every move of the record, without display marks.
  const TBrett& Stellung() const { return stellung_; }
  // The position after the first n moves.
  TBrett StellungNach(std::size_t n) const;

  // Whether the column may be played next: it exists, has room, and the game is not over.
  TZugfehler Pruefe(TZug Zug) const;
  // Adds a move for which Pruefe answers Keiner.
  void Ziehe(TZug Zug);
  // Keeps only the first n moves.
  void KuerzeAuf(std::size_t n);
  void Leere() { KuerzeAuf(0); }

  // Who made move i (0-based) and the level its ball came to rest on.
  static std::uint8_t Spieler(std::size_t i) { return i % 2 == 0 ? Spieler1 : Spieler2; }
  std::int32_t Ebene(std::size_t i) const { return ebenen_.at(i); }

  friend bool operator==(const TVerlauf& A, const TVerlauf& B) { return A.zuege_ == B.zuege_; }

 private:
  std::vector<TZug> zuege_;
  std::vector<std::int32_t> ebenen_;
  TBrett stellung_ = Anfangsstellung();

  static TBrett Anfangsstellung() {
    TBrett B;
    B.AmZug = Spieler1;
    return B;
  }
};
