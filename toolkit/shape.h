// SPDX-License-Identifier: GPL-3.0-or-later
// A plain figure on a form, drawn with a one-pixel pen and a solid brush.
#pragma once

#include "toolkit/canvas.h"
#include "toolkit/control.h"

enum TShapeType { stRectangle, stRoundRect, stCircle };

class TShape : public TControl {
 public:
  explicit TShape(TForm* AOwner);

  TProperty<TShapeType> Shape;
  TBrush Brush;
  TPen Pen;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
};
