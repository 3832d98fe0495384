// SPDX-License-Identifier: GPL-3.0-or-later
// The manual pages name the same options as the programs' own help, and read right in the
// C locale as well as in a UTF-8 one.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/programmlauf.h"

namespace {

std::set<std::string> LangeOptionen(const std::string& Text, const std::regex& Muster) {
  std::set<std::string> Namen;
  for (auto i = std::sregex_iterator(Text.begin(), Text.end(), Muster); i != std::sregex_iterator();
       ++i)
    Namen.insert((*i)[1]);
  return Namen;
}

struct Programm {
  const char* Name;
  const char* Pfad;
  const char* Seite;  // the page's source under app/man
  friend void PrintTo(const Programm& p, std::ostream* os) { *os << p.Name; }
};

class Handbuch : public testing::TestWithParam<Programm> {};

TEST_P(Handbuch, NamesTheOptionsOfTheHelp) {
  const TLauf Hilfe = Starte(GetParam().Pfad, {"--help"});
  ASSERT_EQ(Hilfe.Status, 0) << Hilfe.Fehler;
  std::ifstream Datei(std::string(TURMELO_HANDBUECHER) + "/" + GetParam().Seite);
  ASSERT_TRUE(Datei) << "no manual page " << GetParam().Seite;
  std::ostringstream Seite;
  Seite << Datei.rdbuf();
  // In the page's roff source a dash is written \-.
  EXPECT_EQ(LangeOptionen(Seite.str(), std::regex(R"(\\-\\-([a-z0-9][a-z0-9-]*))")),
            LangeOptionen(Hilfe.Aus, std::regex(R"(--([a-z0-9][a-z0-9-]*))")));
}

INSTANTIATE_TEST_SUITE_P(
    Alle, Handbuch,
    testing::Values(Programm{"turmelo3d", TURMELO_PROGRAMM, "turmelo3d.6.in"},
                    Programm{"turmelo3dGerman", TURMELO_PROGRAMM, "de/turmelo3d.6.in"},
                    Programm{"turmeloanalyse", TURMELO_ANALYSE, "turmelo-analyse.6.in"}),
    [](const auto& info) { return info.param.Name; });

// A page as man shows it in a locale, on a line wide enough that no word is broken.
struct Darstellung {
  const char* Name;
  const char* Seite;   // the built page under app/man of the build
  const char* Locale;  // LC_ALL
  std::vector<std::string> Zeigt;
  friend void PrintTo(const Darstellung& d, std::ostream* os) { *os << d.Name; }
};

class HandbuchGezeigt : public testing::TestWithParam<Darstellung> {};

TEST_P(HandbuchGezeigt, ShowsEveryLetterWithoutWarnings) {
  const Darstellung& d = GetParam();
  const TLauf l =
      Starte("/usr/bin/env", {"-u", "LANG", "-u", "LANGUAGE", "-u", "MANOPT", "-u", "MANPAGER",
                              "-u", "PAGER", std::string("LC_ALL=") + d.Locale, "MANWIDTH=200",
                              "man", "-l", std::string(TURMELO_HANDBUECHER_BAU) + "/" + d.Seite});
  ASSERT_EQ(l.Status, 0) << l.Fehler;
  EXPECT_EQ(l.Fehler, "");
  for (const std::string& Text : d.Zeigt)
    EXPECT_NE(l.Aus.find(Text), std::string::npos) << Text << " missing in\n" << l.Aus;
  if (std::string(d.Locale) == "C") {
    // What the C locale cannot show, man-db and groff replace with '?' or drop.
    EXPECT_EQ(l.Aus.find('?'), std::string::npos) << l.Aus;
    EXPECT_TRUE(std::all_of(l.Aus.begin(), l.Aus.end(), [](char c) {
      return static_cast<unsigned char>(c) < 0x80;
    })) << l.Aus;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, HandbuchGezeigt,
    testing::Values(
        Darstellung{"EnglishInC",
                    "turmelo3d.6",
                    "C",
                    {"SYNOPSIS", "EXIT STATUS", "4 x 4 x 4", "Spielstaerke", "Zug zuruecknehmen",
                     "Partie speichern ... (Ctrl+S)", "\"3D-Turmelo\""}},
        Darstellung{"EnglishInUtf8",
                    "turmelo3d.6",
                    "C.UTF-8",
                    {"SYNOPSIS", "4 × 4 × 4", "Spielstärke", "Partie speichern … (Ctrl+S)",
                     "“3D-Turmelo”"}},
        Darstellung{"GermanInC",
                    "de/turmelo3d.6",
                    "C",
                    {"BEZEICHNUNG", "UEBERSICHT", "RUECKGABEWERT", "Staebe", "Wuerfels", "oeffnet",
                     ",,3D-Turmelo\""}},
        Darstellung{"GermanInUtf8",
                    "de/turmelo3d.6",
                    "C.UTF-8",
                    {"ÜBERSICHT", "RÜCKGABEWERT", "Stäbe", "Würfels", "öffnet", "„3D-Turmelo“",
                     "Partie speichern … (Strg+S)"}},
        Darstellung{"AnalysisInC", "turmelo-analyse.6", "C", {"SYNOPSIS", "EXIT STATUS"}}),
    [](const auto& info) { return info.param.Name; });

}  // namespace
