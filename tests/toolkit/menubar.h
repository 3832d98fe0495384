// SPDX-License-Identifier: GPL-3.0-or-later
// A form with a menu bar, as the main form has one.
#pragma once

#include "toolkit/form.h"
#include "toolkit/menus.h"

// Gives the form a bar with the single entry "Info".
inline void GiveMenuBar(TForm& Form) {
  auto* Bar = new TMainMenu(&Form);
  auto* Item = new TMenuItem(&Form);
  Item->Caption = "Info";
  Bar->Add(Item);
  Form.Menu = Bar;
}
