// SPDX-License-Identifier: GPL-3.0-or-later
#include "view3d/anzeige.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QWindow>
#include <memory>
#include <string>
#include <vector>

#include "tests/view3d/ausgabe.h"
#include "tests/view3d/bildschirm.h"

namespace {

// The model as the window starts with it.
TPunkte Gedreht(std::int32_t WinkelX, std::int32_t WinkelY, std::int32_t WinkelZ,
                bool Startansicht = true) {
  TSzene Szene;
  Szene.Aufbauen();
  if (Startansicht) Szene.Drehen(70, 35, 0);
  // Tests compare the points exactly, so this must repeat the window's own sequence of turns: the
  // start view first, then the turn under test. Without the start view the turn applies to the
  // freshly built model, as it does after a drag.
  Szene.Drehen(WinkelX, WinkelY, WinkelZ);
  return Szene.Punkte;
}

TBrett Stellung(const std::vector<std::pair<TFeld, std::uint8_t>>& Baelle) {
  TBrett B;
  B.AmZug = 1;
  // Cells that are not listed keep their default. If a cell is listed twice, the later code wins.
  for (const auto& [Feld, Code] : Baelle) B.Zelle(Feld.X, Feld.Y, Feld.Z) = Code;
  return B;
}

class AnzeigeTest : public testing::Test {
 protected:
  // The form has no owner, so the pointer alone decides when it is destroyed.
  void SetUp() override { Anzeige = std::make_unique<TF_Anzeige>(nullptr); }

  QWidget* Client() const { return Anzeige->ClientArea(); }
  // Projects the model as it is turned at this moment, so a pixel worked out before a turn is out
  // of date after it.
  TPunkt Mitte(int Index) const { return Projektion(Anzeige->Punkte[Index]); }
  TPunkt Mitte(int x, int y, int z) const { return Mitte(KugelIndex(x, y, z)); }

  // The canvas picture the window shows, at a projected point.
  TColor Bild(TPunkt P) const { return PixelOf(*Anzeige->Canvas.Picture(), P.X, P.Y); }

  // A line or outline passes within a pixel of P; the line's own rasterising decides which.
  bool StrichBei(TPunkt P) const {
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        // The bounds are tested first, so that a point near the edge never reads a pixel outside
        // the client area.
        if (Client()->rect().contains(P.X + dx, P.Y + dy) && Bild({P.X + dx, P.Y + dy}) == clBlack)
          return true;
      }
    }
    return false;
  }

  // As at start-up the main window exists first, so closing the view does not end the run.
  TForm Hauptfenster{nullptr};
  // Declared after the main form, so it is created later and destroyed earlier.
  std::unique_ptr<TF_Anzeige> Anzeige;
};

TEST_F(AnzeigeTest, CreatedHiddenInTheStartViewWithAnEmptyBoard) {
  EXPECT_EQ(F_Anzeige, Anzeige.get());
  EXPECT_EQ(Anzeige->Caption(), "3D - Anzeige");
  EXPECT_EQ(Anzeige->Window()->windowTitle(), QString("3D - Anzeige"));
  EXPECT_EQ(Anzeige->Width(), 681);
  EXPECT_EQ(Anzeige->Height(), 582);
  EXPECT_EQ(Client()->size(), QSize(665, 543));
  EXPECT_EQ(Anzeige->Position, poScreenCenter);
  EXPECT_FALSE(Anzeige->Visible());
  EXPECT_FALSE(Anzeige->Window()->isVisible());
  EXPECT_EQ(Anzeige->Punkte, Gedreht(0, 0, 0));
  EXPECT_EQ(Anzeige->Brett, TBrett{});
  // There is no picture until something is drawn, so Bild may only be called after a button, a
  // drag or ZeigeStellung has drawn one.
  EXPECT_EQ(Anzeige->Canvas.Picture(), nullptr) << "creating the form draws nothing";
}

TEST_F(AnzeigeTest, GlobalPointerFollowsTheForm) {
  // Assigning straight over the old form would destroy it only after the new one was built, and
  // the null in between could not be seen.
  Anzeige.reset();
  EXPECT_EQ(F_Anzeige, nullptr);
  Anzeige = std::make_unique<TF_Anzeige>(nullptr);
  EXPECT_EQ(F_Anzeige, Anzeige.get());
}

struct Knopf {
  // A pointer to member, because the table is built before any form exists. It is applied to the
  // current form with .* in the tests.
  TButton* TF_Anzeige::*Feld;
  std::string Name;
  int Left;
  std::string Caption;
  int TabOrder;
  std::int32_t WinkelX, WinkelY, WinkelZ;
};

// The order matters twice: it is the order of the form's components, and each minus button stands
// directly before its plus button.
const std::vector<Knopf> Knoepfe = {
    {&TF_Anzeige::B_xMinus, "B_xMinus", 8, "-", 0, -5, 0, 0},
    {&TF_Anzeige::B_xPlus, "B_xPlus", 40, "+", 1, 5, 0, 0},
    {&TF_Anzeige::B_yMinus, "B_yMinus", 80, "-", 2, 0, -5, 0},
    {&TF_Anzeige::B_yPlus, "B_yPlus", 112, "+", 3, 0, 5, 0},
    {&TF_Anzeige::b_zMinus, "b_zMinus", 152, "-", 4, 0, 0, -5},
    {&TF_Anzeige::B_zPlus, "B_zPlus", 184, "+", 5, 0, 0, 5},
};

TEST_F(AnzeigeTest, SixButtonsTurnByTheirStepAndDraw) {
  ASSERT_EQ(Anzeige->ComponentCount(), 6) << "the six buttons are the form's only components";
  for (std::size_t i = 0; i < Knoepfe.size(); ++i) {
    const Knopf& K = Knoepfe[i];
    SCOPED_TRACE(K.Name);
    TButton* B = (*Anzeige).*K.Feld;
    EXPECT_EQ(Anzeige->Components(static_cast<int>(i)), B);
    EXPECT_EQ(B->Name, K.Name);
    EXPECT_EQ(B->Caption(), K.Caption);
    EXPECT_EQ(B->TabOrder(), K.TabOrder);
    EXPECT_EQ(B->Widget()->geometry(), QRect(K.Left, 0, 17, 17));
    EXPECT_EQ(static_cast<QPushButton*>(B->Widget())->text(), QString::fromStdString(K.Caption));

    // Goes back to the start view, so that each button is checked for its own step and not for the
    // sum of the steps so far.
    Anzeige->Punkte = Gedreht(0, 0, 0);
    B->Click();
    EXPECT_EQ(Anzeige->Punkte, Gedreht(K.WinkelX, K.WinkelY, K.WinkelZ));
    ASSERT_NE(Anzeige->Canvas.Picture(), nullptr);
    EXPECT_EQ(Bild(Mitte(EckIndex(0, 1))), clBlack) << "the plate follows the turn";
  }
}

TEST_F(AnzeigeTest, ButtonAndItsPartnerGiveBackThePicture) {
  Anzeige->ZeigeStellung(Stellung({{{0, 0, 0}, 1}, {{1, 2, 3}, 5}, {{3, 1, 1}, 2}}));
  // A copy by value, which keeps these pixels while the canvas goes on drawing.
  const QImage Vorher = *Anzeige->Canvas.Picture();
  for (std::size_t i = 0; i < Knoepfe.size(); ++i) {
    const Knopf& Erster = Knoepfe[i];
    // Flipping the lowest bit of the index finds the partner: 0 and 1, 2 and 3, 4 and 5. Each pair
    // is thus tried in both orders.
    const Knopf& Partner = Knoepfe[i ^ 1];
    SCOPED_TRACE(Erster.Name + " then " + Partner.Name);
    ((*Anzeige).*Erster.Feld)->Click();
    // Without this check two buttons that do nothing would pass as well.
    EXPECT_NE(*Anzeige->Canvas.Picture(), Vorher);
    ((*Anzeige).*Partner.Feld)->Click();
    EXPECT_EQ(*Anzeige->Canvas.Picture(), Vorher);
  }
}

struct Zug {
  std::string Name;
  int X, Y;
  Qt::MouseButtons Gehalten;
  std::int32_t WinkelX, WinkelY;
};

TEST_F(AnzeigeTest, DraggingWithTheLeftButtonSetsTheViewFromThePointer) {
  // The outer size is 681 by 582, with halves of 340 and 291. X = 0, 170 and 340 give -180, -90
  // and 0. Y = 291 gives 90, and Y = 100 gives 100 * 90 / 291 = 30.9, cut to 30.
  const std::vector<Zug> Faelle = {
      {"middle of the top edge looks straight down", 340, 0, Qt::LeftButton, 0, 0},
      {"left edge, half the outer height", 0, 291, Qt::LeftButton, 90, -180},
      {"other buttons held as well", 170, 100, Qt::LeftButton | Qt::RightButton, 30, -90},
  };
  Anzeige->Show();
  for (const auto& F : Faelle) {
    SCOPED_TRACE(F.Name);
    Anzeige->Punkte = Gedreht(5, 5, 5);  // a turn the drag must forget
    BewegeMaus(Client(), F.X, F.Y, F.Gehalten);
    // The pointer's position alone sets the view, so neither the turn made above nor the start
    // view may be left in the points.
    EXPECT_EQ(Anzeige->Punkte, Gedreht(F.WinkelX, F.WinkelY, 0, false));
    ASSERT_NE(Anzeige->Canvas.Picture(), nullptr);
    // The picture shows the new view: the plate outline passes through its corners.
    int Sichtbar = 0;
    // Relies on the four corners having consecutive indices.
    for (int Ecke = EckIndex(0, 0); Ecke <= EckIndex(1, 1); ++Ecke) {
      const TPunkt P = Mitte(Ecke);
      if (!Client()->rect().contains(P.X, P.Y)) continue;
      ++Sichtbar;
      EXPECT_TRUE(StrichBei(P)) << "corner " << Ecke;
    }
    // Corners outside the client area are skipped, so at least one must have been checked for the
    // loop to mean anything.
    EXPECT_GT(Sichtbar, 0);
  }
}

TEST_F(AnzeigeTest, EachTurnShowsOnTheScreenAtOnce) {
  Anzeige->ZeigeStellung(Stellung({{{0, 0, 3}, 1}, {{3, 3, 3}, 5}}));
  // The new window has to be exposed before its pixels can be read. From here on no more events
  // are processed, so each later picture must reach the screen within the call that turns the
  // model.
  Application->ProcessMessages();
  ASSERT_TRUE(Anzeige->Window()->windowHandle()->isExposed());
  // Projects the balls afresh at each call, because every turn moves them to other pixels.
  auto ZeigtBaelle = [&] {
    EXPECT_EQ(ShownAt(Client(), Mitte(0, 0, 3).X, Mitte(0, 0, 3).Y), clBlue);
    EXPECT_EQ(ShownAt(Client(), Mitte(3, 3, 3).X, Mitte(3, 3, 3).Y), clRed);
  };
  ZeigtBaelle();
  // The balls move far, and no event runs before the screen is looked at.
  BewegeMaus(Client(), 340, 0, Qt::LeftButton);
  ZeigtBaelle();
  BewegeMaus(Client(), 600, 400, Qt::LeftButton);
  ZeigtBaelle();
  Anzeige->B_zPlus->Click();
  ZeigtBaelle();
}

TEST_F(AnzeigeTest, MovingWithoutTheLeftButtonChangesNothing) {
  Anzeige->Show();
  for (Qt::MouseButtons Gehalten :
       {Qt::MouseButtons(Qt::NoButton), Qt::MouseButtons(Qt::RightButton),
        Qt::MouseButtons(Qt::MiddleButton), Qt::RightButton | Qt::MiddleButton}) {
    SCOPED_TRACE(testing::Message() << "buttons " << Gehalten.toInt());
    BewegeMaus(Client(), 0, 291, Gehalten);
    EXPECT_EQ(Anzeige->Punkte, Gedreht(0, 0, 0));
    // Showing the window makes no picture either, so one found here could only come from the move.
    EXPECT_EQ(Anzeige->Canvas.Picture(), nullptr) << "nothing is drawn";
  }
}

TEST_F(AnzeigeTest, DragUsesTheCurrentOuterWidth) {
  // Half of 1000 looks straight down; half the client width (984) would not.
  Anzeige->Width = 1000;
  Anzeige->Show();
  BewegeMaus(Client(), 500, 0, Qt::LeftButton);
  EXPECT_EQ(Anzeige->Punkte, Gedreht(0, 0, 0, false));
}

TEST_F(AnzeigeTest, StraightTopViewShowsOnlyTheTopBallOfEachRod) {
  // Three balls stand on one rod, blue, blue and red from the bottom up. Seen from straight above,
  // the red one must hide even the centre of the lowest.
  Anzeige->ZeigeStellung(Stellung({{{1, 2, 0}, 1}, {{1, 2, 1}, 1}, {{1, 2, 2}, 5}}));
  BewegeMaus(Client(), 340, 0, Qt::LeftButton);
  EXPECT_EQ(Bild(Mitte(1, 2, 0)), clRed);
  // A rod seen end on is a single point, and a line to the same point paints nothing.
  EXPECT_EQ(Mitte(FussIndex(3, 0)), Mitte(KopfIndex(3, 0)));
  EXPECT_EQ(Bild(Mitte(FussIndex(3, 0))), clGray);
}

TEST_F(AnzeigeTest, AnzeigenShowsTheWindowWithThePositionAtOnce) {
  struct Ball {
    TFeld Feld;
    std::uint8_t Code;
    TColor Farbe;
  };
  // Each ball stands on a corner rod of its own and at a different height, and the four codes
  // cover both plain colours and both winning marks.
  const std::vector<Ball> Baelle = {
      {{0, 0, 0}, 1, clBlue},
      {{3, 0, 1}, MarkeSiegRot, clSiegRot},
      {{0, 3, 2}, MarkeSiegBlau, clSiegBlau},
      {{3, 3, 3}, 5, clRed},
  };
  TBrett B;
  for (const Ball& K : Baelle) B.Zelle(K.Feld.X, K.Feld.Y, K.Feld.Z) = K.Code;
  // Differs from the value Stellung sets, so the comparison below also covers the side to move.
  B.AmZug = 2;

  Anzeige->ZeigeStellung(B);
  EXPECT_EQ(Anzeige->Brett, B) << "the whole position is copied";
  ASSERT_TRUE(Anzeige->Window()->isVisible());
  // The window system puts the new window on the screen.
  Application->ProcessMessages();
  ASSERT_TRUE(Anzeige->Window()->windowHandle()->isExposed());

  // What the screen shows after "Anzeigen", and what a later repaint shows again.
  const QImage Wieder = Neugemalt(Client());
  // Checks each point twice, on the screen as it is and in a fresh painting of the client area,
  // since a picture that is only on the screen would be lost at the next repaint.
  auto Pruefe = [&](const char* Was, TPunkt P, TColor Soll) {
    SCOPED_TRACE(testing::Message() << Was << " at (" << P.X << ", " << P.Y << ")");
    EXPECT_EQ(ShownAt(Client(), P.X, P.Y), Soll) << "on the screen at once";
    EXPECT_EQ(PixelOf(Wieder, P.X, P.Y), Soll) << "after a repaint";
  };
  Pruefe("background, top right", {650, 30}, clSilver);
  Pruefe("background, bottom left", {5, 530}, clSilver);
  // The pixels for the plate hold for the start view only. This one is near the plate's middle:
  // the corners (331, 150) and (447, 578) average to (389, 364).
  Pruefe("plate between the rods", {390, 370}, clGray);
  Pruefe("plate corner 64", {331, 150}, clBlack);
  for (const Ball& K : Baelle) Pruefe("ball", Mitte(K.Feld.X, K.Feld.Y, K.Feld.Z), K.Farbe);
}

TEST_F(AnzeigeTest, EmptyBoardShowsThePlateAndSixteenRods) {
  Anzeige->ZeigeStellung(TBrett{});
  const std::vector<TPunkt> Ecken = {{331, 150}, {121, 453}, {447, 578}, {657, 276}};
  for (const TPunkt& Ecke : Ecken) {
    // The client area is 543 high, so the corner at (447, 578) falls below it and only the other
    // three are checked.
    if (Ecke.Y < Client()->height()) {
      EXPECT_TRUE(StrichBei(Ecke)) << Ecke.X << ", " << Ecke.Y;
    }
  }
  for (int x = 0; x <= 3; ++x) {
    for (int y = 0; y <= 3; ++y) {
      SCOPED_TRACE(testing::Message() << "rod " << x << ", " << y);
      // The foot is the line's starting point and is tested exactly, whereas further up the rod
      // may pass a pixel beside the projected point.
      EXPECT_EQ(Bild(Mitte(FussIndex(x, y))), clBlack) << "the rod starts at its foot";
      EXPECT_TRUE(StrichBei(Mitte(KugelIndex(x, y, 1)))) << "and runs through its cells";
    }
  }
}

TEST_F(AnzeigeTest, OtherCodesKeepTheColourOfTheBallBefore) {
  // Row 3 is drawn first, from x = 0 up: the first ball finds the plate's gray.
  Anzeige->ZeigeStellung(Stellung({{{0, 3, 0}, 3}, {{2, 3, 0}, 5}, {{3, 3, 0}, 3}}));
  const TPunkt Erster = Mitte(0, 3, 0);
  EXPECT_EQ(Bild(Erster), clGray);
  // The outline lies 20 pixels from the centre, which is the ball's radius.
  EXPECT_TRUE(StrichBei({Erster.X, Erster.Y - 20})) << "it is drawn, outlined";
  EXPECT_EQ(Bild(Mitte(3, 3, 0)), clRed);
}

TEST_F(AnzeigeTest, LaterRowsAndHigherBallsCoverEarlierOnes) {
  // There is no depth sorting: a half turn about the vertical axis brings the other ball
  // to the front, and the drawing order still decides.
  struct Paar {
    std::string Name;
    TFeld Frueher, Spaeter;
    std::int32_t WinkelY;
  };
  const std::vector<Paar> Faelle = {
      {"higher ball of the same rod", {0, 0, 0}, {0, 0, 1}, 0},
      {"higher ball of the same rod, seen from behind", {0, 0, 0}, {0, 0, 1}, 360},
      {"row 0 over row 1", {1, 1, 0}, {2, 0, 3}, 0},
      {"row 0 over row 1, seen from behind", {1, 1, 0}, {2, 0, 3}, 360},
  };
  for (const auto& F : Faelle) {
    SCOPED_TRACE(F.Name);
    // Set before ZeigeStellung, which draws with the orientation it finds.
    Anzeige->Punkte = Gedreht(0, F.WinkelY, 0);
    Anzeige->ZeigeStellung(Stellung({{F.Frueher, 5}, {F.Spaeter, 1}}));
    const TPunkt A = Mitte(F.Frueher.X, F.Frueher.Y, F.Frueher.Z);
    const TPunkt B = Mitte(F.Spaeter.X, F.Spaeter.Y, F.Spaeter.Z);
    const int dx = A.X - B.X, dy = A.Y - B.Y;
    // Two balls of radius 20 overlap when their centres are less than 40 apart. Comparing squares,
    // against 1600, avoids the root. The midpoint then lies inside both balls, so its colour tells
    // which was drawn last.
    ASSERT_LT(dx * dx + dy * dy, 40 * 40) << "the balls overlap";
    EXPECT_EQ(Bild({(A.X + B.X) / 2, (A.Y + B.Y) / 2}), clBlue);
    // The centre of the earlier ball stays free only while the two centres are more than a radius
    // apart.
    EXPECT_EQ(Bild(A), clRed) << "the earlier ball still shows beside it";
  }
}

TEST_F(AnzeigeTest, ThePictureIsASnapshotOfThePosition) {
  TBrett Spiel = Stellung({{{0, 0, 0}, 1}});
  Anzeige->ZeigeStellung(Spiel);
  Spiel.Zelle(3, 0, 0) = 5;  // a move in the main window after "Anzeigen"

  // The buttons and the drag all draw again, so a form that looked into the caller's board would
  // show the new ball now.
  Anzeige->B_xPlus->Click();
  Anzeige->B_xMinus->Click();
  BewegeMaus(Client(), 300, 200, Qt::LeftButton);
  EXPECT_NE(Bild(Mitte(3, 0, 0)), clRed);
  EXPECT_EQ(Bild(Mitte(0, 0, 0)), clBlue);

  Anzeige->ZeigeStellung(Spiel);
  EXPECT_EQ(Bild(Mitte(3, 0, 0)), clRed);
}

TEST_F(AnzeigeTest, ClosingOnlyHidesAndKeepsTheOrientation) {
  Anzeige->ZeigeStellung(Stellung({{{0, 0, 0}, 1}}));
  Anzeige->B_yPlus->Click();
  // A copy taken after a turn, so that falling back to the start view would be noticed.
  const TPunkte Gedrehte = Anzeige->Punkte;

  CloseAsTheWindowSystem(*Anzeige);
  EXPECT_FALSE(Anzeige->Window()->isVisible());
  EXPECT_FALSE(Application->Terminated());
  EXPECT_EQ(F_Anzeige, Anzeige.get());

  // The same form is used again: the position is replaced as a whole, so the old blue ball must
  // go, while the orientation stays.
  Anzeige->ZeigeStellung(Stellung({{{1, 1, 0}, 5}}));
  EXPECT_TRUE(Anzeige->Window()->isVisible());
  EXPECT_EQ(Anzeige->Punkte, Gedrehte);
  EXPECT_EQ(Bild(Mitte(1, 1, 0)), clRed);
  EXPECT_NE(Bild(Mitte(0, 0, 0)), clBlue);
}

}  // namespace
