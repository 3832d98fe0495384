#include "tools/stellungstext.h"

#include <string>

#include "game/brettext.h"

namespace {

std::string Zelle(int f) {
  const TFeld z = FeldVon(f);
  return std::to_string(z.X) + " " + std::to_string(z.Y) + " " + std::to_string(z.Z);
}

// Shows a character as typed, or as its byte where it is unprintable or no whole character.
std::string Zeichen(const std::string& z) {
  const auto u = static_cast<unsigned char>(z[0]);
  if ((z.size() == 1 && u >= 0x21 && u < 0x7f) || (z.size() > 1 && u >= 0xC0)) return "'" + z + "'";
  const char* Ziffern = "0123456789abcdef";
  return std::string("byte 0x") + Ziffern[u >> 4] + Ziffern[u & 15];
}

std::string Meldung(const TBrettlesefehler& F) {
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
      return "PLAYER must be 1 or 2, not '" + F.Text + "'";
    case TBrettfehler::Anzahl:
      break;
  }
  return "BOARD has " + std::to_string(F.Blau) + " balls of player 1 and " + std::to_string(F.Rot) +
         " of player 2, which no game reaches: player 1 has as many as player 2 or one more";
}

}  // namespace

TBrett LiesStellung(const std::string& Brett, const std::optional<std::string>& Spieler) {
  const TGelesenesBrett G = LiesBrett(Brett, Spieler ? std::optional<std::string_view>(*Spieler)
                                                     : std::optional<std::string_view>());
  if (G.Fehler) throw TEingabefehler{Meldung(*G.Fehler)};
  return G.Brett;
}
