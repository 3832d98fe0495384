// SPDX-License-Identifier: GPL-3.0-or-later
// Output that cannot be written, as to a full disk, is a failure of its own: never a success
// whose result is lost.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/tool/analyse.h"

namespace {

// SPIEL in the arguments stands for a saved game of three moves.
struct Ausgabefall {
  const char* Name;
  Woerter Argumente;
  friend void PrintTo(const Ausgabefall& f, std::ostream* os) { *os << f.Name; }
};

class VolleAusgabe : public testing::TestWithParam<Ausgabefall> {};

}  // namespace

TEST_P(VolleAusgabe, FailsWithStatus3AndOneLineSayingWhy) {
  Woerter Argumente = GetParam().Argumente;
  for (std::string& a : Argumente) {
    if (a != "SPIEL") continue;
    a = testing::TempDir() + "/voll-" + GetParam().Name + ".turmelo";
    std::ofstream(a) << "3D-Turmelo-Partie 1\n0 0\n1 1\n2 2\n";
  }
  const TLauf Lauf = Starte(TURMELO_ANALYSE, Argumente, {.Eingabe = "", .Ausgabe = "/dev/full"});
  EXPECT_EQ(Lauf.Status, 3);
  EXPECT_EQ(Lauf.Fehler, "turmelo-analyse: cannot write the output: No space left on device\n");
}

// Every kind of output, small enough to sit in a buffer until the end or larger than one.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, VolleAusgabe,
    testing::Values(Ausgabefall{"Help", {"--help"}}, Ausgabefall{"Version", {"-V"}},
                    Ausgabefall{"Search", {"--depth", "2", LeeresBrett}},
                    Ausgabefall{"SearchJson", {"--depth", "2", "--json", LeeresBrett}},
                    Ausgabefall{"Census", {"--census", LeeresBrett}},
                    Ausgabefall{"Selfplay", {"--selfplay", "--depth", "1", "--depth2", "1"}},
                    Ausgabefall{"Game", {"--game", "SPIEL"}},
                    Ausgabefall{"GameJson", {"--game", "SPIEL", "--json"}}),
    [](const auto& info) { return std::string(info.param.Name); });
