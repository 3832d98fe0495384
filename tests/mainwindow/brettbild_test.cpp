// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/mainwindow/hauptfenster.h"

namespace {

using BoardPicture = Hauptfenster;

struct TBounds {
  int Left, Top, Width, Height;
  friend bool operator==(const TBounds&, const TBounds&) = default;
};
// GoogleTest finds this function by its name and argument type and uses it in failure messages,
// which would otherwise show the raw bytes of the struct.
void PrintTo(const TBounds& B, std::ostream* Out) {
  *Out << B.Left << ", " << B.Top << ", " << B.Width << " x " << B.Height;
}
TBounds BoundsOf(const TShape& S) {
  return {S.Left, S.Top, S.Width, S.Height};
}

TEST_F(BoardPicture, SixteenRodsAtTheirPixelsAfterTheDesignedComponents) {
  // Each row further back starts 40 pixels further right and 48 higher, with rods 12 shorter and
  // set 4 closer together: 80, 76, 72 and 68 apart. The feet of the rods are thus 60 pixels apart,
  // at 285, 225, 165 and 105.
  const TBounds Rods[4][4] = {
      // indexed [y][x]
      {{40, 180, 9, 105}, {120, 180, 9, 105}, {200, 180, 9, 105}, {280, 180, 9, 105}},
      {{80, 132, 9, 93}, {156, 132, 9, 93}, {232, 132, 9, 93}, {308, 132, 9, 93}},
      {{120, 84, 9, 81}, {192, 84, 9, 81}, {264, 84, 9, 81}, {336, 84, 9, 81}},
      {{160, 36, 9, 69}, {228, 36, 9, 69}, {296, 36, 9, 69}, {364, 36, 9, 69}},
  };
  // The rods are the last sixteen components, so this count is also the index of the first of
  // them.
  const int Designed = Form->ComponentCount() - 16;
  EXPECT_EQ(Form->Components(0), Form->Shape1);
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 4; ++y) {
      // Rods are created with y running fastest, so rod (2, 1) is number 9 after the designed
      // components, while the table above is indexed by y first.
      auto* Rod = dynamic_cast<TShape*>(Form->Components(Designed + 4 * x + y));
      ASSERT_NE(Rod, nullptr);
      EXPECT_EQ(Rod->Name, Stab(x, y));
      EXPECT_EQ(BoundsOf(*Rod), Rods[y][x]) << Rod->Name;
      EXPECT_EQ(Rod->Shape, stRoundRect);
      EXPECT_EQ(Farbe(Rod->Name), clOlive);
      EXPECT_TRUE(Rod->Visible);
    }
  for (int i = 0; i < Designed; ++i) {
    auto* S = dynamic_cast<TShape*>(Form->Components(i));
    EXPECT_TRUE(!S || S == Form->Shape1) << "only the template shape precedes the rods";
  }
}

// x, y and z name the cell, z counting upwards from 0; Ball and Piece are the pixels expected for
// the ball and for the bit of rod drawn with it.
struct TBallCase {
  int x, y, z;
  std::uint8_t Spieler;
  TBounds Ball, Piece;
};

class BallPlacement : public Hauptfenster, public ::testing::WithParamInterface<TBallCase> {};

TEST_P(BallPlacement, BallAndRodPieceSitAtTheirPixels) {
  const TBallCase& C = GetParam();
  const TZug Saeule{C.x, C.y};
  // The balls below alternate between the players; a ball on another column makes the one
  // looked at C.Spieler's.
  for (int z = 0; z < C.z; ++z) Form->SetzeKugel(Form->Spiel->Brett.AmZug, Saeule);
  // For cell (3, 0, 1) and player 1, one ball of player 1 lies below and player 2 is to move, so
  // player 2 first plays (1, 2). Two steps on modulo 4 is a different column for every x and y.
  if (Form->Spiel->Brett.AmZug != C.Spieler)
    Form->SetzeKugel(Form->Spiel->Brett.AmZug, {(C.x + 2) % 4, (C.y + 2) % 4});
  Form->SetzeKugel(C.Spieler, Saeule);

  // The qualification is needed because the variable being declared already hides the fixture's
  // Ball within its own initializer.
  TShape* Ball = Figur(Hauptfenster::Ball(C.x, C.y, C.z));
  TShape* Piece = Figur(Stab(C.x, C.y) + std::to_string(C.z));
  ASSERT_NE(Ball, nullptr);
  ASSERT_NE(Piece, nullptr);
  EXPECT_EQ(BoundsOf(*Ball), C.Ball);
  EXPECT_EQ(BoundsOf(*Piece), C.Piece);
  EXPECT_EQ(Ball->Shape, stCircle);
  EXPECT_EQ(Piece->Shape, stRoundRect);
  EXPECT_EQ(Ball->Brush.Color, C.Spieler == 1 ? clBlue : clRed);
  EXPECT_EQ(Ball->Pen.Color, clBlack);
  EXPECT_EQ(Form->Spiel->Brett.Zelle(C.x, C.y, C.z), Kugelwert[C.Spieler]);
  EXPECT_EQ(Form->Spiel->Brett.AmZug, 3 - C.Spieler);
  // The piece lies over the ball, and the column of the move is marked.
  EXPECT_GT(Form->ClientArea()->children().indexOf(Piece->Widget()),
            Form->ClientArea()->children().indexOf(Ball->Widget()));
  // The sweep over all sixteen rods also covers the column of the extra ball, whose mark must have
  // gone again.
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 4; ++y)
      EXPECT_EQ(Farbe(Stab(x, y)), x == C.x && y == C.y ? clYellow : clOlive) << x << y;
  // The pieces of the balls below are repainted as well, so the whole column shows the mark and
  // not just its newest part.
  for (int z = 0; z <= C.z; ++z) EXPECT_EQ(Farbe(Stab(C.x, C.y) + std::to_string(z)), clYellow);

  Form->Repaint();
  // Two pixels below the centre lies clear of the piece, which covers only the upper part of the
  // ball: for cell (0, 0, 0) the point is (44, 274), and the piece ends at y = 269. Yellow here
  // would mean that the rod covers the ball.
  EXPECT_EQ(ShownAt(Form->ClientArea(), C.Ball.Left + C.Ball.Width / 2,
                    C.Ball.Top + C.Ball.Height / 2 + 2),
            C.Spieler == 1 ? clBlue : clRed);
}

// The cells span the front and back rows and the bottom and top levels. Balls shrink with the row,
// 25, 21 and 19 pixels for y = 0, 2 and 3, and a level is 25, 19 and 16 pixels high: in row 3, 89
// - 3 * 16 = 41.
INSTANTIATE_TEST_SUITE_P(
    Cells, BallPlacement,
    ::testing::Values(TBallCase{0, 0, 0, 1, {32, 260, 25, 25}, {40, 260, 9, 10}},
                      TBallCase{0, 0, 3, 2, {32, 185, 25, 25}, {40, 185, 9, 10}},
                      TBallCase{3, 0, 1, 1, {272, 235, 25, 25}, {280, 235, 9, 10}},
                      TBallCase{1, 2, 0, 2, {186, 146, 21, 21}, {192, 145, 9, 8}},
                      TBallCase{1, 2, 3, 1, {186, 89, 21, 21}, {192, 88, 9, 8}},
                      TBallCase{3, 3, 0, 1, {359, 89, 19, 19}, {364, 88, 9, 7}},
                      TBallCase{3, 3, 3, 2, {359, 41, 19, 19}, {364, 40, 9, 7}}),
    [](const auto& Info) {
      // GoogleTest accepts only letters, digits and underscores in these names and wants them
      // distinct, which holds while no cell is listed twice.
      return "Cell" + std::to_string(Info.param.x) + std::to_string(Info.param.y) +
             std::to_string(Info.param.z);
    });

TEST_F(BoardPicture, NextMoveMovesTheMarkAndLimeRodsTurnOliveOrYellow) {
  Form->Partie.Neu(Mensch, Mensch, 2);  // the pointer marks rods only for a human to move
  Form->SetzeKugel(1, {0, 0});
  Zeige(2, 2);  // lime
  ASSERT_EQ(Farbe(Stab(2, 2)), clLime);
  Form->SetzeKugel(2, {3, 3});
  EXPECT_EQ(Farbe(Stab(0, 0)), clOlive);
  EXPECT_EQ(Farbe("Stab_000"), clOlive);
  EXPECT_EQ(Farbe(Stab(2, 2)), clOlive);
  EXPECT_EQ(Farbe(Stab(3, 3)), clYellow);
  EXPECT_EQ(Farbe("Stab_330"), clYellow);
  // This time the ball goes onto the very rod pointed at: the mark of the move has to win over the
  // pointer's lime.
  Zeige(1, 0);
  ASSERT_EQ(Farbe(Stab(1, 0)), clLime);
  Form->SetzeKugel(1, {1, 0});
  EXPECT_EQ(Farbe(Stab(1, 0)), clYellow);
  EXPECT_EQ(Figur("Ball_000")->Brush.Color, clBlue);  // balls keep their colours
}

TEST_F(BoardPicture, LoescheKugelnRemovesBallsAndPiecesOnly) {
  // The count is taken before any ball is placed; clearing an empty board must leave it as it is.
  const int Leer = Form->ComponentCount();
  Form->LoescheKugeln();
  EXPECT_EQ(Form->ComponentCount(), Leer);

  for (TZug Z : {TZug{0, 0}, TZug{0, 0}, TZug{3, 2}, TZug{1, 1}, TZug{0, 0}})
    Form->SetzeKugel(Form->Spiel->Brett.AmZug, Z);
  // Five moves add a ball and a rod piece each, hence ten components.
  ASSERT_EQ(Form->ComponentCount(), Leer + 10);
  Form->LoescheKugeln();
  EXPECT_EQ(Form->ComponentCount(), Leer);
  EXPECT_TRUE(KugelnUndStuecke().empty());
  EXPECT_EQ(Farbe(Stab(0, 0)), clYellow);  // the last move's rod keeps its mark
  EXPECT_EQ(Farbe(Stab(3, 2)), clOlive);
  EXPECT_NE(Figur("Shape1"), nullptr);
  Form->Repaint();
  // (44, 272) is the centre of the removed ball, 32 + 12 and 260 + 12. Rod (0, 0) runs behind it
  // from y = 180 to 284, so its yellow shows once the ball and piece are gone.
  EXPECT_EQ(ShownAt(Form->ClientArea(), 44, 272), clYellow);  // where Ball_000 lay
}

}  // namespace
