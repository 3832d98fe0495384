// SPDX-License-Identifier: GPL-3.0-or-later
// The game's document: the record of moves, the player kinds, the strength and the
// position, changed only through its own operations. One operation plays a move into the
// record and the position together; a take-back and a loaded game replay their moves
// through it, so the position can never drift from the record. Any number of listeners
// (the board picture, the extras, an analysis) are told after each change.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "game/spiel.h"
#include "game/verlauf.h"

// What a change did, so that a listener can follow it without rebuilding everything.
enum class TPartieAenderung {
  Neu,      // a new game; a loaded one comes with its moves already played
  Zug,      // one move added at the end of the record
  Zurueck,  // the record cut back; the game goes on from there
  Ende,     // the game is over or given up: nobody is to move, a line of four is marked
};

class TPartie {
 public:
  using THoerer = std::function<void(TPartieAenderung)>;
  using THoererNummer = std::size_t;

  // An empty board, nobody to move, the weakest strength: the game before the first game.
  TPartie();
  TPartie(const TPartie&) = delete;
  TPartie& operator=(const TPartie&) = delete;

  // Listeners are told in the order they came, after the change is complete.
  THoererNummer Hoere(THoerer Hoerer);
  void HoereNichtMehr(THoererNummer Nummer);

  // Starts a game with the moves of Anfang already played. A depth the engine cannot search
  // ends the program: no game is ever made that could not find a move.
  void Neu(std::uint8_t Art1, std::uint8_t Art2, std::int32_t Tiefe, const TVerlauf& Anfang = {});
  // Plays the move for the player to move. A move the rules do not allow (no column, a full
  // one, a game that is over) is refused and changes nothing.
  bool Ziehe(TZug Zug);
  // Keeps the first n moves, as if the later ones had never been played, with the player
  // kinds the game began with.
  void NimmZurueckAuf(std::size_t n);
  // The end test of the rules on the position; it records a line of four it finds.
  bool Vorbei();
  // The computer's move for the player to move, or nothing when the game is over.
  std::optional<TZug> ComputerZug();
  // Ends the game: the census marks a line of four, if there is one, in the position, and
  // nobody is to move any more. True when the game was won.
  bool Beende();

  // The game object: position (with the marks of a won game), player kinds, search depth
  // and the last line of four found.
  const TSpiel& Spiel() const { return spiel_; }
  const TVerlauf& Verlauf() const { return verlauf_; }
  // The player kinds the game began with; they outlast its end, so that a game taken back
  // after its end can go on.
  const std::array<std::uint8_t, 3>& Anfangsarten() const { return anfangsarten_; }
  // Nobody is to move: before the first game and after the end of each.
  bool Ruht() const;
  bool MenschAmZug() const;

 private:
  // The one place where a move enters the game: the record and the position together.
  void Setze(TZug Zug);
  // A fresh game object with the game's kinds and depth, its record replayed up to n.
  void Wiederhole(const TVerlauf& Zuege, std::size_t n);
  void Melde(TPartieAenderung Aenderung);

  TSpiel spiel_;
  TVerlauf verlauf_;
  std::array<std::uint8_t, 3> anfangsarten_{};
  std::vector<std::pair<THoererNummer, THoerer>> hoerer_;
  THoererNummer naechsterHoerer_ = 0;
};
