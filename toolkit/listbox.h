// SPDX-License-Identifier: GPL-3.0-or-later
// A list of text lines on a form, shown in a box that scrolls.
#pragma once

#include <string>
#include <vector>

#include "toolkit/control.h"

class TListBox : public TControl {
 public:
  explicit TListBox(TForm* AOwner);

  // The lines shown; after a change the box scrolls to the last one.
  TProperty<std::vector<std::string>> Items;
};
