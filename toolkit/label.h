// SPDX-License-Identifier: GPL-3.0-or-later
// A line or a few lines of text on a form, with a colour behind it.
#pragma once

#include <string>

#include "toolkit/colors.h"
#include "toolkit/control.h"

class TLabel : public TControl {
 public:
  explicit TLabel(TForm* AOwner);

  TProperty<std::string> Caption;
  // The background; the form's own while it is clBtnFace.
  TProperty<TColor> Color;
};
