// SPDX-License-Identifier: GPL-3.0-or-later
// The plain modal message box.
#pragma once

#include <string>

// One OK button, no icon, centred on the screen, titled with the application's title.
// A CR in the text starts a new line. Returns when the box is closed or the application
// terminates.
void ShowMessage(const std::string& Text);
