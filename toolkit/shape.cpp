// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/shape.h"

#include <QPainter>

#include "toolkit/qtinput.h"

namespace {

class TShapeWidget : public QWidget {
 public:
  explicit TShapeWidget(TShape& Shape) : shape_(Shape) { setMouseTracking(true); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter Painter(this);
    Painter.setPen(ColorToQColor(shape_.Pen.Color));
    Painter.setBrush(ColorToQColor(shape_.Brush.Color));
    const int W = width(), H = height();
    const int Shorter = std::min(W, H);
    // Qt strokes one pixel beyond a rectangle's size, so the boxes are one pixel smaller.
    switch (shape_.Shape()) {
      case stRectangle:
        Painter.drawRect(0, 0, W - 1, H - 1);
        break;
      case stRoundRect: {
        const double Radius = (Shorter / 4) / 2.0;
        Painter.drawRoundedRect(QRectF(0, 0, W - 1, H - 1), Radius, Radius);
        break;
      }
      case stCircle:
        Painter.drawEllipse((W - Shorter) / 2, (H - Shorter) / 2, Shorter - 1, Shorter - 1);
        break;
    }
  }
  void mousePressEvent(QMouseEvent* Event) override {
    DeliverMouseDown(shape_.OnMouseDown, &shape_, *Event);
  }
  void mouseMoveEvent(QMouseEvent* Event) override {
    DeliverMouseMove(shape_.OnMouseMove, &shape_, *Event);
  }

 private:
  TShape& shape_;
};

}  // namespace

TShape::TShape(TForm* AOwner)
    : TControl(AOwner, new TShapeWidget(*this), 65, 65),
      Shape(stRectangle, [this] { Widget()->update(); }),
      Brush(clWhite, [this] { Widget()->update(); }),
      Pen(clBlack, [this] { Widget()->update(); }) {}
