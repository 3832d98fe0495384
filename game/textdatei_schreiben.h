// SPDX-License-Identifier: GPL-3.0-or-later
// Small text files written whole or not at all: the text goes to a temporary file in the
// same folder, which takes the file's name only once every byte is on the disk. On any
// failure the old file stays as it was, byte for byte, and the temporary file is gone.
#pragma once

#include <string>

struct TSchreiben {
  enum TErgebnis { Geschrieben, Fehlgeschlagen, KeineDatei };
  TErgebnis Ergebnis = Fehlgeschlagen;
  int Fehlernummer = 0;  // the system's error number, when Fehlgeschlagen
};

// Writes Text to the file at Pfad, replacing it. Only a regular file is replaced (or a new
// one made): a pipe, a device or anything else by that name is refused with KeineDatei
// before anything is written. A symbolic link keeps pointing at the file it names.
TSchreiben SchreibeTextdatei(const std::string& Pfad, const std::string& Text);
