// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program to its end and keeps what it printed and how it exited.
#pragma once

#include <string>
#include <vector>

struct TLauf {
  int Status = -1;  // the exit status, or -1 if the program did not exit normally
  std::string Aus;
  std::string Fehler;
};

// Where the program's standard streams go instead of the pipes: files opened by path, such
// as a saved game for standard input or /dev/full for the output. Empty paths keep the pipe
// (and for standard input, no input at all).
struct TUmleitung {
  std::string Eingabe;
  std::string Ausgabe;
};

TLauf Starte(const std::string& Programm, const std::vector<std::string>& Argumente,
             const TUmleitung& Umleitung = {});
