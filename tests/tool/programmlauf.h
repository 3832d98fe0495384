// Runs a program to its end and keeps what it printed and how it exited.
#pragma once

#include <string>
#include <vector>

struct TLauf {
  int Status = -1;  // the exit status, or -1 if the program did not exit normally
  std::string Aus;
  std::string Fehler;
};

TLauf Starte(const std::string& Programm, const std::vector<std::string>& Argumente);
