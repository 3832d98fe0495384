// The manual pages name the same options as the programs' own help.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "tests/tool/programmlauf.h"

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
  friend void PrintTo(const Programm& p, std::ostream* os) { *os << p.Name; }
};

class Handbuch : public testing::TestWithParam<Programm> {};

TEST_P(Handbuch, NamesTheOptionsOfTheHelp) {
  const TLauf Hilfe = Starte(GetParam().Pfad, {"--help"});
  ASSERT_EQ(Hilfe.Status, 0) << Hilfe.Fehler;
  std::ifstream Datei(std::string(TURMELO_HANDBUECHER) + "/" + GetParam().Name + ".6.in");
  ASSERT_TRUE(Datei) << "no manual page for " << GetParam().Name;
  std::ostringstream Seite;
  Seite << Datei.rdbuf();
  // In the page's roff source a dash is written \-.
  EXPECT_EQ(LangeOptionen(Seite.str(), std::regex(R"(\\-\\-([a-z0-9][a-z0-9-]*))")),
            LangeOptionen(Hilfe.Aus, std::regex(R"(--([a-z0-9][a-z0-9-]*))")));
}

INSTANTIATE_TEST_SUITE_P(Beide, Handbuch,
                         testing::Values(Programm{"turmelo3d", TURMELO_PROGRAMM},
                                         Programm{"turmelo-analyse", TURMELO_ANALYSE}),
                         [](const auto& info) {
                           std::string n = info.param.Name;
                           std::erase(n, '-');
                           return n;
                         });

}  // namespace
