// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qtinput.h"

#include <optional>

namespace {

TShiftState ShiftFromQt(Qt::MouseButtons Buttons, Qt::KeyboardModifiers Modifiers) {
  TShiftState Shift;
  if (Modifiers & Qt::ShiftModifier) Shift << ssShift;
  if (Modifiers & Qt::AltModifier) Shift << ssAlt;
  if (Modifiers & Qt::ControlModifier) Shift << ssCtrl;
  if (Buttons & Qt::LeftButton) Shift << ssLeft;
  if (Buttons & Qt::RightButton) Shift << ssRight;
  if (Buttons & Qt::MiddleButton) Shift << ssMiddle;
  return Shift;
}

std::optional<TMouseButton> ButtonFromQt(Qt::MouseButton Button) {
  switch (Button) {
    case Qt::LeftButton:
      return mbLeft;
    case Qt::RightButton:
      return mbRight;
    case Qt::MiddleButton:
      return mbMiddle;
    default:
      return std::nullopt;
  }
}

}  // namespace

void DeliverMouseDown(const TMouseEvent& Handler, TObject* Sender, const QMouseEvent& Event) {
  const auto Button = ButtonFromQt(Event.button());
  if (!Handler || !Button) return;
  const QPoint P = Event.position().toPoint();
  Handler(Sender, *Button, ShiftFromQt(Event.buttons(), Event.modifiers()), P.x(), P.y());
}

void DeliverMouseMove(const TMouseMoveEvent& Handler, TObject* Sender, const QMouseEvent& Event) {
  if (!Handler) return;
  const QPoint P = Event.position().toPoint();
  Handler(Sender, ShiftFromQt(Event.buttons(), Event.modifiers()), P.x(), P.y());
}
