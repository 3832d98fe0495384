// SPDX-License-Identifier: GPL-3.0-or-later
// Saved games on a full disk, pipes where a game is loaded or saved, and games of any name.
#include <sys/resource.h>
#include <sys/stat.h>

#include <ostream>

#include "tests/mainwindow/partien.h"

namespace {

namespace fs = std::filesystem;

// The program itself must survive a write past the limit, so the test leaves the signal
// that a write past it raises as the program set it.
class TNurGroessengrenze {
 public:
  explicit TNurGroessengrenze(rlim_t Bytes) {
    ::getrlimit(RLIMIT_FSIZE, &alt_);
    rlimit Neu = alt_;
    Neu.rlim_cur = Bytes;
    ::setrlimit(RLIMIT_FSIZE, &Neu);
  }
  ~TNurGroessengrenze() { ::setrlimit(RLIMIT_FSIZE, &alt_); }

 private:
  rlimit alt_{};
};

TEST_F(SavedGames, AFullDiskKeepsTheOldSavedGameByteForByteAndSaysWhy) {
  Spiele({{2, 2}, {2, 1}, {0, 3}}, [&] {
    const std::string Alt = "3D-Turmelo-Partie 1\n# die alte Partie\n1 1\n";
    const std::string Pfad = Datei("partie.turmelo", Alt);
    TMeldung Meldung;
    {
      const TNurGroessengrenze Voll(0);
      SpeichereUeber(Pfad);
    }
    EXPECT_NE(Meldung.Text().find("Die Datei wäre zu groß"), std::string::npos) << Meldung.Text();
    EXPECT_NE(Meldung.Text().find("partie.turmelo"), std::string::npos) << Meldung.Text();
    EXPECT_EQ(Inhalt(Pfad), Alt);
    EXPECT_EQ(Dateien(), 1) << "no temporary file is left behind";
    // With room again the same choice saves the game.
    SpeichereUeber(Pfad);
    EXPECT_EQ(Inhalt(Pfad), SchreibePartie(Form->Partie.Verlauf()));
    Form->Beenden1->Click();
  });
  EXPECT_TRUE(Skript.Fertig());
}

struct TKeineDatei {
  const char* Name;
  bool Speichern;  // else loading
  friend void PrintTo(const TKeineDatei& F, std::ostream* os) { *os << F.Name; }
};

class NotAFile : public SavedGames, public ::testing::WithParamInterface<TKeineDatei> {};

// Opening a pipe for reading would wait for a writer with the window frozen, and saving
// over it would put a plain file in its place.
TEST_P(NotAFile, IsRefusedWithAMessageAndLeftAsItIs) {
  Spiele({{1, 1}, {2, 2}}, [&] {
    const TVerlauf Verlauf = Form->Partie.Verlauf();
    const std::string Rohr = (Ordner / "rohr.turmelo").string();
    ASSERT_EQ(::mkfifo(Rohr.c_str(), 0600), 0);
    TMeldung Meldung;
    if (GetParam().Speichern)
      SpeichereUeber(Rohr);
    else
      Lade(Rohr);
    EXPECT_NE(Meldung.Text().find("keine gewöhnliche Datei"), std::string::npos) << Meldung.Text();
    EXPECT_NE(Meldung.Text().find("rohr.turmelo"), std::string::npos) << Meldung.Text();
    EXPECT_TRUE(fs::is_fifo(Rohr));
    EXPECT_EQ(Dateien(), 1);
    EXPECT_EQ(Form->Partie.Verlauf(), Verlauf);
    Form->Beenden1->Click();
  });
  EXPECT_TRUE(Skript.Fertig());
}

INSTANTIATE_TEST_SUITE_P(Pipes, NotAFile,
                         ::testing::Values(TKeineDatei{"Loaded", false},
                                           TKeineDatei{"SavedOver", true}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(SavedGames, OpensAGameByTheNameItHasAndOffersEveryFile) {
  // A finished game, so that the loaded game needs no one to move.
  const std::string Pfad =
      Datei("partie-ohne-endung", "3D-Turmelo-Partie 1\n3 3\n0 0\n3 3\n0 0\n3 3\n0 0\n3 3\n");
  QStringList Filter;
  TAntwort<QFileDialog> Dialog([&](QFileDialog* D) {
    Filter = D->nameFilters();
    WaehleDatei(Pfad)(D);
  });
  Extras->MI_Laden->Click();
  ASSERT_TRUE(Dialog.Gegeben());
  EXPECT_EQ(Filter, QStringList({"3D-Turmelo-Partie (*.turmelo)", "Alle Dateien (*)"}));
  EXPECT_EQ(Form->Partie.Verlauf().Anzahl(), 7u);
  EXPECT_EQ(Form->Spiel->Brett.Zelle(3, 3, 3), MarkeSiegBlau);
}

}  // namespace
