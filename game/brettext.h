// The text form of a position: its 64 cell codes as the characters '0', '1' and '5' in the
// flat cell order, and the player to move, given or told by the ball counts. The reader
// checks everything a game could not have produced and says what and where.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/brett.h"

enum class TBrettfehler {
  Laenge,   // not Felder characters
  Zeichen,  // a character that is no cell code
  Schwebt,  // a ball above an empty cell
  Spieler,  // the player is neither "1" nor "2"
  Anzahl,   // ball counts no game reaches: blue has as many balls as red, or one more
};

struct TBrettlesefehler {
  TBrettfehler Art = TBrettfehler::Laenge;
  int Zeichen = 0;   // Laenge: the characters counted
  std::string Text;  // Zeichen: the bad character as typed; Spieler: the player's text
  int Feld = 0;      // Zeichen, Schwebt: the cell, which is also the character's place
  int Blau = 0;      // Anzahl: the balls of player 1
  int Rot = 0;       // Anzahl: the balls of player 2
};

struct TGelesenesBrett {
  TBrett Brett;
  std::optional<TBrettlesefehler> Fehler;  // empty when the text is a position
};

// Characters are counted as UTF-8: a lead byte with its continuation bytes is one.
TGelesenesBrett LiesBrett(std::string_view Text, std::optional<std::string_view> Spieler = {});
std::string Brettext(const TBrett& B);
