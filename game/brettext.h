// SPDX-License-Identifier: GPL-3.0-or-later
// The text form of a position: its 64 cell codes as the characters '0', '1' and '5' in the
// flat cell order, and the player to move, given or told by the ball counts. The reader
// refuses what no game produces, as far as exact and cheap checks tell, and says what and
// where (see LiesBrett).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/brett.h"

enum class TBrettfehler {
  Laenge,           // not Felder characters
  Zeichen,          // a character that is no cell code
  Schwebt,          // a ball above an empty cell
  Spieler,          // the player is neither "1" nor "2"
  Anzahl,           // ball counts no game reaches: blue has as many balls as red, or one more
  AmZug,            // the player given is the other one than the ball counts tell
  Anfang,           // balls, but none of player 1 on the bottom, where the first ball fell
  BeideVier,        // both players have a line of four
  VierDesAnderen,   // lines of four of the player who did not move last
  VierOhneLetzten,  // no top ball of the winner can have been the last ball (see LiesBrett)
};

struct TBrettlesefehler {
  TBrettfehler Art = TBrettfehler::Laenge;
  int Zeichen = 0;          // Laenge: the characters counted
  std::string Text;         // Zeichen: the bad character as typed; Spieler: the player's text
  int Feld = 0;             // Zeichen, Schwebt: the cell, which is also the character's place
  int Blau = 0;             // Anzahl, AmZug: the balls of player 1
  int Rot = 0;              // Anzahl, AmZug: the balls of player 2
  std::uint8_t Sieger = 0;  // VierDesAnderen, VierOhneLetzten: the player with the lines
};

struct TGelesenesBrett {
  TBrett Brett;
  std::optional<TBrettlesefehler> Fehler;  // empty when the text is a position
};

// Characters are counted as UTF-8: a lead byte with its continuation bytes is one.
//
// What every game keeps, and so the reader checks: no ball floats above an empty cell;
// player 1, who begins, has as many balls as player 2 or one more, which tells the player to
// move, and a player given must be that one; player 1's first ball lies on the bottom; and
// the game stops at the first line of four, so only the player who moved last can have
// lines of four, and their last ball, a top ball, lies on every one of them and leaves a
// ball of player 1 on the bottom. A board can
// pass these and still be out of reach of any game (a column of blue, blue, red, red alone):
// which orders of the balls a game can have is not checked.
TGelesenesBrett LiesBrett(std::string_view Text, std::optional<std::string_view> Spieler = {});
std::string Brettext(const TBrett& B);
