#include "tests/e2e/programm.h"

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

Programm::Programm(const std::string& pfad, const std::map<std::string, std::string>& umgebung) {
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
    execl(pfad.c_str(), pfad.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(rohr[1]);
  fehlerRohr_ = rohr[0];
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
  pollfd p{pidfd_, POLLIN, 0};
  if (poll(&p, 1, static_cast<int>(frist.count())) != 1) return std::nullopt;
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  Ausgang a;
  a.Normal = WIFEXITED(status);
  a.Status = a.Normal ? WEXITSTATUS(status) : WTERMSIG(status);
  a.Kernabzug = WIFSIGNALED(status) && WCOREDUMP(status);
  char puffer[4096];
  ssize_t n;
  while ((n = read(fehlerRohr_, puffer, sizeof puffer)) > 0) a.Fehlerausgabe.append(puffer, n);
  return a;
}
