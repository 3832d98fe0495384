// SPDX-License-Identifier: GPL-3.0-or-later
// turmelo-analyse --game: a saved game looked at move by move, and the files it refuses.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/tool/analyse.h"

namespace {

std::string Spieldatei(const std::string& Name, const std::string& Inhalt) {
  const std::string Pfad = testing::TempDir() + "/" + Name;
  std::ofstream(Pfad, std::ios::binary) << Inhalt;
  return Pfad;
}

// One line of the output: "N X Y played V best B", perhaps with " mistake".
struct TZugzeile {
  std::string Nummer, X, Y, Gespielt, Best;
  long Wert = 0, Bester = 0;
  std::string Marke;
};

TZugzeile Lies(const std::string& Zeile) {
  TZugzeile z;
  std::istringstream(Zeile) >> z.Nummer >> z.X >> z.Y >> z.Gespielt >> z.Wert >> z.Best >>
      z.Bester >> z.Marke;
  return z;
}

// Blue builds the front row on the ground; red answers beside it, forgets to block on its
// third move, and blue completes the row.
const std::string Versaeumt =
    "3D-Turmelo-Partie 1\n"
    "# red misses the block\n"
    "0 0\n0 3\n1 0\n1 3\n2 0\n"
    "2 2   # should have been 3 0\n"
    "3 0\n";

}  // namespace

TEST(AnalyseSpiel, ValuesEveryMoveAndMarksTheMissedBlock) {
  const TLauf Lauf =
      Analyse({"--game", Spieldatei("versaeumt.turmelo", Versaeumt), "--depth", "3"});
  ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler;
  EXPECT_EQ(Lauf.Fehler, "");
  const Woerter z = Zeilen(Lauf.Aus);
  ASSERT_EQ(z.size(), 8U) << Lauf.Aus;
  for (std::size_t i = 0; i < 7; ++i) {
    const TZugzeile Zeile = Lies(z[i]);
    EXPECT_EQ(Zeile.Nummer, std::to_string(i + 1)) << z[i];
    EXPECT_EQ(Zeile.Gespielt + " " + Zeile.Best, "played best") << z[i];
    EXPECT_LE(Zeile.Wert, Zeile.Bester) << z[i];
  }
  const TZugzeile Fehler = Lies(z[5]), Sieg = Lies(z[6]);
  EXPECT_EQ(Fehler.X + " " + Fehler.Y, "2 2");
  EXPECT_EQ(Fehler.Marke, "mistake") << z[5];
  EXPECT_EQ(Sieg.Wert, Sieg.Bester) << z[6];
  EXPECT_EQ(Sieg.Marke, "") << z[6];
  EXPECT_EQ(z[7], "winner 1");

  // The values are those of a search of the position before the move at the same depth.
  std::string Brett = LeeresBrett;
  for (int Feld : {0, 16, 32}) Brett[Feld] = '1';
  for (int Feld : {12, 28}) Brett[Feld] = '5';
  const TLauf Suche = Analyse({"--depth", "3", Brett});
  ASSERT_EQ(Suche.Status, 0) << Suche.Fehler;
  EXPECT_EQ(Eintrag(Suche.Aus, "value"), Woerter{std::to_string(Fehler.Bester)});
  EXPECT_NE(Suche.Aus.find("\nmove 2 2 " + std::to_string(Fehler.Wert) + "\n"), std::string::npos)
      << Suche.Aus;
}

TEST(AnalyseSpiel, AnUnfinishedGameAndAnEmptyOneSaySo) {
  const TLauf Lauf = Analyse({"--game", Spieldatei("offen.turmelo", "3D-Turmelo-Partie 1\n1 1\n")});
  ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler;
  const Woerter z = Zeilen(Lauf.Aus);
  ASSERT_EQ(z.size(), 2U) << Lauf.Aus;
  EXPECT_EQ(z[0].rfind("1 1 1 played ", 0), 0U) << z[0];
  EXPECT_EQ(z[1], "unfinished");
  EXPECT_EQ(Analyse({"--game", Spieldatei("leer.turmelo", "3D-Turmelo-Partie 1\n")}).Aus,
            "unfinished\n");
}

struct Falschdatei {
  const char* Name;
  std::string Inhalt;
  const char* Meldung;  // what the one line must say after the file's name
  friend void PrintTo(const Falschdatei& f, std::ostream* os) { *os << f.Name; }
};

class SchlechteSpieldatei : public testing::TestWithParam<Falschdatei> {};

TEST_P(SchlechteSpieldatei, IsRefusedWithStatus2AndOneLineNamingFileLineAndFault) {
  const std::string Pfad = Spieldatei(std::string(GetParam().Name) + ".turmelo", GetParam().Inhalt);
  const TLauf Lauf = Analyse({"--game", Pfad});
  EXPECT_EQ(Lauf.Status, 2);
  EXPECT_EQ(Lauf.Aus, "");
  ASSERT_EQ(Zeilen(Lauf.Fehler).size(), 1U) << Lauf.Fehler;
  EXPECT_NE(Lauf.Fehler.find("'" + Pfad + "'"), std::string::npos) << Lauf.Fehler;
  EXPECT_NE(Lauf.Fehler.find(GetParam().Meldung), std::string::npos) << Lauf.Fehler;
  EXPECT_EQ(Lauf.Fehler.find("--help"), std::string::npos) << "the command line was right";
}

// The same faults the game's loader names.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, SchlechteSpieldatei,
    testing::Values(
        Falschdatei{"UnknownFirstLine", "3D-Turmelo-Partie 2\n0 0\n",
                    "line 1: the first line is not '3D-Turmelo-Partie 1'"},
        Falschdatei{"BadLine", "3D-Turmelo-Partie 1\n0 0\n0 4\n", "line 3: neither a move"},
        Falschdatei{"FullColumn", "3D-Turmelo-Partie 1\n1 1\n1 1\n1 1\n1 1\n# full\n1 1\n",
                    "line 7: a move into a full column"},
        Falschdatei{"AfterTheEnd", "3D-Turmelo-Partie 1\n0 0\n0 3\n1 0\n1 3\n2 0\n2 2\n3 0\n3 3\n",
                    "line 9: a move after the end of the game"},
        Falschdatei{"TooLarge", "3D-Turmelo-Partie 1\n" + std::string(70000, '#') + "\n",
                    "is larger than 65536 bytes"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(AnalyseSpiel, FilesThatCannotBeReadAndMisfitOptionsAreRefused) {
  const std::string Fehlt = testing::TempDir() + "/fehlt.turmelo";
  const std::string Spiel = Spieldatei("gut.turmelo", "3D-Turmelo-Partie 1\n0 0\n");
  const std::vector<std::pair<Woerter, std::string>> Faelle = {
      {{"--game", Fehlt}, "cannot read '" + Fehlt + "': No such file or directory"},
      {{"--game", testing::TempDir()}, "Is a directory"},
      // The name as typed, but nothing in it ends the line or reaches the terminal.
      {{"--game", Fehlt + "\n\x1b[31m"}, "cannot read '" + Fehlt + "\\n\\x1b[31m': No such file"},
      {{"--game"}, "--game needs a value"},
      {{"--game", Spiel, LeeresBrett}, "--game takes no BOARD"},
      {{"--census", "--game", Spiel}, "--census and --game exclude each other"},
      {{"--selfplay", "--game=" + Spiel}, "--selfplay and --game exclude each other"},
      {{"--game", Spiel, "--seed", "1"}, "--game takes no --seed"},
      {{"--game", Spiel, "--depth2", "1"}, "--game takes no --depth2"},
      {{"--game", Spiel, "--solve", "--depth", "3"}, "--game with --solve takes no --depth"},
      {{"--solve", "--game", Spiel, LeeresBrett}, "--game takes no BOARD"},
      {{"--game", Spiel, "--time", "1"}, "--game takes no --time"},
  };
  for (const auto& [Argumente, Meldung] : Faelle) {
    const TLauf Lauf = Analyse(Argumente);
    EXPECT_EQ(Lauf.Status, 2) << Meldung;
    EXPECT_EQ(Zeilen(Lauf.Fehler).size(), 1U) << Lauf.Fehler;
    EXPECT_NE(Lauf.Fehler.find(Meldung), std::string::npos) << Lauf.Fehler;
  }
}

// A pipe given by name would keep the tool waiting for a writer: it is refused at once.
// Standard input is read where asked for by "-".
TEST(AnalyseSpiel, ReadsOnlyRegularFilesAndStandardInputWhenAskedFor) {
  const std::string Rohr = testing::TempDir() + "/rohr.turmelo";
  ::unlink(Rohr.c_str());
  ASSERT_EQ(::mkfifo(Rohr.c_str(), 0600), 0);
  const TLauf Lauf = Analyse({"--game", Rohr});
  EXPECT_EQ(Lauf.Status, 2);
  EXPECT_EQ(Lauf.Aus, "");
  EXPECT_EQ(Zeilen(Lauf.Fehler).size(), 1U) << Lauf.Fehler;
  EXPECT_NE(Lauf.Fehler.find("'" + Rohr + "' is no regular file"), std::string::npos)
      << Lauf.Fehler;
  ::unlink(Rohr.c_str());
}

// The same game read from a file, from standard input, and from a file an editor began with
// UTF-8's byte-order mark: the same analysis.
TEST(AnalyseSpiel, TheSameGameFromAFileStandardInputOrWithAByteOrderMark) {
  const std::string Datei = Spieldatei("gelesen.turmelo", Versaeumt);
  const TLauf Soll = Analyse({"--game", Datei});
  ASSERT_EQ(Soll.Status, 0) << Soll.Fehler;
  const std::vector<std::pair<const char*, TLauf>> Faelle = {
      {"standard input",
       Starte(TURMELO_ANALYSE, {"--game", "-"}, {.Eingabe = Datei, .Ausgabe = ""})},
      {"--game=-", Starte(TURMELO_ANALYSE, {"--game=-"}, {.Eingabe = Datei, .Ausgabe = ""})},
      {"byte-order mark",
       Analyse({"--game", Spieldatei("bom.turmelo", "\xEF\xBB\xBF" + Versaeumt)})},
  };
  for (const auto& [Name, Lauf] : Faelle) {
    EXPECT_EQ(Lauf.Status, 0) << Name << ": " << Lauf.Fehler;
    EXPECT_EQ(Lauf.Aus, Soll.Aus) << Name;
  }
  const TLauf Leer =
      Starte(TURMELO_ANALYSE, {"--game", "-"}, {.Eingabe = "/dev/null", .Ausgabe = ""});
  EXPECT_EQ(Leer.Status, 2);
  EXPECT_NE(Leer.Fehler.find("standard input is not a saved game of 3D-Turmelo: line 1"),
            std::string::npos)
      << Leer.Fehler;
}

// --json gives each move's facts of the lines, in one object, with the end of the game.
TEST(AnalyseSpiel, JsonCarriesTheFactsOfTheLines) {
  const std::string Datei = Spieldatei("json.turmelo", Versaeumt);
  const TLauf Text = Analyse({"--game", Datei, "--depth", "3"});
  const TLauf Json = Analyse({"--game", Datei, "--depth", "3", "--json"});
  ASSERT_EQ(Json.Status, 0) << Json.Fehler;
  std::string Soll = "{\"depth\":3,\"moves\":[";
  const Woerter z = Zeilen(Text.Aus);
  ASSERT_EQ(z.size(), 8U) << Text.Aus;
  for (std::size_t i = 0; i + 1 < z.size(); ++i) {
    const TZugzeile Zeile = Lies(z[i]);
    Soll += std::string(i ? "," : "") + "{\"x\":" + Zeile.X + ",\"y\":" + Zeile.Y +
            ",\"played\":" + std::to_string(Zeile.Wert) +
            ",\"best\":" + std::to_string(Zeile.Bester) +
            ",\"mistake\":" + (Zeile.Marke == "mistake" ? "true" : "false") + "}";
  }
  Soll += "],\"end\":\"won\",\"winner\":1}\n";
  EXPECT_EQ(Json.Aus, Soll);
  EXPECT_EQ(
      Analyse({"--game", Spieldatei("leer-json.turmelo", "3D-Turmelo-Partie 1\n"), "--json"}).Aus,
      "{\"depth\":2,\"moves\":[],\"end\":\"unfinished\",\"winner\":null}\n");
}
