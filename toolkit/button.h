// SPDX-License-Identifier: GPL-3.0-or-later
// A push button on a form.
#pragma once

#include <string>

#include "toolkit/control.h"

class TButton : public TControl {
 public:
  explicit TButton(TForm* AOwner);

  TProperty<std::string> Caption;
  // Position in the keyboard focus chain among the form's buttons.
  TProperty<int> TabOrder;
  TNotifyEvent OnClick;

  // Presses the button as a click would.
  void Click();
};
