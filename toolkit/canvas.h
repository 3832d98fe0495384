// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface of a form: a picture of the client area that the form shows and
// shows again whenever the system repaints the window.
#pragma once

#include <QImage>
#include <functional>
#include <vector>

#include "toolkit/classes.h"
#include "toolkit/colors.h"
#include "toolkit/property.h"

struct TBrush {
  explicit TBrush(TColor Initial, TProperty<TColor>::TChange Changed = {})
      : Color(Initial, std::move(Changed)) {}
  TProperty<TColor> Color;
};

struct TPen {
  explicit TPen(TColor Initial, TProperty<TColor>::TChange Changed = {})
      : Color(Initial, std::move(Changed)) {}
  TProperty<TColor> Color;
  TProperty<int> Width{1};
};

class TCanvas {
 public:
  // ClientRect gives the drawable area, Background the colour a fresh picture starts with.
  TCanvas(std::function<TRect()> ClientRect, std::function<TColor()> Background);

  TBrush Brush{clWhite};
  TPen Pen{clBlack};

  TRect ClipRect() const { return clientRect_(); }
  TPoint PenPos() const { return penPos_; }

  // Fills Left..Right-1 x Top..Bottom-1 with the brush, without outline.
  void FillRect(const TRect& Rect);
  // Fills the polygon with the brush and outlines it with the pen.
  void Polygon(const std::vector<TPoint>& Points);
  void MoveTo(int X, int Y);
  // Draws from the pen position up to, but not including, (X, Y), which becomes the pen
  // position.
  void LineTo(int X, int Y);
  // Fills and outlines the ellipse whose bounding box runs from (Left, Top) to
  // (Right - 1, Bottom - 1).
  void Ellipse(int Left, int Top, int Right, int Bottom);

  // The picture drawn so far, or nullptr before the first drawing.
  const QImage* Picture() const { return picture_.isNull() ? nullptr : &picture_; }

 private:
  QImage& Surface();

  std::function<TRect()> clientRect_;
  std::function<TColor()> background_;
  QImage picture_;
  TPoint penPos_;
};
