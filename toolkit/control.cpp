// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/control.h"

#include "toolkit/form.h"

TControl::TControl(TForm* AOwner, QWidget* Widget, int InitialWidth, int InitialHeight)
    : TComponent(AOwner),
      Left(0, [this] { ApplyBounds(); }),
      Top(0, [this] { ApplyBounds(); }),
      Width(InitialWidth, [this] { ApplyBounds(); }),
      Height(InitialHeight, [this] { ApplyBounds(); }),
      Visible(true, [this] { widget_->setVisible(Visible); }),
      widget_(Widget) {
  widget_->setParent(AOwner->ClientArea());
  ApplyBounds();
  widget_->setVisible(Visible);
}

TControl::~TControl() {
  delete widget_.data();
}

void TControl::ApplyBounds() {
  widget_->setGeometry(Left, Top, std::max(Width(), 0), std::max(Height(), 0));
}

void TControl::Repaint() {
  widget_->repaint();
}
