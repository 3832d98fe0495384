// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/canvas.h"

#include <QPainter>
#include <QPolygon>
#include <cstdlib>

namespace {

QPen PenOf(const TPen& Pen) {
  QPen Result(ColorToQColor(Pen.Color));
  Result.setWidth(Pen.Width);
  return Result;
}

}  // namespace

TCanvas::TCanvas(std::function<TRect()> ClientRect, std::function<TColor()> Background)
    : clientRect_(std::move(ClientRect)), background_(std::move(Background)) {}

QImage& TCanvas::Surface() {
  const TRect Client = clientRect_();
  const QSize Size(std::max(Client.Width(), 1), std::max(Client.Height(), 1));
  if (picture_.size() != Size) {
    // A resized client area keeps what was drawn; new parts start in the background colour.
    QImage Resized(Size, QImage::Format_RGB32);
    Resized.fill(ColorToQColor(background_()));
    if (!picture_.isNull()) {
      QPainter Painter(&Resized);
      Painter.drawImage(0, 0, picture_);
    }
    picture_ = std::move(Resized);
  }
  return picture_;
}

void TCanvas::FillRect(const TRect& Rect) {
  QPainter Painter(&Surface());
  Painter.fillRect(QRect(Rect.Left, Rect.Top, Rect.Width(), Rect.Height()),
                   ColorToQColor(Brush.Color));
}

void TCanvas::Polygon(const std::vector<TPoint>& Points) {
  QPolygon Shape;
  for (const TPoint& P : Points) Shape << QPoint(P.X, P.Y);
  QPainter Painter(&Surface());
  Painter.setPen(PenOf(Pen));
  Painter.setBrush(ColorToQColor(Brush.Color));
  Painter.drawPolygon(Shape);
}

void TCanvas::MoveTo(int X, int Y) {
  penPos_ = {X, Y};
}

void TCanvas::LineTo(int X, int Y) {
  QImage& Image = Surface();
  if (Pen.Width > 1) {
    QPainter Painter(&Image);
    Painter.setPen(PenOf(Pen));
    Painter.drawLine(penPos_.X, penPos_.Y, X, Y);
  } else {
    // Bresenham's walk, stopping one step short of the end point.
    const QRgb Ink = ColorToQColor(Pen.Color).rgb();
    int Px = penPos_.X, Py = penPos_.Y;
    const int Dx = std::abs(X - Px), Dy = -std::abs(Y - Py);
    const int Sx = Px < X ? 1 : -1, Sy = Py < Y ? 1 : -1;
    int Error = Dx + Dy;
    while (Px != X || Py != Y) {
      if (Image.rect().contains(Px, Py)) Image.setPixel(Px, Py, Ink);
      const int Twice = 2 * Error;
      if (Twice >= Dy) {
        Error += Dy;
        Px += Sx;
      }
      if (Twice <= Dx) {
        Error += Dx;
        Py += Sy;
      }
    }
  }
  penPos_ = {X, Y};
}

void TCanvas::Ellipse(int Left, int Top, int Right, int Bottom) {
  QPainter Painter(&Surface());
  Painter.setPen(PenOf(Pen));
  Painter.setBrush(ColorToQColor(Brush.Color));
  // A stroked Qt ellipse covers one pixel more than its rectangle in each direction.
  Painter.drawEllipse(QRect(Left, Top, Right - Left - 1, Bottom - Top - 1));
}
