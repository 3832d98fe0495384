// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/placement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// The platform knows a window's frame once a window manager has framed it; before that the
// frame of another window of the program is the best guess, since the same manager frames
// them all alike. The native window is not made here to ask: Qt places a window made later by
// its frame, but one made now by its client area.
QMargins FrameOf(const QWidget& Window) {
  if (const QWindow* Own = Window.windowHandle(); Own && !Own->frameMargins().isNull())
    return Own->frameMargins();
  for (QWidget* Other : QApplication::topLevelWidgets())
    if (Other != &Window && Other->isVisible() && Other->windowHandle())
      if (const QMargins Seen = Other->windowHandle()->frameMargins(); !Seen.isNull()) return Seen;
  return ClassicFrame;
}

// Centred, but never above or left of the area.
int Start(int AreaStart, int AreaLength, int Length) {
  return AreaStart + std::max((AreaLength - Length) / 2, 0);
}

}  // namespace

void CentreOnScreen(QWidget& Window) {
  const QScreen* Screen = Window.screen();
  if (!Screen) return;
  const QRect Area = Screen->availableGeometry();
  const QSize Outer = Window.size().grownBy(FrameOf(Window));
  // The position of a top-level window is that of its frame.
  Window.move(Start(Area.left(), Area.width(), Outer.width()),
              Start(Area.top(), Area.height(), Outer.height()));
}
