// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/shape.h"

#include <gtest/gtest.h>

#include "tests/support/screen.h"
#include "toolkit/form.h"

namespace {

// Draws shapes on a silver form that is already on the screen and reads back single pixels to
// check outline, filling and covering order. Make creates a shape owned by the form, and Repaint
// puts it on the screen before At samples a client pixel. A last test sends mouse input to a
// shape's own widget and checks the coordinates and buttons its handlers receive.
class ShapeOnForm : public ::testing::Test {
 protected:
  ShapeOnForm() {
    // Less the frame of 16 and 39 this leaves a client area of 200 by 200, which holds all the
    // sampled points.
    Form.Width = 216;
    Form.Height = 239;
    Form.Color = clSilver;
    ShowOnScreen(Form);
  }
  TShape* Make(TShapeType Kind, int Left, int Top, int Width, int Height, TColor Brush) {
    auto* S = new TShape(&Form);
    S->Shape = Kind;
    S->Left = Left;
    S->Top = Top;
    S->Width = Width;
    S->Height = Height;
    S->Brush.Color = Brush;
    S->Pen.Color = clBlack;
    return S;
  }
  TColor At(int X, int Y) { return ShownAt(Form.ClientArea(), X, Y); }
  TForm Form;
};

struct TPixel {
  int X, Y;
  TColor Expected;
};

TEST_F(ShapeOnForm, CircleIsInscribedInTheShorterSideAndCentred) {
  // The spare width is split evenly: 10 + (40 - 20) / 2 = 20 is the first column, and the rows run
  // from 10 to 29.
  Make(stCircle, 10, 10, 40, 20, clBlue);  // circle 20 across, at x 20..39
  Form.Repaint();
  const TPixel Pixels[] = {
      {30, 20, clBlue},    // centre
      {20, 20, clBlack},   // leftmost point of the outline
      {39, 20, clBlack},   // rightmost point
      {30, 10, clBlack},   // top
      {30, 29, clBlack},   // bottom
      {15, 20, clSilver},  // inside the control, left of the circle
      {40, 20, clSilver},  // just right of the circle
      {20, 10, clSilver},  // corner of the circle's square
  };
  for (const TPixel& P : Pixels) EXPECT_EQ(At(P.X, P.Y), P.Expected) << "at " << P.X << ", " << P.Y;
}

TEST_F(ShapeOnForm, RoundRectHasPenOutlineAndRoundedCorners) {
  Make(stRoundRect, 40, 20, 40, 60, clYellow);  // corner ellipse 10 across
  Form.Repaint();
  const TPixel Pixels[] = {
      {60, 50, clYellow},  // inside
      {40, 50, clBlack},   // left edge
      {79, 50, clBlack},   // right edge
      {60, 20, clBlack},   // top edge
      {60, 79, clBlack},   // bottom edge
      {80, 50, clSilver},  // outside
      {40, 20, clSilver},  // the corner is cut off
      {79, 79, clSilver},
  };
  for (const TPixel& P : Pixels) EXPECT_EQ(At(P.X, P.Y), P.Expected) << "at " << P.X << ", " << P.Y;
}

TEST_F(ShapeOnForm, LaterShapesCoverEarlierOnesAndDeletedShapesVanish) {
  // Below covers pixels 10 to 39 and Above 20 to 49 on both axes. So (30, 30) lies in both, (15,
  // 15) only in Below and (45, 45) only in Above.
  TShape* Below = Make(stRectangle, 10, 10, 30, 30, clBlue);
  TShape* Above = Make(stRectangle, 20, 20, 30, 30, clRed);
  Form.Repaint();
  EXPECT_EQ(At(30, 30), clRed);
  EXPECT_EQ(At(15, 15), clBlue);

  Above->Visible = false;
  Form.Repaint();
  EXPECT_EQ(At(30, 30), clBlue);
  // Shown again first, so that it is the deletion and not the hiding that uncovers the blue.
  Above->Visible = true;

  const int Before = Form.ComponentCount();
  delete Above;
  EXPECT_EQ(Form.ComponentCount(), Before - 1);
  Form.Repaint();
  EXPECT_EQ(At(30, 30), clBlue);
  EXPECT_EQ(At(45, 45), clSilver);

  Below->Brush.Color = clLime;
  // Repainting the shape alone must be enough to show its new colour; the form is not asked to
  // repaint.
  Below->Repaint();
  EXPECT_EQ(At(15, 15), clLime);
}

TEST_F(ShapeOnForm, MouseInputArrivesInTheShapesOwnPixels) {
  TShape* S = Make(stCircle, 50, 60, 25, 25, clBlue);
  std::vector<std::tuple<TObject*, bool, int, int>> Moves;
  std::vector<TMouseButton> Downs;
  S->OnMouseMove = [&](TObject* Sender, TShiftState Shift, int X, int Y) {
    Moves.emplace_back(Sender, Shift.Empty(), X, Y);
  };
  S->OnMouseDown = [&](TObject*, TMouseButton B, TShiftState, int, int) { Downs.push_back(B); };
  Form.Repaint();

  // Find the shape the way the pointer would: by the client pixel under it.
  QWidget* Hit = Form.ClientArea()->childAt(60, 70);
  ASSERT_EQ(Hit, S->Widget());
  // Client pixel (60, 70) less the shape's corner (50, 60) is (10, 10) in the shape's own pixels.
  SendMouse(Hit, QEvent::MouseMove, {10, 10}, Qt::NoButton, Qt::NoButton);
  for (Qt::MouseButton B : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    SendMouse(Hit, QEvent::MouseButtonPress, {10, 10}, B, B);
    SendMouse(Hit, QEvent::MouseButtonRelease, {10, 10}, B, Qt::NoButton);
  }
  // Presses and releases must not count as moves, nor releases as presses: one move and three
  // presses are all that arrive.
  ASSERT_EQ(Moves.size(), 1u);
  EXPECT_EQ(Moves[0], std::make_tuple(static_cast<TObject*>(S), true, 10, 10));
  EXPECT_EQ(Downs, (std::vector<TMouseButton>{mbLeft, mbRight, mbMiddle}));
}

}  // namespace
