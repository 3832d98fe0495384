// SPDX-License-Identifier: GPL-3.0-or-later
// turmelo-analyse --match: the line of each game, the tally that ends the output, and games
// that differ by their seeded openings but repeat with the same seed.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "game/brett.h"
#include "game/regeln.h"
#include "tests/tool/analyse.h"

namespace {

struct TGespielt {
  std::string Blau, Rot, Sieger;
  std::vector<std::string> Zuege;
};

TGespielt Lies(const std::string& Zeile) {
  TGespielt g;
  std::istringstream s(Zeile);
  std::string Wort, Nummer;
  std::size_t Anzahl = 0;
  s >> Wort >> Nummer >> g.Blau >> g.Rot >> Wort >> g.Sieger >> Wort >> Anzahl >> Wort;
  for (std::string z; s >> z;) g.Zuege.push_back(z);
  EXPECT_EQ(g.Zuege.size(), Anzahl) << Zeile;
  return g;
}

// Plays the moves by the rules and tells how the game ended: "1", "2" or "draw".
std::string Ausgang(const std::vector<std::string>& Zuege) {
  TBrett B;
  B.AmZug = Spieler1;
  for (const std::string& z : Zuege) {
    EXPECT_FALSE(Vorbei(B)) << "a move after the end";
    const int Saeule = Saeulennummer(z[0] - '0', z[1] - '0');
    EXPECT_TRUE(HatPlatz(B, Saeule)) << z;
    if (!HatPlatz(B, Saeule)) return "bad move";
    B = Fallen(B, Saeule);
  }
  EXPECT_TRUE(Vorbei(B)) << "the game stopped before its end";
  const TZensus Z = Zensus(B);
  return Z.HatVier(Spieler1) ? "1" : Z.HatVier(Spieler2) ? "2" : "draw";
}

}  // namespace

TEST(AnalyseWettkampf, PlaysEachSideWithBothColoursAndTalliesSideA) {
  const TLauf Lauf = Analyse({"--match", "1", "2", "--games", "6", "--seed", "11"});
  ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler;
  EXPECT_EQ(Lauf.Fehler, "");
  const Woerter z = Zeilen(Lauf.Aus);
  ASSERT_EQ(z.size(), 1U + 6U + 1U) << Lauf.Aus;
  EXPECT_EQ(z.front(), "seed 11");
  std::map<int, int> FuerA;  // 1 win, 0 draw, -1 loss
  std::set<std::string> Eroeffnungen;
  std::string Vorige;
  for (int n = 1; n <= 6; ++n) {
    const std::string& Zeile = z[static_cast<std::size_t>(n)];
    EXPECT_TRUE(std::regex_match(
        Zeile, std::regex("game " + std::to_string(n) +
                          " [12] [12] winner (1|2|draw) plies [0-9]+ moves( [0-3][0-3])+")))
        << Zeile;
    const TGespielt g = Lies(Zeile);
    // A moves first in the odd games, and both play the same opening.
    EXPECT_EQ(g.Blau + g.Rot, n % 2 ? "12" : "21") << Zeile;
    EXPECT_EQ(Ausgang(g.Zuege), g.Sieger) << Zeile;
    ASSERT_GE(g.Zuege.size(), 2U);
    const std::string Eroeffnung = g.Zuege[0] + g.Zuege[1];
    if (n % 2 == 0) {
      EXPECT_EQ(Eroeffnung, Vorige) << Zeile;
    }
    Vorige = Eroeffnung;
    Eroeffnungen.insert(Eroeffnung);
    FuerA[n] = g.Sieger == "draw" ? 0 : g.Sieger == (n % 2 ? "1" : "2") ? 1 : -1;
  }
  // Three pairs, three openings drawn from the seed: here no two alike.
  EXPECT_EQ(Eroeffnungen.size(), 3U);
  int w = 0, d = 0, l = 0;
  for (const auto& [n, f] : FuerA) (f > 0 ? w : f < 0 ? l : d) += 1;
  EXPECT_EQ(z.back(),
            "result 1 " + std::to_string(w) + " " + std::to_string(d) + " " + std::to_string(l));

  // The same seed plays the same games; another plays others.
  EXPECT_EQ(Analyse({"--match", "1", "2", "--games", "6", "--seed", "11"}).Aus, Lauf.Aus);
  EXPECT_NE(Analyse({"--match", "1", "2", "--games", "6", "--seed", "12"}).Aus.substr(8),
            Lauf.Aus.substr(8));
}

TEST(AnalyseWettkampf, TheMeisterPlaysAGameToItsEnd) {
  const TLauf Lauf = Analyse({"--match", "meister", "1", "--games", "1", "--time", "0.02"});
  ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler;
  const Woerter z = Zeilen(Lauf.Aus);
  ASSERT_EQ(z.size(), 3U) << Lauf.Aus;
  EXPECT_TRUE(std::regex_match(z[0], std::regex("seed [0-9]+"))) << z[0];
  const TGespielt g = Lies(z[1]);
  EXPECT_EQ(g.Blau + " " + g.Rot, "meister 1");
  EXPECT_EQ(Ausgang(g.Zuege), g.Sieger) << z[1];
  EXPECT_TRUE(std::regex_match(z[2], std::regex("result meister [01] [01] [01]"))) << z[2];
}
