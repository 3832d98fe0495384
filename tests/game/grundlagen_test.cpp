// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/spiel.h"

TEST(Spielobjekt, StartsEmptyWithItsArgumentsInOrder) {
  const TSpiel Spiel(Mensch, Computer, 4);
  EXPECT_EQ(Spiel.Brett.Feld, TBrett{}.Feld);
  EXPECT_EQ(Spiel.Brett.AmZug, 1);
  EXPECT_EQ(Spiel.Spielerart[1], Mensch);
  EXPECT_EQ(Spiel.Spielerart[2], Computer);
  EXPECT_EQ(Spiel.Suchtiefe, 4);
  EXPECT_EQ(Spiel.Siegerlinie, TSiegerlinie{});
}

TEST(Spielobjekt, HoeheAndZugMoeglichFollowTheFillOfAColumn) {
  struct Fall {
    int Baelle;
    std::int32_t Hoehe;
    bool Moeglich;
  };
  const Fall Faelle[] = {{0, 0, true}, {1, 1, true}, {2, 2, true}, {3, 3, true}, {4, 3, false}};
  const TSpiel Spiel(0, 0, 2);
  for (const Fall& f : Faelle) {
    TBrett B;
    for (int z = 0; z < f.Baelle; ++z) B.Zelle(1, 2, z) = z % 2 ? 5 : 1;
    // A neighbouring full column must not disturb the answer.
    for (int z = 0; z < 4; ++z) B.Zelle(1, 3, z) = 1;
    EXPECT_EQ(Spiel.Hoehe(B, {1, 2}), f.Hoehe) << f.Baelle << " balls";
    EXPECT_EQ(Spiel.ZugMoeglich(B, {1, 2}), f.Moeglich) << f.Baelle << " balls";
  }
}

TEST(Spielobjekt, ZieheStacksBallsOfAlternatingPlayers) {
  const TSpiel Spiel(0, 0, 2);
  TBrett Leer;
  Leer.AmZug = 1;
  const TBrett Vorher = Leer;

  const TBrett Eins = Spiel.Ziehe(Leer, {2, 1});
  EXPECT_EQ(Leer, Vorher);
  TBrett Erwartet = Vorher;
  Erwartet.Zelle(2, 1, 0) = 1;
  Erwartet.AmZug = 2;
  EXPECT_EQ(Eins, Erwartet);

  TBrett Zwei = Eins;
  Zwei = Spiel.Ziehe(Zwei, {2, 1});  // stored over its own argument
  Erwartet.Zelle(2, 1, 1) = 5;
  Erwartet.AmZug = 1;
  EXPECT_EQ(Zwei, Erwartet);
  EXPECT_EQ(Spiel.Ziehe(Eins, {2, 1}), Zwei);
}
