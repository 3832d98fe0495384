// SPDX-License-Identifier: GPL-3.0-or-later
// Taking back moves with Ctrl+Z in every player mode and after a won game.
#include <ostream>

#include "tests/mainwindow/extrafenster.h"

namespace {

class TakeBack : public Extrafenster {
 protected:
  // The picture and the position of a game that only ever had the first n moves of Zuege.
  void PruefeWieNie(const std::vector<TZug>& Zuege, std::size_t n) {
    TForm1 Nie(nullptr);
    TVerlauf Verlauf;
    for (std::size_t i = 0; i < n; ++i) {
      Nie.SetzeKugel(TVerlauf::Spieler(i), Zuege[i]);
      Verlauf.Ziehe(Zuege[i]);
    }
    Form1 = Form.get();
    EXPECT_EQ(Form->Partie.Verlauf(), Verlauf);
    EXPECT_EQ(Form->Spiel->Brett, Nie.Spiel->Brett);
    EXPECT_EQ(Bild(*Form), Bild(Nie));
  }
};

struct TFall {
  const char* Name;
  TMenuItem* TForm1::*Modus;
  int Menschenzuege;    // moves the human makes before taking back
  std::size_t Vorher;   // moves on the board then
  std::size_t Bleiben;  // moves left after the take-back
  friend void PrintTo(const TFall& F, std::ostream* os) { *os << F.Name; }
};

class TakeBackInEachMode : public TakeBack, public ::testing::WithParamInterface<TFall> {};

TEST_P(TakeBackInEachMode, ReturnsToTheLastPointWhereAHumanWasToMove) {
  const TFall& F = GetParam();
  (Form.get()->*F.Modus)->Click();
  const TZug Saeulen[] = {{0, 0}, {1, 1}, {2, 2}};
  for (int i = 0; i < F.Menschenzuege; ++i)
    Skript.BeiMensch([this, Z = Saeulen[i]] { Spiele(Z.X, Z.Y); });
  Skript.BeiMensch([&] {
    const std::vector<TZug> Vorher = Form->Partie.Verlauf().Zuege();
    ASSERT_EQ(Vorher.size(), F.Vorher);
    ASSERT_TRUE(Extras->MI_Zuruecknehmen->Enabled);
    Taste(Qt::Key_Z, Qt::ControlModifier);
    PruefeWieNie(Vorher, F.Bleiben);
  });
  // The game goes on from there: the player to move now drops the next ball. A click in the
  // very pump of the take-back would go to the wait it ended, so this one waits for the
  // resumed loop's own pump.
  Skript.Wenn(
      [&, Pruefungen = 0]() mutable { return ++Pruefungen > 2 && Skript.WartetAufMensch(); },
      [&] {
        EXPECT_EQ(Form->Partie.Verlauf().Anzahl(), F.Bleiben);
        Spiele(3, 2);
      });
  Skript.BeiMensch([&] { Form->Beenden1->Click(); });
  Skript.Start();
  Form->Starten1->Click();
  EXPECT_TRUE(Skript.Fertig());
  ASSERT_GT(Form->Partie.Verlauf().Anzahl(), F.Bleiben);
  EXPECT_EQ(Form->Partie.Verlauf().Zuege()[F.Bleiben], (TZug{3, 2}));
  EXPECT_EQ(Form->Spiel->Brett.Zelle(3, 2, Form->Partie.Verlauf().Ebene(F.Bleiben)),
            Kugelwert[TVerlauf::Spieler(F.Bleiben)]);
}

INSTANTIATE_TEST_SUITE_P(Modes, TakeBackInEachMode,
                         ::testing::Values(TFall{"HumanHuman", &TForm1::MI_sp_sp, 3, 3, 2},
                                           TFall{"HumanComputer", &TForm1::MI_sp_co, 2, 4, 2},
                                           TFall{"ComputerHuman", &TForm1::MI_co_sp, 1, 3, 1}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(TakeBack, AfterAWonGameStopsTheCeremonyAndPlaysOn) {
  Form->MI_sp_sp->Click();
  const std::vector<TZug> Sieg{{0, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 0}};
  for (TZug Z : Sieg) Skript.BeiMensch([this, Z] { Spiele(Z.X, Z.Y); });
  Skript.Start();
  Form->Starten1->Click();
  ASSERT_TRUE(Form->Ti_Siegerehrung->Enabled);
  Form->Ti_Siegerehrung->OnTimer(Form->Ti_Siegerehrung);  // the winning balls are white now

  // Taken back, the game waits for blue again; the ceremony and the marks are gone.
  TSkript Danach(*Form);
  Danach.BeiMensch([&] {
    EXPECT_FALSE(Form->Ti_Siegerehrung->Enabled);
    PruefeWieNie(Sieg, 6);
    EXPECT_EQ(Form->Spiel->Spielerart[1], Mensch);
    EXPECT_EQ(Form->Spiel->Spielerart[2], Mensch);
    Spiele(2, 2);
  });
  Danach.BeiMensch([&] { Spiele(1, 0); });  // now red completes its column
  Danach.Start();
  ASSERT_TRUE(Extras->MI_Zuruecknehmen->Enabled);
  Taste(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(Danach.Fertig());
  EXPECT_TRUE(Form->Ti_Siegerehrung->Enabled);
  EXPECT_EQ(Form->Spiel->Brett.Zelle(1, 0, 3), MarkeSiegRot);
  EXPECT_EQ(Form->Partie.Verlauf().Anzahl(), 8u);
}

TEST_F(TakeBack, IsRefusedWhenNoHumanWasEverToMove) {
  // Computer against computer: never, neither during the game nor after it.
  bool WaehrendDesSpiels = true;
  Skript.Wenn([&] { return Form->Partie.Verlauf().Anzahl() == 3; },
              [&] { WaehrendDesSpiels = Extras->MI_Zuruecknehmen->Enabled; });
  Skript.Start();
  Form->Starten1->Click();
  EXPECT_FALSE(WaehrendDesSpiels);
  EXPECT_FALSE(Extras->MI_Zuruecknehmen->Enabled);
  const auto Vorher = Bild(*Form);
  Taste(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Bild(*Form), Vorher);

  // "Computer - Mensch": the human's first turn has nothing of theirs to take back.
  Form->MI_co_sp->Click();
  TSkript Zweites(*Form);
  Zweites.BeiMensch([&] {
    EXPECT_EQ(Form->Partie.Verlauf().Anzahl(), 1u);
    EXPECT_FALSE(Extras->MI_Zuruecknehmen->Enabled);
    Form->Beenden1->Click();
  });
  Zweites.Start();
  Form->Starten1->Click();
  EXPECT_TRUE(Zweites.Fertig());
}

}  // namespace
