// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialogs of the real program started with --extras, opened by their keys and worked
// by the keyboard in a real X server: nothing of a dialog stays behind, neither on the screen
// nor in the program's memory.
#include "tests/e2e/dateidialog.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "tests/e2e/bedienung.h"
#include "tests/e2e/programm.h"
#include "tests/e2e/x_session.h"
#include "tests/sanitizer.h"

using namespace std::chrono_literals;

namespace {

constexpr const char* Spielstand = "eroeffnung.turmelo";
constexpr const char* Partie = "3D-Turmelo-Partie 1\n1 1\n2 2\n1 1\n";

// Uses of the open dialog before its memory is read, so that every cache is filled, and
// after; the dialog must give back what each use takes.
constexpr int Aufwaermen = 20;
constexpr int Benutzungen = 100;
constexpr long ZuwachsKiB = 1024;

class Dateidialoge : public testing::Test {
 protected:
  void SetUp() override {
    std::string muster = (std::filesystem::temp_directory_path() / "turmelo-datei-XXXXXX").string();
    if (!mkdtemp(muster.data())) throw std::runtime_error("mkdtemp");
    ordner_ = muster;
    std::ofstream(ordner_ / Spielstand) << Partie;
    h_ = FindeHauptfenster(x_, 1, Geduld, true);
    ASSERT_TRUE(h_) << "no window \"3D-Turmelo\" with five menus appeared";
  }
  void TearDown() override { std::filesystem::remove_all(ordner_); }

  // Opens the dialog by its key, as a user does in the main window, and works it.
  void Bediene(const char* taste, const char* titel, const Dateiauftrag& auftrag) {
    ASSERT_TRUE(x_.Fokussiere(h_->Lage, Geduld)) << "the main window took no focus";
    x_.Tippe(taste);
    const auto dialog = x_.WarteAufFenster(titel, Geduld);
    ASSERT_TRUE(dialog) << "no dialog \"" << titel << "\" appeared";
    std::string fehler;
    ASSERT_TRUE(BedieneDateidialog(x_, *dialog, auftrag, Geduld, fehler)) << fehler << "\n"
                                                                          << x_.Beschreibung();
  }

  XSitzung x_;
  Programm spiel_{
      TURMELO_PROGRAMM, {{"DISPLAY", x_.Anzeige()}, {"QT_QPA_PLATFORM", "xcb"}}, {"--extras"}};
  std::filesystem::path ordner_;
  std::optional<Hauptfenster> h_;
};

struct Fall {
  const char* Name;
  const char* Taste;
  const char* Titel;
  bool Ersetzen;  // the file exists, so saving asks first
};

class NameFromTheList : public Dateidialoge, public testing::WithParamInterface<Fall> {};

// The list of completions offers the name typed; once the dialog has gone the list has gone
// too, and the next click reaches the program.
TEST_P(NameFromTheList, LeavesNoListOfCompletionsBehind) {
  Dateiauftrag auftrag;
  auftrag.Datei = (ordner_ / Spielstand).string();
  auftrag.Ersetzen = GetParam().Ersetzen;
  auftrag.Ergaenzt = true;
  ASSERT_NO_FATAL_FAILURE(Bediene(GetParam().Taste, GetParam().Titel, auftrag));
  EXPECT_TRUE(Antwortet(x_, *h_, Geduld)) << "the menu bar took no click after the dialog\n"
                                          << x_.Beschreibung();
  // Loaded or saved, it is a game of the program's own.
  std::ifstream datei(ordner_ / Spielstand);
  const std::string inhalt{std::istreambuf_iterator<char>(datei), {}};
  EXPECT_EQ(inhalt.rfind("3D-Turmelo-Partie", 0), 0U) << inhalt;
}

INSTANTIATE_TEST_SUITE_P(FileDialogs, NameFromTheList,
                         testing::Values(Fall{"Loading", "Control_L+o", "Partie laden", false},
                                         Fall{"Saving", "Control_L+s", "Partie speichern", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Dateidialoge, AHundredCancelledOpenDialogsKeepNoMemory) {
  if (UnterAdressSanitizer)
    GTEST_SKIP() << "the sanitizer holds freed memory back, so resident memory says nothing";
  Dateiauftrag abbruch;
  abbruch.Schluss = Dialogschluss::Escape;
  for (int i = 0; i < Aufwaermen; ++i)
    ASSERT_NO_FATAL_FAILURE(Bediene("Control_L+o", "Partie laden", abbruch)) << "use " << i;
  // The program has answered all the dialogs before its memory is read.
  ASSERT_TRUE(Antwortet(x_, *h_, Geduld));
  const long vorher = spiel_.SpeicherKiB();
  for (int i = 0; i < Benutzungen; ++i)
    ASSERT_NO_FATAL_FAILURE(Bediene("Control_L+o", "Partie laden", abbruch)) << "use " << i;
  ASSERT_TRUE(Antwortet(x_, *h_, Geduld));
  const long nachher = spiel_.SpeicherKiB();
  RecordProperty("KiBBefore", std::to_string(vorher));
  RecordProperty("KiBAfter", std::to_string(nachher));
  EXPECT_LT(nachher - vorher, ZuwachsKiB)
      << "resident memory " << vorher << " KiB after " << Aufwaermen << " dialogs, " << nachher
      << " KiB after " << Benutzungen << " more";
}

}  // namespace
