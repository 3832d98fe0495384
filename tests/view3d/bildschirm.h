// SPDX-License-Identifier: GPL-3.0-or-later
// Looking at what the view window shows, and dragging the mouse over it.
#pragma once

#include "tests/support/screen.h"

// What the client widget paints whenever the system asks it to.
inline QImage Neugemalt(QWidget* Widget) {
  return Widget->grab().toImage();
}

inline void BewegeMaus(QWidget* Ziel, int X, int Y, Qt::MouseButtons Gehalten) {
  SendMouse(Ziel, QEvent::MouseMove, QPoint(X, Y), Qt::NoButton, Gehalten);
}
