// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/game/stellungen.h"

#include <gtest/gtest.h>

#include "game/brettext.h"

// Boards are filled cell by cell here, without playing moves, so ball counts need not match the
// player to move; a text board goes through LiesBrett first and gets its player afterwards.
TBrett Stellung(std::initializer_list<TFeld> Blau, std::initializer_list<TFeld> Rot,
                std::uint8_t AmZug) {
  TBrett B;
  for (const TFeld& f : Blau) B.Feld[Feldnummer(f)] = Kugelwert[Spieler1];
  for (const TFeld& f : Rot) B.Feld[Feldnummer(f)] = Kugelwert[Spieler2];
  B.AmZug = AmZug;
  return B;
}

TBrett AusText(std::string_view Text, std::uint8_t AmZug) {
  TGelesenesBrett G = LiesBrett(Text);
  EXPECT_FALSE(G.Fehler) << "not a position: " << Text;
  G.Brett.AmZug = AmZug;
  return G.Brett;
}
