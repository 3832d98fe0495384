// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>

#include "tests/mainwindow/hauptfenster.h"

namespace {

// Plays whole games in the main window and checks how they end: by a win, a full game between
// computers, a close or a new game. The click on Starten1 runs the game loop and returns when the
// loop is over, so whatever must happen during a game is queued beforehand in a script or a
// self-renewing zero timer. After the end the tests look at the board, the figures, the player
// kinds and the ceremony timer, whose beats they trigger by hand.
class GameLoop : public Hauptfenster {
 protected:
  // Calls the handler directly, so the number of beats does not depend on the time that passes.
  void Tick() { Form->Ti_Siegerehrung->OnTimer(Form->Ti_Siegerehrung); }
};

// Checks the board at every pump of the running game, that is before every move.
class TWaechter {
 public:
  // The first check is queued on construction, so the object has to be created before the game is
  // started.
  explicit TWaechter(std::function<void()> Pruefung) : pruefung_(std::move(Pruefung)) { Weiter(); }
  int Pruefungen = 0;

 private:
  void Weiter() {
    // A zero timer fires on the next pass through the events and then queues its successor. With
    // kontext_ as its context object, a call still pending is dropped when the watcher is
    // destroyed, instead of reaching a dead object.
    QTimer::singleShot(0, &kontext_, [this] {
      ++Pruefungen;
      pruefung_();
      Weiter();
    });
  }
  std::function<void()> pruefung_;
  // Declared last and so destroyed first, which cancels the pending call while pruefung_ still
  // exists.
  QObject kontext_;
};

TEST_F(GameLoop, ComputerAgainstComputerPlaysToTheEndWithBoardAndPictureInStep) {
  TWaechter Waechter([this] { PruefeAbgleich(); });
  Form->Starten1->Click();
  const int Zuege = Belegt();
  // At least one check for each ball shows that the watcher really ran between the moves.
  EXPECT_GE(Waechter.Pruefungen, Zuege);
  EXPECT_TRUE(SpielVorbei());
  EXPECT_EQ(Form->Spiel->Spielerart[1], KeinSpieler);
  EXPECT_EQ(Form->Spiel->Spielerart[2], KeinSpieler);
  PruefeAbgleich();
  const auto& Feld = Form->Spiel->Brett.Feld;
  // A win replaces the values of its four balls by the winner's mark, while a draw leaves none.
  // Either result is accepted, but the ceremony has to match it.
  const bool Gewonnen = std::count(Feld.begin(), Feld.end(), MarkeSiegRot) +
                            std::count(Feld.begin(), Feld.end(), MarkeSiegBlau) ==
                        4;
  EXPECT_EQ(Form->Ti_Siegerehrung->Enabled, Gewonnen);
}

// Linie has to list the balls in the order of Siegerlinie, since the two are compared element by
// element.
struct TSiegCase {
  const char* Name;
  std::vector<std::pair<int, int>> Zuege;
  std::uint8_t Marke;
  TColor Siegerfarbe;
  std::vector<TFeld> Linie;
};

class Wins : public GameLoop, public ::testing::WithParamInterface<TSiegCase> {};

TEST_P(Wins, MarkTheLineAndBlinkItInTheWinnersColour) {
  const TSiegCase& C = GetParam();
  Form->MI_sp_sp->Click();
  for (auto [x, y] : C.Zuege) Skript.BeiMensch([this, x, y] { Spiele(x, y); });
  Skript.Start();
  Form->Starten1->Click();
  ASSERT_TRUE(Skript.Fertig());

  const TSpiel& S = *Form->Spiel;
  EXPECT_EQ(std::vector<TFeld>(S.Siegerlinie.begin(), S.Siegerlinie.end()), C.Linie);
  for (const TFeld& F : C.Linie) EXPECT_EQ(S.Brett.Zelle(F.X, F.Y, F.Z), C.Marke);
  // Together with the loop above, this shows that no ball outside the line carries the mark.
  EXPECT_EQ(std::count(S.Brett.Feld.begin(), S.Brett.Feld.end(), C.Marke), 4);
  EXPECT_EQ(S.Spielerart[1], KeinSpieler);
  EXPECT_EQ(S.Spielerart[2], KeinSpieler);
  EXPECT_TRUE(Form->Ti_Siegerehrung->Enabled);
  EXPECT_EQ(Form->Ti_Siegerehrung->Interval, 200);

  // The colours of the balls outside the line, noted before the first beat, to show later that the
  // blinking leaves them alone.
  std::map<std::string, TColor> Andere;
  // The name has to begin with "Ball", which leaves out the other figures.
  for (TShape* K : KugelnUndStuecke())
    if (K->Name.rfind("Ball", 0) == 0) Andere[K->Name] = K->Brush.Color;
  for (const TFeld& F : C.Linie) Andere.erase(Ball(F.X, F.Y, F.Z));
  // Fails if a ball of the line was not found by its name: seven moves leave three others, eight
  // leave four.
  ASSERT_EQ(Andere.size(), C.Zuege.size() - 4);

  // Odd beats turn the line white and even ones restore the winner's colour, so five beats end on
  // white.
  for (int Takt = 1; Takt <= 5; ++Takt) {
    Tick();
    const TColor Erwartet = Takt % 2 == 1 ? clWhite : C.Siegerfarbe;
    for (const TFeld& F : C.Linie) {
      TShape* K = Figur(Ball(F.X, F.Y, F.Z));
      EXPECT_EQ(K->Brush.Color, Erwartet) << K->Name << " tick " << Takt;
      EXPECT_EQ(K->Pen.Color, clBlack);
      // Each tick repaints the ball at once.
      EXPECT_EQ(ShownAt(K->Widget(), K->Width / 2, K->Height / 2 + 2), Erwartet) << K->Name;
    }
    for (auto& [Name, Farbe] : Andere) EXPECT_EQ(Figur(Name)->Brush.Color, Farbe) << Name;
  }
}

// Player 1 stacks moves 1, 3, 5 and 7 in column 0 0 up to level 3. Player 2 has moves 2, 4, 6 and
// 8, each the first ball in its column, which gives a diagonal on the floor.
INSTANTIATE_TEST_SUITE_P(
    ByEachPlayer, Wins,
    ::testing::Values(TSiegCase{"Player1",
                                {{0, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 0}},
                                MarkeSiegBlau,
                                clBlue,
                                {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}}},
                      TSiegCase{"Player2",
                                {{2, 2}, {0, 3}, {2, 2}, {1, 2}, {3, 1}, {2, 1}, {3, 3}, {3, 0}},
                                MarkeSiegRot,
                                clRed,
                                {{0, 3, 0}, {1, 2, 0}, {2, 1, 0}, {3, 0, 0}}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(GameLoop, ClosingWhileTheComputersPlayPlacesNoFurtherBall) {
  // No count of balls can be -1, so the comparison below cannot pass by chance if the step never
  // ran.
  int BeimSchliessen = -1;
  Skript.Wenn([&] { return Belegt() == 4; },
              [&] {
                BeimSchliessen = Belegt();
                CloseAsTheWindowSystem(*Form);
              });
  Skript.Start();
  Form->Starten1->Click();
  ASSERT_TRUE(Skript.Fertig());
  EXPECT_TRUE(Form->Abbruch);
  EXPECT_TRUE(Application->Terminated());
  EXPECT_EQ(Belegt(), BeimSchliessen);
  PruefeAbgleich();
  EXPECT_EQ(Form->Spiel->Spielerart[1], KeinSpieler);
  EXPECT_EQ(Form->Spiel->Spielerart[2], KeinSpieler);
}

TEST_F(GameLoop, NewGameStopsTheCeremonyAndClearsTheBalls) {
  Form->MI_sp_sp->Click();
  Zuege({{0, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 0}});
  Skript.Start();
  Form->Starten1->Click();
  ASSERT_TRUE(Form->Ti_Siegerehrung->Enabled);
  Tick();
  // Makes sure the ceremony has already recoloured the line, so that the new game has something to
  // clear away.
  ASSERT_EQ(Figur("Ball_003")->Brush.Color, clWhite);

  // The first script has run out with the won game, so the new game gets one of its own.
  TSkript Neu(*Form);
  Neu.BeiMensch([&] {
    EXPECT_FALSE(Form->Ti_Siegerehrung->Enabled);
    EXPECT_TRUE(KugelnUndStuecke().empty());
    EXPECT_EQ(Farbe("Stab_00"), clYellow);  // the rods keep their colours
    EXPECT_EQ(Belegt(), 0);
    Form->Beenden1->Click();
  });
  Neu.Start();
  // Returns only after the step above has chosen Beenden1, since the new game waits for a human
  // until then.
  Form->Starten1->Click();
  EXPECT_TRUE(Neu.Fertig());
  EXPECT_FALSE(Form->Ti_Siegerehrung->Enabled);
}

// One way of closing the window, called while the game loop waits for a human.
struct TSchliessCase {
  const char* Name;
  std::function<void(TForm1&)> Schliesse;
};

class Closing : public GameLoop, public ::testing::WithParamInterface<TSchliessCase> {};

TEST_P(Closing, WhileAHumanIsToMoveEndsTheGameWithoutAnotherBall) {
  Form->MI_sp_co->Click();
  Zuege({{2, 2}});
  // The human waits again only after the computer has answered, so two balls lie on the board when
  // the window closes.
  Skript.BeiMensch([&] { GetParam().Schliesse(*Form); });
  Skript.Start();
  Form->Starten1->Click();
  EXPECT_TRUE(Skript.Fertig());
  EXPECT_TRUE(Form->Abbruch);
  EXPECT_TRUE(Application->Terminated());
  EXPECT_FALSE(Form->Visible);
  EXPECT_EQ(Belegt(), 2);  // the human's ball and the computer's answer
  PruefeAbgleich();
  EXPECT_FALSE(Form->Ti_Siegerehrung->Enabled);
  EXPECT_EQ(Form->Spiel->Spielerart[1], KeinSpieler);
}

INSTANTIATE_TEST_SUITE_P(
    AllWays, Closing,
    ::testing::Values(TSchliessCase{"Beenden", [](TForm1& F) { F.Beenden1->Click(); }},
                      TSchliessCase{"CloseButton", [](TForm1& F) { CloseAsTheWindowSystem(F); }},
                      // The box holds a close back while it is up (see the end-to-end test).
                      TSchliessCase{"CloseButtonAfterTheInfoBox",
                                    [](TForm1& F) {
                                      // Queued before the click on Info1, which does not return
                                      // until the box is closed; the timer fires inside the box's
                                      // own event loop and presses its button.
                                      QTimer::singleShot(0, [] {
                                        QWidget* Box = QApplication::activeModalWidget();
                                        ASSERT_NE(Box, nullptr);
                                        Box->findChild<QAbstractButton*>()->click();
                                      });
                                      F.Info1->Click();
                                      // The close below would be held back by a box that is still
                                      // up.
                                      ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
                                      CloseAsTheWindowSystem(F);
                                    }}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
