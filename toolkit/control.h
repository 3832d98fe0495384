// SPDX-License-Identifier: GPL-3.0-or-later
// A control placed on a form's client area; the form owns it and destroys it.
#pragma once

#include <QPointer>
#include <QWidget>

#include "toolkit/classes.h"
#include "toolkit/property.h"

class TForm;

class TControl : public TComponent {
 public:
  ~TControl() override;

  TProperty<int> Left;
  TProperty<int> Top;
  TProperty<int> Width;
  TProperty<int> Height;
  TProperty<bool> Visible;

  // Paints the control before returning.
  void Repaint();

  // The Qt widget, for tests.
  QWidget* Widget() const { return widget_; }

 protected:
  // Widget is created by the concrete control; it is placed on AOwner's client area.
  TControl(TForm* AOwner, QWidget* Widget, int InitialWidth, int InitialHeight);

 private:
  void ApplyBounds();

  QPointer<QWidget> widget_;
};
