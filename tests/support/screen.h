// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers that look at what a window really shows and feed it mouse input.
#pragma once

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include "toolkit/application.h"
#include "toolkit/colors.h"
#include "toolkit/form.h"

// Shows the form and lets events run until the system has put it on the screen.
inline void ShowOnScreen(TForm& Form) {
  Form.Show();
  while (!Form.Window()->windowHandle() || !Form.Window()->windowHandle()->isExposed())
    Application->HandleMessage();
}

// The pixels the window has last put on the screen, without painting anything anew.
inline QImage ScreenOf(QWidget* Window) {
  QBackingStore* Store = Window->window()->backingStore();
  if (!Store || !Store->paintDevice() || Store->paintDevice()->devType() != QInternal::Image)
    return {};
  return *static_cast<QImage*>(Store->paintDevice());
}

// The colour shown at a point of a widget, in the window's own pixels.
inline TColor ShownAt(QWidget* Widget, int X, int Y) {
  const QPoint P = Widget->mapTo(Widget->window(), QPoint(X, Y));
  const QColor C = ScreenOf(Widget).pixelColor(P);
  return RGB(C.red(), C.green(), C.blue());
}

inline TColor PixelOf(const QImage& Image, int X, int Y) {
  const QColor C = Image.pixelColor(X, Y);
  return RGB(C.red(), C.green(), C.blue());
}

// The close request of the window system (a window manager's close button), delivered
// through the platform window as a close event of the window. One difference remains: a
// modal box holds back a real request but lets this one through, so closing with a box open
// is tested against the real program in the end-to-end suite.
inline void CloseAsTheWindowSystem(TForm& Form) {
  Form.Window()->windowHandle()->close();
}

inline void SendMouse(QWidget* Target, QEvent::Type Type, QPoint At, Qt::MouseButton Button,
                      Qt::MouseButtons Held, Qt::KeyboardModifiers Keys = Qt::NoModifier) {
  QMouseEvent Event(Type, QPointF(At), QPointF(Target->mapToGlobal(At)), Button, Held, Keys);
  QApplication::sendEvent(Target, &Event);
}
