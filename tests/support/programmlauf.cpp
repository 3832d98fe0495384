// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/programmlauf.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

namespace {

// In the child: the file at Pfad opened as descriptor Ziel, or the child ends.
void Oeffne(const std::string& Pfad, int Art, int Ziel) {
  const int d = open(Pfad.c_str(), Art);
  if (d < 0 || dup2(d, Ziel) < 0) _exit(126);
  close(d);
}

}  // namespace

TLauf Starte(const std::string& Programm, const std::vector<std::string>& Argumente,
             const TUmleitung& Umleitung) {
  TLauf Lauf;
  int Aus[2];
  int Fehler[2];
  if (pipe(Aus) != 0 || pipe(Fehler) != 0) return Lauf;
  const pid_t Kind = fork();
  if (Kind == 0) {
    dup2(Aus[1], 1);
    dup2(Fehler[1], 2);
    close(Aus[0]);
    close(Fehler[0]);
    close(Aus[1]);
    close(Fehler[1]);
    Oeffne(Umleitung.Eingabe.empty() ? "/dev/null" : Umleitung.Eingabe, O_RDONLY, 0);
    if (!Umleitung.Ausgabe.empty()) Oeffne(Umleitung.Ausgabe, O_WRONLY, 1);
    std::vector<char*> argv{const_cast<char*>(Programm.c_str())};
    for (const auto& a : Argumente) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(Programm.c_str(), argv.data());
    _exit(127);
  }
  close(Aus[1]);
  close(Fehler[1]);
  // Both streams are read as they come, so neither can block the program when full.
  std::array<pollfd, 2> Quellen{{{Aus[0], POLLIN, 0}, {Fehler[0], POLLIN, 0}}};
  std::array<std::string*, 2> Ziel{&Lauf.Aus, &Lauf.Fehler};
  int Offen = 2;
  while (Offen > 0) {
    if (poll(Quellen.data(), Quellen.size(), -1) < 0) break;
    for (std::size_t i = 0; i < Quellen.size(); ++i) {
      if (Quellen[i].fd < 0 || Quellen[i].revents == 0) continue;
      char Puffer[4096];
      const ssize_t n = read(Quellen[i].fd, Puffer, sizeof Puffer);
      if (n > 0) {
        Ziel[i]->append(Puffer, static_cast<std::size_t>(n));
      } else {
        close(Quellen[i].fd);
        Quellen[i].fd = -1;
        --Offen;
      }
    }
  }
  int Status = 0;
  waitpid(Kind, &Status, 0);
  if (WIFEXITED(Status)) Lauf.Status = WEXITSTATUS(Status);
  return Lauf;
}
