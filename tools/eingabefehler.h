// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Something wrong with what the user gave; the message names it in one line. A fault of the
// command line itself ends with a pointer to the help, one in a file's content does not.
struct TEingabefehler {
  std::string Text;
  bool AufDerBefehlszeile = true;
};
