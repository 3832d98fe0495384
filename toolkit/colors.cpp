// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/colors.h"

#include <QApplication>
#include <QPalette>

QColor ColorToQColor(TColor Color) {
  if (Color == clBtnFace) return QApplication::palette().color(QPalette::Button);
  return QColor(static_cast<int>(Color & 0xFF), static_cast<int>(Color >> 8 & 0xFF),
                static_cast<int>(Color >> 16 & 0xFF));
}
