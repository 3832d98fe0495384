// SPDX-License-Identifier: GPL-3.0-or-later
// The fallback's evaluation: the same for every image of a position under the board's
// symmetries, the same for both players once the parity of the cells is told apart, and
// the threats weighed by who will get their cells.
#include "game/rueckfall_bewertung.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "game/loeser_symmetrie.h"
#include "game/zufall.h"

namespace {

// Positions of random games that nobody has won yet, at every ball count.
std::vector<TBitbrett> Zufallsstellungen(int Partien) {
  std::vector<TBitbrett> v;
  TZufall Zufall(20261216);
  for (int p = 0; p < Partien; ++p) {
    TBitbrett P;
    while (P.Baelle < Felder) {
      v.push_back(P);
      const TBits Sp = Spielbar(P.Alle);
      TBits m = Sp;
      for (auto k = Zufall.Naechste() % static_cast<std::uint64_t>(Bitzahl(Sp)); k > 0; --k)
        m &= m - 1;
      m &= ~m + 1;
      // Stop before a line of four.
      if ((Vollender(P.Eigen) & m) != 0) break;
      P = P.Nach(m);
    }
  }
  return v;
}

TEST(RueckfallBewertung, SameForEveryImageAndForBothPlayers) {
  for (const TBitbrett& P : Zufallsstellungen(60)) {
    const int w = rueckfall::Bewertung(P);
    for (int s = 1; s < AnzahlSymmetrien; ++s) {
      const TBitbrett Bild{Abbild(P.Eigen, s), Abbild(P.Alle, s), P.Baelle};
      ASSERT_EQ(rueckfall::Bewertung(Bild), w) << "symmetry " << s << " ball " << P.Baelle;
    }
    // The other player to move, each player keeping the cells of its parity.
    const TBitbrett Gegenseite{P.Fremd(), P.Alle, P.Baelle + 1};
    ASSERT_EQ(rueckfall::Bewertung(Gegenseite), -w) << "ball " << P.Baelle;
  }
}

// Three balls of the player to move along the front row at height h over the opponent's
// balls, the fourth cell of the row empty over a filled column: a threat at height h in
// column (3, 0), the lowest of its column.
TBitbrett Reihe(int h, int Baelle) {
  TBitbrett P;
  for (int x = 0; x < Seite; ++x)
    for (int z = 0; z < h; ++z) P.Alle |= BitVon(FeldIn(Saeulennummer(x, 0), z));
  for (int x = 0; x < Seite - 1; ++x) {
    P.Eigen |= BitVon(FeldIn(Saeulennummer(x, 0), h));
    P.Alle |= BitVon(FeldIn(Saeulennummer(x, 0), h));
  }
  P.Baelle = Baelle;
  return P;
}

TEST(RueckfallBewertung, ThreatsCountMoreOnTheCellsTheirPlayerWillGet) {
  // The first player (an even number of balls to move) gets the cells at heights 0 and 2 as
  // the board fills up, the second player those at 1 and 3.
  const int Erster = 2 * Seite, Zweiter = Erster + 1;
  EXPECT_GT(rueckfall::Bewertung(Reihe(2, Erster)), rueckfall::Bewertung(Reihe(2, Zweiter)));
  EXPECT_LT(rueckfall::Bewertung(Reihe(1, Erster)), rueckfall::Bewertung(Reihe(1, Zweiter)));
}

// Threat cells by column and height, for who wins the filling up.
TBits Drohzellen(std::initializer_list<std::pair<int, int>> Zellen) {
  TBits b = 0;
  for (auto [Saeule, z] : Zellen) b |= BitVon(FeldIn(Saeule, z));
  return b;
}

TEST(RueckfallBewertung, FillingUpGoesToTheFirstPlayerOnlyWithMoreThreatsOnItsCells) {
  struct TFall {
    const char* Name;
    std::initializer_list<std::pair<int, int>> Erste, Zweite;
    int Sieger;
  };
  const TFall Faelle[] = {
      {"no threats", {}, {}, 0},
      {"first's at height 2", {{0, 2}}, {}, 1},
      {"second's at height 3", {}, {{1, 3}}, -1},
      {"first's at 2 beats second's at 3 elsewhere", {{0, 2}}, {{1, 3}}, 1},
      {"second's at 2 elsewhere takes first's at 2 away", {{0, 2}}, {{1, 2}}, 0},
      {"and then second's at 3 wins", {{0, 2}}, {{1, 2}, {2, 3}}, -1},
      {"two of first's at 2 against one of second's", {{0, 2}, {3, 2}}, {{1, 2}}, 1},
      {"first's at height 1 changes nothing", {{0, 1}}, {{1, 3}}, -1},
      {"second's lower in the same column", {{0, 2}}, {{0, 1}}, -1},
      {"second's under two of first's in its column", {{0, 3}, {0, 2}}, {{0, 1}}, -1},
      {"a cell both threaten at height 2 is the first's", {{0, 2}}, {{0, 2}}, 1},
  };
  for (const TFall& f : Faelle) {
    const TBits Erste = Drohzellen(f.Erste), Zweite = Drohzellen(f.Zweite);
    const TBits Alle = Erste | Zweite;
    EXPECT_EQ(rueckfall::Fuellsieger(Erste, Zweite, Alle & ~Darueber(Alle)), f.Sieger) << f.Name;
  }
}

TEST(RueckfallBewertung, CellsAboveAColumnsThreatAreThatColumns) {
  const TBits Saeule = TBits{0xF} << FeldIn(5, 0);
  EXPECT_EQ(Darueber(BitVon(FeldIn(5, 1))), Saeule & ~TBits{0x3} << FeldIn(5, 0));
  // Nothing above a top cell: no spill into the next column.
  EXPECT_EQ(Darueber(BitVon(FeldIn(5, Oberste))), TBits{0});
  EXPECT_EQ(Darueber(BitVon(FeldIn(5, 0)) | BitVon(FeldIn(6, 2))),
            (Saeule & ~BitVon(FeldIn(5, 0))) | BitVon(FeldIn(6, 3)));
}

}  // namespace
