// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/stellungstext.h"

#include <string>

#include "game/brettext.h"
#include "tools/sichtbar.h"

namespace {

std::string Zelle(int f) {
  const TFeld z = FeldVon(f);
  return std::to_string(z.X) + " " + std::to_string(z.Y) + " " + std::to_string(z.Z);
}

// Shows a character as typed, or as its byte where it is unprintable or no whole character.
std::string Zeichen(const std::string& z) {
  const auto u = static_cast<unsigned char>(z[0]);
  if ((z.size() == 1 && u >= 0x21 && u < 0x7f) || (z.size() > 1 && u >= 0xC0))
    return "'" + Sichtbar(z) + "'";
  const char* Ziffern = "0123456789abcdef";
  return std::string("byte 0x") + Ziffern[u >> 4] + Ziffern[u & 15];
}

std::string Baelle(const TBrettlesefehler& F) {
  return std::to_string(F.Blau) + " balls of player 1 and " + std::to_string(F.Rot) +
         " of player 2";
}

std::string Meldung(const TBrettlesefehler& F) {
  const std::string Sieger = "player " + std::to_string(F.Sieger);
  switch (F.Art) {
    case TBrettfehler::Laenge:
      return "BOARD has " + std::to_string(F.Zeichen) + " characters, it needs " +
             std::to_string(Felder);
    case TBrettfehler::Zeichen:
      return "BOARD character " + std::to_string(F.Feld + 1) + " (cell " + Zelle(F.Feld) + ") is " +
             Zeichen(F.Text) + ", only 0, 1 and 5 are cell codes";
    case TBrettfehler::Schwebt:
      return "BOARD has a ball at " + Zelle(F.Feld) + " floating above an empty cell";
    case TBrettfehler::Spieler:
      return "PLAYER must be 1 or 2, not '" + Sichtbar(F.Text) + "'";
    case TBrettfehler::Anzahl:
      return "BOARD has " + Baelle(F) +
             ", which no game reaches: player 1 has as many as player 2 or one more";
    case TBrettfehler::AmZug:
      return std::string("PLAYER is ") + (F.Blau == F.Rot ? "2" : "1") + ", but with " + Baelle(F) +
             " player " + (F.Blau == F.Rot ? "1" : "2") + " is to move";
    case TBrettfehler::Anfang:
      return "BOARD has no ball of player 1 on the bottom, where the first ball of every game "
             "falls";
    case TBrettfehler::BeideVier:
      return "BOARD has lines of four of both players, but a game ends with the first";
    case TBrettfehler::VierDesAnderen:
      return "BOARD has a line of four of " + Sieger +
             ", who did not move last, but a game ends with the move that makes it";
    case TBrettfehler::VierOhneLetzten:
      return "BOARD has lines of four of " + Sieger + " that no single last ball of " + Sieger +
             " can have made";
  }
  return "BOARD is no position of a game";
}

}  // namespace

TBrett LiesStellung(const std::string& Brett, const std::optional<std::string>& Spieler) {
  const TGelesenesBrett G = LiesBrett(Brett, Spieler ? std::optional<std::string_view>(*Spieler)
                                                     : std::optional<std::string_view>());
  if (G.Fehler) throw TEingabefehler{Meldung(*G.Fehler)};
  return G.Brett;
}
