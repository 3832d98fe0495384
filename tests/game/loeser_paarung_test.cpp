// SPDX-License-Identifier: GPL-3.0-or-later
// The pairing rule against the plain minimax: where the opponent's pairs refute every line the
// mover can still make, the mover does not win.
#include "game/loeser_paarung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "game/brettext.h"
#include "game/regeln.h"
#include "tests/game/minimax.h"
#include "tests/game/zufallsstellung.h"

namespace {

// Whether the mover has a line with two of his balls and no opposing one: a pairing that
// refutes it must be right about the two cells left.
bool ZweiBisZumSieg(const TBitbrett& P) {
  const auto L = LinienIn<16>(~P.Fremd());
  for (int i = 0; i < std::min(L.Anzahl, 16); ++i)
    if (Bitzahl(L.Maske[i] & P.Eigen) >= 2) return true;
  return false;
}

TEST(LoeserPaarung, PairedLinesLeaveTheMoverNoWinOnRandomEndgames) {
  // Random games that complete no line, from 44 balls on: where the rule speaks and the mover
  // still has a line two balls short, the minimax finds no win for him, for each player to
  // move.
  constexpr int Je = 40;
  std::mt19937 Zufall(5150);
  std::array<int, 2> Gesehen{};
  for (int Partie = 0; Partie < 20000 && (Gesehen[0] < Je || Gesehen[1] < Je); ++Partie) {
    Zufallspartie(Zufall, 0, [&](const TBrett& B, int n) {
      const TBitbrett P = Bitbrett(B);
      int& Zaehler = Gesehen[n & 1];
      if (n >= 44 && Zaehler < Je && ZweiBisZumSieg(P) &&
          Paarungsgrenze(P, Vollender(P.Fremd()) & ~P.Alle) == 0) {
        ++Zaehler;
        SCOPED_TRACE(Brettext(B) + " player " + std::to_string(B.AmZug));
        EXPECT_LE(Minimax(B).Wert, 0);
      }
    });
  }
  EXPECT_EQ(Gesehen[0], Je);
  EXPECT_EQ(Gesehen[1], Je);
}

TEST(LoeserPaarung, PositionsWhereAWrongPairWouldLie) {
  // Positions where the mover wins through a line that a wrong kind of pair would refute,
  // found by random games. Where the rule speaks, the minimax finds no win.
  const struct {
    const char* Brett;
    const char* Fehler;
  } Tabelle[] = {
      {"5551111511555151111555511115550010001551511155155000155515101100",
       "a playable cell paired with the cell above a playable one"},
      {"5511111515155551111555151100155015515551115555115115151551515111",
       "a playable cell paired with the cell above a playable one"},
      {"1151511115551115515151151511555111155551155511511000155551001555",
       "any two empty cells of a line paired"},
      {"1150555111155100150051155551551151155511115115111555151151511555",
       "any two empty cells of a line paired"},
      {"5155515155111511150011500000555150001510155111515511511515511515",
       "a line refuted by one cell under an opposing threat"},
      {"5551115510005551115515115115111515515515151551151115151055155151",
       "a line refuted by one cell under an opposing threat"},
  };
  for (const auto& Zeile : Tabelle) {
    SCOPED_TRACE(Zeile.Fehler);
    const TGelesenesBrett G = LiesBrett(Zeile.Brett);
    ASSERT_FALSE(G.Fehler.has_value());
    const TBitbrett P = Bitbrett(G.Brett);
    if (Paarungsgrenze(P, Vollender(P.Fremd()) & ~P.Alle) == 0) {
      EXPECT_LE(Minimax(G.Brett).Wert, 0);
    }
  }
}

}  // namespace
