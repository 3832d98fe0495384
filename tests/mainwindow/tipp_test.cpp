// SPDX-License-Identifier: GPL-3.0-or-later
// The hint: one of the best moves at depth 6, shown as an aqua rod, without touching the
// generator the computer draws its tie-breaks from.
#include "game/tipp.h"

#include <algorithm>

#include "game/analyse.h"
#include "tests/mainwindow/extrafenster.h"

namespace {

constexpr TColor clAquaErwartet = RGB(0, 255, 255);

// The columns whose value at depth 6 is the best there is.
std::vector<TZug> BesteZuege(const TBrett& B) {
  TSpiel Spiel(Computer, Computer, Tipptiefe);
  const TZufall Gemerkt = Zufallsgenerator();
  const TAnalyse A = Analysiere(Spiel, B);
  Zufallsgenerator() = Gemerkt;
  std::vector<TZug> Beste;
  for (int s = 0; s < Saeulen; ++s)
    if (A.Zugwerte[s] == A.Wert) Beste.push_back(ZugIn(s));
  return Beste;
}

TEST(Hint, IsABestMoveAndLeavesTheSharedGeneratorAlone) {
  const std::vector<std::vector<TZug>> Stellungen{
      {},
      {{1, 1}, {2, 2}, {1, 2}},
      // Blue has three on the floor row y = 0 and must finish it at (3, 0).
      {{0, 0}, {0, 3}, {1, 0}, {1, 3}, {2, 0}, {3, 3}},
  };
  for (const auto& Zuege : Stellungen) {
    TVerlauf V;
    for (TZug Z : Zuege) V.Ziehe(Z);
    const std::vector<TZug> Beste = BesteZuege(V.Stellung());
    RandSeed(4711);
    const TZufall Vorher = Zufallsgenerator();
    TZufall Eigener(9);
    for (int Mal = 0; Mal < 4; ++Mal) {
      const TZug Tipp = Tippsuche(V.Stellung(), Tipptiefe, Eigener).Zug;
      EXPECT_NE(std::find(Beste.begin(), Beste.end(), Tipp), Beste.end())
          << Zuege.size() << " moves: " << Tipp.X << " " << Tipp.Y;
    }
    EXPECT_EQ(Zufallsgenerator(), Vorher);
    EXPECT_NE(Eigener, TZufall(9)) << "the hint draws its ties from its own generator";
  }
}

using HintInTheWindow = Extrafenster;

TEST_F(HintInTheWindow, TurnsTheRodAquaUntilThePointerMovesOn) {
  Form->MI_sp_sp->Click();
  TZug Tipp = KeinZug;
  Skript.BeiMensch([&] { Spiele(1, 1); });
  Skript.BeiMensch([&] {
    const TZufall Vorher = Zufallsgenerator();
    ASSERT_TRUE(Extras->MI_Tipp->Enabled);
    Taste(Qt::Key_H);
    EXPECT_EQ(Zufallsgenerator(), Vorher);
    for (int x = 0; x < Seite; ++x)
      for (int y = 0; y < Seite; ++y)
        if (Farbe(Stab(x, y)) == clAquaErwartet) Tipp = {x, y};
    ASSERT_NE(Tipp, KeinZug) << "no rod turned aqua";
    const auto Beste = BesteZuege(Form->Spiel->Brett);
    EXPECT_NE(std::find(Beste.begin(), Beste.end(), Tipp), Beste.end());
    // The pointer marks another rod: the hint is gone.
    const TZug Andere{(Tipp.X + 1) % Seite, Tipp.Y};
    Zeige(Andere.X, Andere.Y);
    EXPECT_EQ(Farbe(Stab(Tipp.X, Tipp.Y)), clOlive);
    EXPECT_EQ(Farbe(Stab(Andere.X, Andere.Y)), clLime);
    Form->Beenden1->Click();
  });
  Skript.Start();
  Form->Starten1->Click();
  EXPECT_TRUE(Skript.Fertig());
  EXPECT_NE(Tipp, KeinZug);
}

TEST_F(HintInTheWindow, IsOffWhileNoHumanIsToMove) {
  EXPECT_FALSE(Extras->MI_Tipp->Enabled);  // before the first game
  const auto Vorher = Bild(*Form);
  Taste(Qt::Key_H);
  EXPECT_EQ(Bild(*Form), Vorher);
  Form->Starten1->Click();  // computer against computer, to its end
  EXPECT_FALSE(Extras->MI_Tipp->Enabled);
}

}  // namespace
