// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/textdatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

TTextdatei Fehler(int Nummer) {
  TTextdatei T;
  T.Fehlernummer = Nummer;
  return T;
}

// Closes the descriptor on every way out.
struct TOffen {
  int Fd;
  ~TOffen() {
    if (Fd >= 0) ::close(Fd);
  }
};

}  // namespace

TTextdatei LiesTextstrom(int Deskriptor, std::size_t Grenze) {
  // One byte more than allowed tells a file that is too large, whatever its size claims.
  std::string Text(Grenze + 1, '\0');
  std::size_t Gelesen = 0;
  while (Gelesen < Text.size()) {
    const ssize_t n = ::read(Deskriptor, Text.data() + Gelesen, Text.size() - Gelesen);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Fehler(errno);
    if (n == 0) break;
    Gelesen += static_cast<std::size_t>(n);
  }
  TTextdatei T;
  if (Gelesen > Grenze) {
    T.Ergebnis = TTextdatei::ZuGross;
    return T;
  }
  Text.resize(Gelesen);
  T.Ergebnis = TTextdatei::Gelesen;
  T.Text = std::move(Text);
  return T;
}

TTextdatei LiesTextdatei(const std::string& Pfad, std::size_t Grenze) {
  // Opening a pipe without O_NONBLOCK waits for a writer; with it, the open returns at once
  // and the kind of file can be asked before anything is read.
  const TOffen Datei{::open(Pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
  if (Datei.Fd < 0) return Fehler(errno);
  struct stat Art {};
  if (::fstat(Datei.Fd, &Art) != 0) return Fehler(errno);
  if (S_ISDIR(Art.st_mode)) return Fehler(EISDIR);
  if (!S_ISREG(Art.st_mode)) {
    TTextdatei T;
    T.Ergebnis = TTextdatei::KeineDatei;
    return T;
  }
  return LiesTextstrom(Datei.Fd, Grenze);
}

std::string Systemfehlertext(int Fehlernummer) {
  switch (Fehlernummer) {
    case ENOSPC:
      return "Kein Platz auf dem Gerät";
    case EDQUOT:
      return "Der Speicherplatz des Benutzers ist erschöpft";
    case EFBIG:
      return "Die Datei wäre zu groß";
    case EACCES:
    case EPERM:
      return "Keine Berechtigung";
    case EROFS:
      return "Das Dateisystem ist nur lesbar";
    case ENOENT:
      return "Die Datei oder der Ordner existiert nicht";
    case EISDIR:
      return "Das ist ein Ordner";
    default:
      return std::strerror(Fehlernummer);
  }
}
