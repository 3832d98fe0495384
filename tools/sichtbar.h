// SPDX-License-Identifier: GPL-3.0-or-later
// Text from outside (a file name, an argument) made safe for a one-line message: nothing in
// it can end the line or reach the terminal as a control sequence.
#pragma once

#include <string>
#include <string_view>

// Keeps printable characters as they are; writes a backslash as \\, the control characters
// of ASCII and of Latin-1 (C0, DEL, C1) as \n, \t, \r or \xNN and \u00NN, and a byte that
// begins no whole UTF-8 character as \xNN.
std::string Sichtbar(std::string_view Text);
// Sichtbar in single quotes, as the messages quote what the user typed.
std::string Zitiert(std::string_view Text);
