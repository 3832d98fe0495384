// SPDX-License-Identifier: GPL-3.0-or-later
// The bounds of the follow-up rule against the plain minimax: on random endgames where the
// rule speaks, in each of its three verdicts, the true score lies within the bound.
#include "game/loeser_paritaet.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "game/brettext.h"
#include "game/regeln.h"
#include "tests/game/minimax.h"
#include "tests/game/zufallsstellung.h"

namespace {

// The minimax's score (plies from the position) as the solver's (the ball that ends the game).
int AlsLoeserscore(int Wert, int Baelle) {
  if (Wert > 0) return SiegMit(Baelle + Minimaxsieg - Wert);
  if (Wert < 0) return -SiegMit(Baelle + Minimaxsieg + Wert);
  return 0;
}

// The bound of the rule where it speaks and the mover cannot win at once (the solver asks
// only then); Unendlich elsewhere.
int Grenze(const TBitbrett& P) {
  if ((Vollender(P.Eigen) & Spielbar(P.Alle)) != 0) return Unendlich;
  return Nachzuggrenze(P, Vollender(P.Fremd()) & ~P.Alle);
}

TEST(LoeserParitaet, FollowUpBoundsHoldOnRandomEndgames) {
  // Where the rule speaks at a position of at least 50 balls, the minimax's score keeps its
  // bound. The first 40 of each verdict.
  constexpr int Je = 40;
  std::mt19937 Zufall(1612);
  int KeinSieg = 0, Niederlage = 0, Frueher = 0;
  for (int Partie = 0; Partie < 20000 && (KeinSieg < Je || Niederlage < Je || Frueher < Je);
       ++Partie) {
    Zufallspartie(Zufall, 0, [&](const TBrett& B, int n) {
      const int g = n >= 50 ? Grenze(Bitbrett(B)) : Unendlich;
      const bool Geschlossen = g < -SiegMit(Felder);  // a loss before the last ball
      int& Zaehler = Geschlossen ? Frueher : g == 0 ? KeinSieg : Niederlage;
      if (g == Unendlich || Zaehler >= Je) return;
      ++Zaehler;
      SCOPED_TRACE(Brettext(B) + " player " + std::to_string(B.AmZug));
      EXPECT_LE(AlsLoeserscore(Minimax(B).Wert, n), g);
    });
  }
  // Each verdict met often enough to show a fault in it.
  EXPECT_EQ(KeinSieg, Je);
  EXPECT_EQ(Niederlage, Je);
  EXPECT_EQ(Frueher, Je);
}

TEST(LoeserParitaet, ThreatAtHeightTwoOverAnEmptyColumnClosesIt) {
  // The opponent's threat at height 2 over an empty column closes it from height 1 and sends
  // its bottom cell to the pairs, turning their number even: random games that keep one or
  // two columns empty long, checked where the rule speaks by such a column, for each player
  // to move.
  constexpr int Je = 30;
  std::mt19937 Zufall(2604);
  std::array<int, 2> Gesehen{};
  for (int Partie = 0; Partie < 20000 && (Gesehen[0] < Je || Gesehen[1] < Je); ++Partie) {
    std::uint32_t Spaeter = 0;
    for (int k = 0; k < 2; ++k)
      Spaeter |= 1U << std::uniform_int_distribution(0, Saeulen - 1)(Zufall);
    Zufallspartie(Zufall, Spaeter, [&](const TBrett& B, int n) {
      const TBitbrett P = Bitbrett(B);
      if (n < 46) return;
      const TBits Drohungen = Vollender(P.Fremd()) & ~P.Alle;
      const TBits LeereSaeulen = ~P.Alle & Boden;
      if ((Sperren(P.Alle, Drohungen).Zellen & (LeereSaeulen << 1)) == 0) return;
      const int g = Grenze(P);
      int& Zaehler = Gesehen[n & 1];
      if (g == Unendlich || Zaehler >= Je) return;
      ++Zaehler;
      SCOPED_TRACE(Brettext(B) + " player " + std::to_string(B.AmZug));
      EXPECT_LE(AlsLoeserscore(Minimax(B).Wert, n), g);
    });
  }
  EXPECT_EQ(Gesehen[0], Je);
  EXPECT_EQ(Gesehen[1], Je);
}

TEST(LoeserParitaet, RefutedLinesStayRefutedOnRandomEndgames) {
  // Where the rule speaks only thanks to the refutation of the mover's remaining lines (side
  // pairs, and the opponent's line that is complete before them), the minimax's score keeps
  // the bound: positions of at least 48 balls, by verdict.
  constexpr int Je = 15;
  std::mt19937 Zufall(3107);
  std::array<int, 3> Gesehen{};  // no win, a loss, a loss before the last ball
  for (int Partie = 0; Partie < 40000 && (Gesehen[0] < Je || Gesehen[1] < Je || Gesehen[2] < Je);
       ++Partie) {
    Zufallspartie(Zufall, 0, [&](const TBrett& B, int n) {
      const TBitbrett P = Bitbrett(B);
      if (n < 48) return;
      const int g = Grenze(P);
      if (g == Unendlich || Nachzuggrenze(P, Vollender(P.Fremd()) & ~P.Alle, false) == g) return;
      int& Zaehler = Gesehen[g == 0 ? 0 : g == -SiegMit(Felder) ? 1 : 2];
      if (Zaehler >= Je) return;
      ++Zaehler;
      SCOPED_TRACE(Brettext(B) + " player " + std::to_string(B.AmZug));
      EXPECT_LE(AlsLoeserscore(Minimax(B).Wert, n), g);
    });
  }
  EXPECT_EQ(Gesehen[0], Je);
  EXPECT_EQ(Gesehen[1], Je);
  EXPECT_EQ(Gesehen[2], Je);
}

TEST(LoeserParitaet, APairCellUnderAThreatGoesBackToThePairs) {
  // Where the pairs are odd but for a column of an odd fill closed at height 1 by the
  // opponent's threat above, its cell at height 1 rejoins the pairs as his answer: random
  // endgames where the rule speaks so, checked by verdict. With player 1 to move: no win, or a
  // loss; with player 2 to move another such column stays closed, and the verdict is a loss.
  constexpr int Je = 12;
  std::mt19937 Zufall(4711);
  std::array<int, 3> Gesehen{};  // player 1: no win, a loss; player 2
  for (int Partie = 0; Partie < 60000 && (Gesehen[0] < Je || Gesehen[1] < Je || Gesehen[2] < Je);
       ++Partie) {
    Zufallspartie(Zufall, 0, [&](const TBrett& B, int n) {
      const TBitbrett P = Bitbrett(B);
      if (n < 46) return;
      if (Sperren(P.Alle, Vollender(P.Fremd()) & ~P.Alle).Vorbehalt == 0) return;
      const int g = Grenze(P);
      if (g == Unendlich) return;
      int& Zaehler = Gesehen[(n & 1) != 0 ? 2 : g < 0 ? 1 : 0];
      if (Zaehler >= Je) return;
      ++Zaehler;
      SCOPED_TRACE(Brettext(B) + " player " + std::to_string(B.AmZug));
      EXPECT_LE(AlsLoeserscore(Minimax(B).Wert, n), g);
    });
  }
  EXPECT_EQ(Gesehen[0], Je);
  EXPECT_EQ(Gesehen[1], Je);
  EXPECT_EQ(Gesehen[2], Je);
}

TEST(LoeserParitaet, PositionsWhereAWrongPairingWouldLie) {
  // Positions where a plausible wrong pairing gives a bound the minimax breaks, found by the
  // random games above only with many more of them. Where the rule speaks, its bound holds.
  const struct {
    const char* Brett;
    const char* Fehler;
  } Tabelle[] = {
      {"1155515155111115155555150000100051511500550050005110115115501100",
       "the cells above a fixed pair of the odd-fill columns fixed as a pair too"},
  };
  for (const auto& Zeile : Tabelle) {
    SCOPED_TRACE(Zeile.Fehler);
    const TGelesenesBrett G = LiesBrett(Zeile.Brett);
    ASSERT_FALSE(G.Fehler.has_value());
    const TBitbrett P = Bitbrett(G.Brett);
    if (const int g = Grenze(P); g != Unendlich) {
      EXPECT_LE(AlsLoeserscore(Minimax(G.Brett).Wert, P.Baelle), g);
    }
  }
}

}  // namespace
