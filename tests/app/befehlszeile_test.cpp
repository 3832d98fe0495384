// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of turmelo3d, run as a player would run it: without any display, so
// that whatever does not exit before Qt starts shows as the "no display" failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/programmlauf.h"
#include "turmelo_version.h"

namespace {

// Runs the program with none of the display variables but those given as NAME=VALUE.
TLauf MitUmgebung(const std::vector<std::string>& Umgebung, std::vector<std::string> Argumente) {
  std::vector<std::string> Aufruf = {"-u", "DISPLAY",        "-u", "WAYLAND_DISPLAY",
                                     "-u", "QT_QPA_PLATFORM"};
  Aufruf.insert(Aufruf.end(), Umgebung.begin(), Umgebung.end());
  Aufruf.push_back(TURMELO_PROGRAMM);
  Aufruf.insert(Aufruf.end(), Argumente.begin(), Argumente.end());
  return Starte("/usr/bin/env", Aufruf);
}

TLauf OhneAnzeige(std::vector<std::string> Argumente) {
  return MitUmgebung({}, std::move(Argumente));
}

}  // namespace

TEST(Befehlszeile, HelpNamesEveryOptionAndTheExitStatusesInGerman) {
  const TLauf l = OhneAnzeige({"--help"});
  EXPECT_EQ(l.Status, 0) << l.Fehler;
  EXPECT_EQ(l.Fehler, "");
  EXPECT_EQ(l.Aus.rfind("Aufruf: turmelo3d [OPTION]…\n", 0), 0u) << l.Aus;
  for (const char* Text :
       {"\n  --extras", "\n  --help", "\n  --version", "-platform NAME", "-display ANZEIGE",
        "\n  0  das Fenster", "\n  1  keine grafische Anzeige", "\n  2  ein Fehler"})
    EXPECT_NE(l.Aus.find(Text), std::string::npos) << Text << " missing in\n" << l.Aus;
}

TEST(Befehlszeile, VersionIsTheProjectVersion) {
  const TLauf l = OhneAnzeige({"--version"});
  EXPECT_EQ(l.Status, 0) << l.Fehler;
  EXPECT_EQ(l.Aus, "3D-Turmelo " TURMELO_VERSION "\n");
  EXPECT_EQ(l.Fehler, "");
}

struct Fehlaufruf {
  const char* Name;
  std::vector<std::string> Argumente;
  const char* Genannt;  // what the one line on stderr must name
  friend void PrintTo(const Fehlaufruf& f, std::ostream* os) { *os << f.Name; }
};

class FalscherAufruf : public testing::TestWithParam<Fehlaufruf> {};

TEST_P(FalscherAufruf, EndsWithStatus2AndOneLineOnStderr) {
  const TLauf l = OhneAnzeige(GetParam().Argumente);
  EXPECT_EQ(l.Status, 2);
  EXPECT_EQ(l.Aus, "");
  EXPECT_EQ(std::count(l.Fehler.begin(), l.Fehler.end(), '\n'), 1) << l.Fehler;
  EXPECT_EQ(l.Fehler.back(), '\n');
  EXPECT_EQ(l.Fehler.rfind("turmelo3d: ", 0), 0u) << l.Fehler;
  EXPECT_NE(l.Fehler.find(GetParam().Genannt), std::string::npos) << l.Fehler;
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, FalscherAufruf,
    testing::Values(Fehlaufruf{"UnknownLongOption", {"--extra"}, "„--extra“"},
                    Fehlaufruf{"UnknownShortOption", {"-x"}, "„-x“"},
                    Fehlaufruf{"StrayArgument", {"spiel.txt"}, "„spiel.txt“"},
                    Fehlaufruf{
                        "QtOptionWithoutItsValue", {"-platform"}, "„-platform“ braucht einen Wert"},
                    // Qt's options and their values are stepped over, in all their spellings.
                    Fehlaufruf{"UnknownAfterQtOptions",
                               {"-platform", "offscreen", "--display", ":7", "-style=Fusion",
                                "-reverse", "--falsch"},
                               "„--falsch“"},
                    Fehlaufruf{"UnknownBeforeHelp", {"--falsch", "--help"}, "„--falsch“"}),
    [](const auto& info) { return info.param.Name; });

TEST(Befehlszeile, QtOptionsBeforeVersionAreSteppedOver) {
  const TLauf l = OhneAnzeige({"-platform", "offscreen", "-style", "Fusion", "--version"});
  EXPECT_EQ(l.Status, 0) << l.Fehler;
  EXPECT_EQ(l.Aus, "3D-Turmelo " TURMELO_VERSION "\n");
}

TEST(Befehlszeile, WithoutDisplayAndWithoutOptionsEndsWithStatus1) {
  const TLauf l = OhneAnzeige({});
  EXPECT_EQ(l.Status, 1);
  EXPECT_EQ(l.Fehler,
            "turmelo3d: keine grafische Anzeige angegeben (DISPLAY oder WAYLAND_DISPLAY setzen)\n");
}

// --extras is taken as a way to play: the program goes on to look for a display, wherever
// the option stands among Qt's, and leaves help and version as they are.
TEST(Befehlszeile, ExtrasIsAnOptionToPlayWith) {
  for (const std::vector<std::string>& Argumente :
       {std::vector<std::string>{"--extras"}, {"-style", "Fusion", "--extras", "-reverse"}}) {
    const TLauf l = OhneAnzeige(Argumente);
    EXPECT_EQ(l.Status, 1) << Argumente.front();
    EXPECT_NE(l.Fehler.find("keine grafische Anzeige"), std::string::npos) << l.Fehler;
  }
  EXPECT_EQ(OhneAnzeige({"--extras", "--version"}).Aus, "3D-Turmelo " TURMELO_VERSION "\n");
  EXPECT_EQ(OhneAnzeige({"--extras", "--help"}).Aus, OhneAnzeige({"--help"}).Aus);
}

// A display that is named but has no server behind it: the one line names what was tried,
// so that a player sees which setting to fix. No X server listens on display 4711 here.
struct Fehlanzeige {
  const char* Name;
  std::vector<std::string> Umgebung;
  std::vector<std::string> Argumente;
  const char* Genannt;
  friend void PrintTo(const Fehlanzeige& f, std::ostream* os) { *os << f.Name; }
};

class NichtErreichbar : public testing::TestWithParam<Fehlanzeige> {};

TEST_P(NichtErreichbar, NamesTheDisplayItTriedInOneLine) {
  const TLauf l = MitUmgebung(GetParam().Umgebung, GetParam().Argumente);
  EXPECT_EQ(l.Status, 1) << l.Fehler;
  EXPECT_EQ(l.Aus, "");
  EXPECT_EQ(std::count(l.Fehler.begin(), l.Fehler.end(), '\n'), 1) << l.Fehler;
  EXPECT_EQ(l.Fehler.rfind("turmelo3d: keine grafische Anzeige erreichbar", 0), 0u) << l.Fehler;
  EXPECT_NE(l.Fehler.find(GetParam().Genannt), std::string::npos) << l.Fehler;
  EXPECT_EQ(l.Fehler.find("setzen"), std::string::npos) << l.Fehler;
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, NichtErreichbar,
    testing::Values(Fehlanzeige{"DisplayVariable", {"DISPLAY=:4711"}, {}, "DISPLAY=:4711"},
                    Fehlanzeige{"DisplayOption",
                                {"DISPLAY=:4712"},
                                {"-platform", "xcb", "-display", ":4711"},
                                "-platform xcb, -display :4711"},
                    Fehlanzeige{"DisplayOptionWithExtras",
                                {},
                                {"--extras", "--display=:4711"},
                                "-display :4711"}),
    [](const auto& info) { return info.param.Name; });
