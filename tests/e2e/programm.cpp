// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/e2e/programm.h"

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

// Runs a child program with its error output on a pipe and follows it until it ends or is killed.
// The constructor forks and keeps the pid, a pidfd and the pipe's read end. WarteAufEnde polls
// both descriptors together, gathers error text through LiesFehlerausgabe and reaps the child.
// After that the pid is -1, which tells the destructor that nothing is left to kill.
Programm::Programm(const std::string& pfad, const std::map<std::string, std::string>& umgebung,
                   const std::vector<std::string>& argumente) {
  // Made before the fork: the child only reads it.
  std::vector<char*> argv{const_cast<char*>(pfad.c_str())};
  for (const std::string& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int rohr[2];
  if (pipe(rohr) != 0) throw std::runtime_error("pipe");
  pid_ = fork();
  if (pid_ == 0) {
    close(rohr[0]);
    dup2(rohr[1], STDERR_FILENO);
    for (const auto& [name, wert] : umgebung) {
      if (wert.empty())
        unsetenv(name.c_str());
      else
        setenv(name.c_str(), wert.c_str(), 1);
    }
    execv(pfad.c_str(), argv.data());
    _exit(127);
  }
  // The parent gives up its write end, or the pipe would never come to its end and the last
  // reading loop in WarteAufEnde would block.
  close(rohr[1]);
  fehlerRohr_ = rohr[0];
  // A pidfd turns readable when the process ends, so one poll can wait for the end and for output.
  pidfd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
  if (pidfd_ < 0) throw std::runtime_error("pidfd_open");
}

Programm::~Programm() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (pidfd_ >= 0) close(pidfd_);
  if (fehlerRohr_ >= 0) close(fehlerRohr_);
}

std::optional<Ausgang> Programm::WarteAufEnde(std::chrono::milliseconds frist) {
  // The error output is read as it comes, so that a talkative program never blocks on a
  // full pipe.
  const auto bis = std::chrono::steady_clock::now() + frist;
  pollfd p[2] = {{pidfd_, POLLIN, 0}, {fehlerRohr_, POLLIN, 0}};
  for (;;) {
    const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(
        bis - std::chrono::steady_clock::now());
    // Clamped at 0 because a negative timeout would wait for ever. Even a spent deadline gets one
    // look, so a program that has already ended is still reported.
    poll(p, 2, static_cast<int>(std::max<long long>(rest.count(), 0)));
    if (p[1].revents != 0 && !LiesFehlerausgabe()) p[1].fd = -1;  // closed: stop watching it
    if (p[0].revents & POLLIN) break;
    if (rest.count() <= 0) return std::nullopt;
  }
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  Ausgang a;
  a.Normal = WIFEXITED(status);
  a.Status = a.Normal ? WEXITSTATUS(status) : WTERMSIG(status);
  a.Kernabzug = WIFSIGNALED(status) && WCOREDUMP(status);
  // Text written just before the end may still lie in the pipe.
  while (LiesFehlerausgabe()) {
  }
  a.Fehlerausgabe = fehlerausgabe_;
  return a;
}

bool Programm::LiesFehlerausgabe() {
  char puffer[4096];
  const ssize_t n = read(fehlerRohr_, puffer, sizeof puffer);
  if (n <= 0) return false;
  fehlerausgabe_.append(puffer, static_cast<std::size_t>(n));
  return true;
}

long Programm::SpeicherKiB() const {
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  std::string zeile;
  while (std::getline(status, zeile))
    if (zeile.rfind("VmRSS:", 0) == 0) return std::stol(zeile.substr(6));
  // Reached when the file cannot be opened or has no such line, as once the program has been
  // reaped.
  return -1;
}
