// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "tests/support/screen.h"
#include "toolkit/form.h"

namespace {

// A form whose client area is 100 x 80 pixels.
class CanvasOfForm : public ::testing::Test {
 protected:
  // The frame takes 16 pixels of the width and 39 of the height: 116 - 16 = 100 and 119 - 39 = 80.
  CanvasOfForm() {
    Form.Width = 116;
    Form.Height = 119;
    Form.Color = clSilver;
    ShowOnScreen(Form);
  }
  struct TPixel {
    int X, Y;
    TColor Expected;
  };
  // Dereferences the picture, which is null until something is drawn, so a test must draw before
  // it calls this.
  TColor At(int X, int Y) { return PixelOf(*Form.Canvas.Picture(), X, Y); }
  void ExpectPixels(std::initializer_list<TPixel> Pixels) {
    for (const TPixel& P : Pixels)
      EXPECT_EQ(At(P.X, P.Y), P.Expected) << "at " << P.X << ", " << P.Y;
  }
  TForm Form;
  TCanvas& Canvas = Form.Canvas;
};

TEST_F(CanvasOfForm, StartsAsTheFormColourWithTheClientAreaAsClipRect) {
  EXPECT_EQ(Canvas.Picture(), nullptr);
  EXPECT_EQ(Canvas.ClipRect(), (TRect{0, 0, 100, 80}));
  Form.Repaint();
  EXPECT_EQ(ShownAt(Form.ClientArea(), 50, 40), clSilver);
  EXPECT_EQ(Canvas.Pen.Color, clBlack);
  EXPECT_EQ(Canvas.Pen.Width, 1);
}

TEST_F(CanvasOfForm, FillRectCoversLeftTopButNotRightBottom) {
  Canvas.Brush.Color = clGray;
  // Right and bottom are exclusive: columns 10 to 29 and rows 20 to 39 turn gray, while column 30
  // and row 40 keep the form's colour.
  Canvas.FillRect({10, 20, 30, 40});
  ASSERT_NE(Canvas.Picture(), nullptr);
  EXPECT_EQ(Canvas.Picture()->size(), QSize(100, 80));
  ExpectPixels({{10, 20, clGray},
                {29, 39, clGray},
                {30, 30, clSilver},
                {20, 40, clSilver},
                {9, 20, clSilver},
                {10, 19, clSilver}});
}

TEST_F(CanvasOfForm, EllipseFillsAndOutlinesTheBoxUpToRightMinusOne) {
  Canvas.Brush.Color = clBlue;
  // The outline lies inside the box, so its far edges are at 49, not 50. The corner pixel (11, 11)
  // is within the box but outside the curve and stays silver.
  Canvas.Ellipse(10, 10, 50, 50);
  ExpectPixels({{30, 30, clBlue},
                {30, 10, clBlack},
                {30, 49, clBlack},
                {10, 30, clBlack},
                {49, 30, clBlack},
                {30, 50, clSilver},
                {50, 30, clSilver},
                {30, 9, clSilver},
                {11, 11, clSilver}});
}

struct TLineCase {
  TPoint From, To;
  std::vector<TPoint> Painted;
};

TEST_F(CanvasOfForm, LineLeavesItsEndPointUnpainted) {
  // In the last case x falls by 6 while y rises by 2, a third of a row per step: 10, 10.33, 10.67,
  // 11, 11.33, 11.67 round to rows 10, 10, 11, 11, 11, 12.
  const TLineCase Lines[] = {
      {{0, 0}, {5, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
      {{20, 9}, {20, 5}, {{20, 9}, {20, 8}, {20, 7}, {20, 6}}},
      {{40, 40}, {44, 44}, {{40, 40}, {41, 41}, {42, 42}, {43, 43}}},
      {{60, 10}, {54, 12}, {{60, 10}, {59, 10}, {58, 11}, {57, 11}, {56, 11}, {55, 12}}},
  };
  for (const TLineCase& L : Lines) {
    // LineTo leaves the pen at its end point, so each case has to set its own start.
    Canvas.MoveTo(L.From.X, L.From.Y);
    Canvas.LineTo(L.To.X, L.To.Y);
    EXPECT_EQ(Canvas.PenPos(), L.To);
    for (const TPoint& P : L.Painted) EXPECT_EQ(At(P.X, P.Y), clBlack) << P.X << ", " << P.Y;
    EXPECT_EQ(At(L.To.X, L.To.Y), clSilver) << "end " << L.To.X << ", " << L.To.Y;
  }
}

TEST_F(CanvasOfForm, PolygonIsFilledWithBrushAndOutlinedWithPen) {
  Canvas.Brush.Color = clRed;
  Canvas.Pen.Color = clBlue;
  // Unlike the ellipse's box, the corner coordinates are themselves painted: the right edge is at
  // column 40 and silver begins at 41.
  Canvas.Polygon({{10, 10}, {40, 10}, {40, 40}, {10, 40}});
  ExpectPixels(
      {{25, 25, clRed}, {10, 25, clBlue}, {40, 25, clBlue}, {25, 10, clBlue}, {41, 25, clSilver}});
}

TEST_F(CanvasOfForm, TheWindowShowsThePictureAgainWhenTheSystemRepaints) {
  Canvas.Brush.Color = clGray;
  Canvas.FillRect(Canvas.ClipRect());
  Form.Repaint();
  EXPECT_EQ(ShownAt(Form.ClientArea(), 99, 79), clGray);

  // Nothing is drawn after this point, so gray after hiding, showing and updating can only come
  // from the kept picture.
  Form.Hide();
  ShowOnScreen(Form);
  Form.ClientArea()->update();
  QApplication::processEvents();
  EXPECT_EQ(ShownAt(Form.ClientArea(), 50, 40), clGray);
}

}  // namespace
