// SPDX-License-Identifier: GPL-3.0-or-later
// A thousand random actions on the real program, and five hundred more with its extras: it
// must stay live and lean throughout, and end at once, without complaint, when its window is
// closed.
#include "tests/e2e/affe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "tests/e2e/programm.h"
#include "tests/sanitizer.h"

using namespace std::chrono;
using namespace std::chrono_literals;

namespace {

constexpr int Handlungen = 1000;
// The file dialogs take their time, and the run is made twice in CI.
constexpr int HandlungenMitExtras = 500;
constexpr int Pruefabstand = 25;  // actions between two checks that the program answers
constexpr auto Frist = 30s;       // for every answer the program owes
// Once the first half of the run has shown every window and filled the caches, the resident
// memory may grow only this much in the second half: far less than fifty games' shapes. The
// hint's solver table, made with the first hint, is there from the start (Affe::Aufwaermen).
// The sanitizer's quarantine below may hold up to 8 MiB of freed blocks more at any time.
constexpr long SpeicherZuwachsKiB = (UnterAdressSanitizer ? 16 : 8) * 1024;

std::map<std::string, std::string> Umgebung(const XSitzung& x) {
  std::map<std::string, std::string> umgebung{{"DISPLAY", x.Anzeige()}, {"QT_QPA_PLATFORM", "xcb"}};
  if (UnterAdressSanitizer) {
    // The sanitizer holds freed blocks back, by default up to 256 MiB, which would hide how
    // much the program really keeps; a small quarantine still catches a use after free.
    const char* optionen = std::getenv("ASAN_OPTIONS");
    umgebung["ASAN_OPTIONS"] = std::string(optionen ? optionen : "") + ":quarantine_size_mb=8";
  }
  return umgebung;
}

// The seed given, else a fresh one.
std::uint64_t Saat() {
  if (const char* gegeben = std::getenv("TURMELO_MONKEY_SEED")) return std::stoull(gegeben);
  return std::random_device{}();
}

// A fresh folder for the games the monkey saves, removed with everything in it at the end.
class Ordner {
 public:
  Ordner() {
    std::string muster = (std::filesystem::temp_directory_path() / "turmelo-affe-XXXXXX").string();
    if (!mkdtemp(muster.data())) throw std::runtime_error("mkdtemp");
    pfad_ = muster;
  }
  ~Ordner() { std::filesystem::remove_all(pfad_); }
  Ordner(const Ordner&) = delete;
  Ordner& operator=(const Ordner&) = delete;
  const std::string& Pfad() const { return pfad_; }

 private:
  std::string pfad_;
};

// Starts the program, lets the monkey loose on it for `handlungen` actions, checking every so
// often that it still answers, then judges its memory and closes it.
void LasseAffeLos(int handlungen, const std::string& ordner = "") {
  const bool extras = !ordner.empty();
  const std::uint64_t saat = Saat();
  std::cout << "monkey seed " << saat << "\n";
  testing::Test::RecordProperty("Seed", std::to_string(saat));
  XSitzung x;
  Programm spiel(TURMELO_PROGRAMM, Umgebung(x),
                 extras ? std::vector<std::string>{"--extras"} : std::vector<std::string>{});
  const auto h = FindeHauptfenster(x, 1, 30s, extras);
  ASSERT_TRUE(h) << "no main window with all its menus appeared";
  Affe affe(x, *h, saat, Frist, ordner);
  if (extras) {
    ASSERT_TRUE(affe.Aufwaermen()) << affe.Fehler() << "\n" << x.Beschreibung();
  }

  std::vector<long> speicher;
  const auto anfang = steady_clock::now();
  for (int i = 1; i <= handlungen; ++i) {
    ASSERT_TRUE(affe.Handle()) << affe.Fehler() << "\n" << affe.Protokoll() << x.Beschreibung();
    if (i % Pruefabstand != 0 && i != handlungen) continue;
    if (const auto ende = spiel.WarteAufEnde(0ms))
      FAIL() << "the program ended, " << (ende->Normal ? "status " : "signal ") << ende->Status
             << ":\n"
             << ende->Fehlerausgabe << "\n"
             << affe.Protokoll();
    ASSERT_TRUE(affe.Antwortet()) << affe.Fehler() << "\n" << affe.Protokoll() << x.Beschreibung();
    speicher.push_back(spiel.SpeicherKiB());
  }
  const auto dauer = duration_cast<milliseconds>(steady_clock::now() - anfang);

  const auto mitte = speicher.begin() + static_cast<long>(speicher.size() / 2);
  const long ersteHaelfte = *std::max_element(speicher.begin(), mitte);
  const long zweiteHaelfte = *std::max_element(mitte, speicher.end());
  testing::Test::RecordProperty("Milliseconds", std::to_string(dauer.count()));
  testing::Test::RecordProperty("FirstKiB", std::to_string(speicher.front()));
  testing::Test::RecordProperty("HighestOfTheFirstHalfKiB", std::to_string(ersteHaelfte));
  testing::Test::RecordProperty("HighestOfTheSecondHalfKiB", std::to_string(zweiteHaelfte));
  // With the file dialogs, resident memory under the sanitizer grew by 13 to 18 MB in the
  // second half, far beyond its quarantine, where the plain build grows by at most 1 MB: the
  // plain build judges the memory, this one what the program does with it.
  if (!(extras && UnterAdressSanitizer)) {
    EXPECT_LE(zweiteHaelfte - ersteHaelfte, SpeicherZuwachsKiB)
        << "resident memory up to " << ersteHaelfte << " KiB in the first half of the run, up to "
        << zweiteHaelfte << " KiB in the second\n"
        << affe.Protokoll();
  }

  const auto geschlossen = steady_clock::now();
  x.SchliesseFenster(affe.Haupt().Lage);
  const auto ende = spiel.WarteAufEnde(EndeFrist);
  ASSERT_TRUE(ende) << "the program did not end within a second of the close\n" << affe.Protokoll();
  testing::Test::RecordProperty(
      "MillisecondsToEnd",
      std::to_string(duration_cast<milliseconds>(steady_clock::now() - geschlossen).count()));
  EXPECT_TRUE(ende->Normal) << "signal " << ende->Status << "\n" << affe.Protokoll();
  EXPECT_EQ(ende->Status, 0) << ende->Fehlerausgabe << "\n" << affe.Protokoll();
}

}  // namespace

TEST(Monkey, AThousandRandomActionsLeaveTheProgramLiveAndItEndsAtOnceWhenClosed) {
  LasseAffeLos(Handlungen);
}

TEST(Monkey, WithTheExtrasTakeBacksHintsTheMoveListAndFileDialogsLeaveTheProgramLive) {
  const Ordner ordner;
  LasseAffeLos(HandlungenMitExtras, ordner.Pfad());
}
