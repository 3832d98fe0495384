// SPDX-License-Identifier: GPL-3.0-or-later
// Text from outside in a one-line message: nothing may end the line or drive the terminal.
#include "tools/sichtbar.h"

#include <gtest/gtest.h>

#include <string>

TEST(Sichtbar, EscapesWhatWouldBreakTheLineOrReachTheTerminal) {
  struct Fall {
    const char* Name;
    std::string Text;
    std::string Soll;
  };
  const Fall Faelle[] = {
      {"plain path", "/tmp/partie 1.turmelo", "/tmp/partie 1.turmelo"},
      {"accented letters stay", "sp\xc3\xa4t \xe2\x82\xac", "sp\xc3\xa4t \xe2\x82\xac"},
      {"newline, tab, return", "a\nb\tc\rd", "a\\nb\\tc\\rd"},
      {"escape sequence", "\x1b[2J", "\\x1b[2J"},
      {"delete", "a\x7f", "a\\x7f"},
      {"nul", std::string("a\0b", 3), "a\\x00b"},
      // U+009B, the one-character CSI, written as UTF-8.
      {"C1 control as UTF-8",
       "\xc2\x9b"
       "2J",
       "\\u009b2J"},
      {"C1 control as a lone byte",
       "\x9b"
       "2J",
       "\\x9b2J"},
      {"backslash, so that escapes stay unambiguous", "a\\nb", "a\\\\nb"},
      {"cut sequence", "a\xc3", "a\\xc3"},
      {"overlong encoding of a newline", "\xc0\x8a", "\\xc0\\x8a"},
      {"surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
  };
  for (const Fall& f : Faelle) EXPECT_EQ(Sichtbar(f.Text), f.Soll) << f.Name;
}
