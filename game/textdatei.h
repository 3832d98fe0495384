// SPDX-License-Identifier: GPL-3.0-or-later
// Small text files read whole with a size limit, for the game's saved games and the analysis
// tool alike. Only regular files are read: a named pipe or a device is refused before a
// single byte is waited for, so reading never blocks on a writer that may never come.
#pragma once

#include <cstddef>
#include <string>

struct TTextdatei {
  enum TErgebnis { Gelesen, Unlesbar, KeineDatei, ZuGross };
  TErgebnis Ergebnis = Unlesbar;
  std::string Text;      // the file's bytes, when Gelesen
  int Fehlernummer = 0;  // the system's error number, when Unlesbar
};

// Reads the regular file at Pfad unless it holds more than Grenze bytes.
TTextdatei LiesTextdatei(const std::string& Pfad, std::size_t Grenze);
// Reads an open descriptor (standard input, when asked for by name) to its end, with the
// same limit; whatever kind of file it is, the caller chose to wait for it.
TTextdatei LiesTextstrom(int Deskriptor, std::size_t Grenze);

// The reason of a system error number as a message to the player says it: in German for
// the failures a player meets with files, else the system's own text.
std::string Systemfehlertext(int Fehlernummer);
