// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/textdatei_schreiben.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace {

TSchreiben Fehler(int Nummer) {
  TSchreiben S;
  S.Fehlernummer = Nummer;
  return S;
}

// The file a name stands for: a symbolic link is followed, so that the link stays and the
// file it names is replaced.
std::string Ziel(const std::string& Pfad) {
  std::error_code Fehlercode;
  const std::filesystem::path Echt = std::filesystem::canonical(Pfad, Fehlercode);
  return Fehlercode ? Pfad : Echt.string();
}

std::string OrdnerVon(const std::string& Pfad) {
  const std::string::size_type Strich = Pfad.rfind('/');
  if (Strich == std::string::npos) return ".";
  return Strich == 0 ? "/" : Pfad.substr(0, Strich);
}

// A name of its own beside the file. O_EXCL makes sure that no other file is ever written
// into; the mode 0666 lets the user's umask decide, as for any new file.
int NeueTemporaereDatei(const std::string& Pfad, std::string& Name) {
  static unsigned Zaehler = 0;
  const std::string Ordner = OrdnerVon(Pfad);
  const std::string Basis = Pfad.substr(Pfad.rfind('/') + 1);
  for (int Versuch = 0; Versuch < 100; ++Versuch) {
    Name = Ordner + "/." + Basis + "." + std::to_string(::getpid()) + "." +
           std::to_string(++Zaehler) + ".tmp";
    const int Fd = ::open(Name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (Fd >= 0 || errno != EEXIST) return Fd;
  }
  errno = EEXIST;
  return -1;
}

bool SchreibeAlles(int Fd, const std::string& Text) {
  std::size_t Geschrieben = 0;
  while (Geschrieben < Text.size()) {
    const ssize_t n = ::write(Fd, Text.data() + Geschrieben, Text.size() - Geschrieben);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    Geschrieben += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

TSchreiben SchreibeTextdatei(const std::string& Pfad, const std::string& Text) {
  const std::string Datei = Ziel(Pfad);
  struct stat Alt {};
  const bool Vorhanden = ::stat(Datei.c_str(), &Alt) == 0;
  if (!Vorhanden && errno != ENOENT) return Fehler(errno);
  if (Vorhanden && S_ISDIR(Alt.st_mode)) return Fehler(EISDIR);
  if (Vorhanden && !S_ISREG(Alt.st_mode)) {
    TSchreiben S;
    S.Ergebnis = TSchreiben::KeineDatei;
    return S;
  }

  std::string Temporaer;
  const int Fd = NeueTemporaereDatei(Datei, Temporaer);
  if (Fd < 0) return Fehler(errno);
  // Every step is checked: a full disk may show itself only at the flush or the close.
  bool Gut = SchreibeAlles(Fd, Text);
  if (Gut && Vorhanden) Gut = ::fchmod(Fd, Alt.st_mode & 07777) == 0;
  if (Gut) Gut = ::fsync(Fd) == 0;
  int Nummer = Gut ? 0 : errno;
  if (::close(Fd) != 0 && Gut) {
    Gut = false;
    Nummer = errno;
  }
  if (Gut && ::rename(Temporaer.c_str(), Datei.c_str()) != 0) {
    Gut = false;
    Nummer = errno;
  }
  if (!Gut) {
    ::unlink(Temporaer.c_str());
    return Fehler(Nummer);
  }
  // The new name on the disk as well; a folder that cannot be synced changes nothing now.
  const int Ordner = ::open(OrdnerVon(Datei).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (Ordner >= 0) {
    ::fsync(Ordner);
    ::close(Ordner);
  }
  TSchreiben S;
  S.Ergebnis = TSchreiben::Geschrieben;
  return S;
}
