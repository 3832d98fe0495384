// SPDX-License-Identifier: GPL-3.0-or-later
// The bounds of the follow-up rule against the plain minimax: on random endgames where the
// rule speaks, in each of its three verdicts, the true score lies within the bound.
#include "game/loeser_paritaet.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "game/brettext.h"
#include "game/regeln.h"
#include "tests/game/minimax.h"

namespace {

// The minimax's score (plies from the position) as the solver's (the ball that ends the game).
int AlsLoeserscore(int Wert, int Baelle) {
  if (Wert > 0) return SiegMit(Baelle + Minimaxsieg - Wert);
  if (Wert < 0) return -SiegMit(Baelle + Minimaxsieg + Wert);
  return 0;
}

TEST(LoeserParitaet, FollowUpBoundsHoldOnRandomEndgames) {
  // Random games that complete no line, to the end: where the rule speaks at a position of at
  // least 50 balls (and the mover cannot win at once: the solver asks only then), the
  // minimax's score keeps its bound. The first 40 of each verdict.
  constexpr int Je = 40;
  std::mt19937 Zufall(1612);
  int KeinSieg = 0, Niederlage = 0, Frueher = 0;
  for (int Partie = 0; Partie < 20000 && (KeinSieg < Je || Niederlage < Je || Frueher < Je);
       ++Partie) {
    TBrett B;
    B.AmZug = Spieler1;
    for (int n = 0; n < Felder; ++n) {
      const TBitbrett P = Bitbrett(B);
      if (n >= 50 && (Vollender(P.Eigen) & Spielbar(P.Alle)) == 0) {
        const int Grenze = Nachzuggrenze(P, Vollender(P.Fremd()) & ~P.Alle);
        const bool Geschlossen = Grenze < -SiegMit(Felder);  // a loss before the last ball
        int& Zaehler = Geschlossen ? Frueher : Grenze == 0 ? KeinSieg : Niederlage;
        if (Grenze != Unendlich && Zaehler < Je) {
          ++Zaehler;
          SCOPED_TRACE(Brettext(B) + " player " + std::to_string(B.AmZug));
          EXPECT_LE(AlsLoeserscore(Minimax(B).Wert, n), Grenze);
        }
      }
      std::vector<TBrett> Weiter;
      for (int Saeule = 0; Saeule < Saeulen; ++Saeule)
        if (HatPlatz(B, Saeule) && !Vorbei(Fallen(B, Saeule))) Weiter.push_back(Fallen(B, Saeule));
      if (Weiter.empty()) break;
      B = Weiter[std::uniform_int_distribution<std::size_t>(0, Weiter.size() - 1)(Zufall)];
    }
  }
  // Each verdict met often enough to show a fault in it.
  EXPECT_EQ(KeinSieg, Je);
  EXPECT_EQ(Niederlage, Je);
  EXPECT_EQ(Frueher, Je);
}

}  // namespace
