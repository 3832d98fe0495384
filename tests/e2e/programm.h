// SPDX-License-Identifier: GPL-3.0-or-later
// The real game program, started as a child process with its own environment.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/sanitizer.h"

// How soon a program must end once its main window is closed. Under AddressSanitizer the end
// includes the leak check, a scan of all memory that a busy machine stretches to seconds.
inline constexpr std::chrono::milliseconds EndeFrist{UnterAdressSanitizer ? 20000 : 1000};

struct Ausgang {
  bool Normal = false;  // ended by exit(), not by a signal
  int Status = -1;      // exit status, or the signal number
  bool Kernabzug = false;
  std::string Fehlerausgabe;
};

class Programm {
 public:
  // Starts `pfad` with `argumente` and the current environment changed by `umgebung` (an
  // empty value removes the variable).
  Programm(const std::string& pfad, const std::map<std::string, std::string>& umgebung,
           const std::vector<std::string>& argumente = {});
  ~Programm();  // kills the program if it still runs
  Programm(const Programm&) = delete;
  Programm& operator=(const Programm&) = delete;

  // Waits for the program to end; nothing if it is still running after `frist`.
  std::optional<Ausgang> WarteAufEnde(std::chrono::milliseconds frist);
  // The memory the running program holds (its resident set), in KiB.
  long SpeicherKiB() const;

 private:
  bool LiesFehlerausgabe();  // what the pipe holds now; false at its end

  pid_t pid_ = -1;
  int pidfd_ = -1;
  int fehlerRohr_ = -1;
  std::string fehlerausgabe_;
};
