// Looking at what the view window shows, and moving the mouse over it.
#pragma once

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include "colors.h"

// The pixels the window last put on the screen, without painting anything anew.
inline QImage Bildschirm(QWidget* Widget) {
  QBackingStore* Speicher = Widget->window()->backingStore();
  if (!Speicher || !Speicher->paintDevice() ||
      Speicher->paintDevice()->devType() != QInternal::Image)
    return {};
  return *static_cast<QImage*>(Speicher->paintDevice());
}

// What the client widget paints whenever the system asks it to.
inline QImage Neugemalt(QWidget* Widget) {
  return Widget->grab().toImage();
}

inline TColor FarbeIn(const QImage& Bild, int X, int Y) {
  const QColor C = Bild.pixelColor(X, Y);
  return RGB(C.red(), C.green(), C.blue());
}

// The colour the screen shows at a point of the widget.
inline TColor GezeigtBei(QWidget* Widget, int X, int Y) {
  const QPoint P = Widget->mapTo(Widget->window(), QPoint(X, Y));
  return FarbeIn(Bildschirm(Widget), P.x(), P.y());
}

inline void BewegeMaus(QWidget* Ziel, int X, int Y, Qt::MouseButtons Gehalten) {
  const QPoint Bei(X, Y);
  QMouseEvent Ereignis(QEvent::MouseMove, QPointF(Bei), QPointF(Ziel->mapToGlobal(Bei)),
                       Qt::NoButton, Gehalten, Qt::NoModifier);
  QApplication::sendEvent(Ziel, &Ereignis);
}
