// Games saved and loaded through the file dialogs, bad files refused, and the move list.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "tests/extras/extrafenster.h"
#include "tests/extras/groessengrenze.h"

namespace {

namespace fs = std::filesystem;

// Each test works in a directory of its own, named after the process id and the test, so tests
// running at the same time don't meet in one file and Dateien() counts only what this test left.
// Tests that need a game in progress hand Spiele() their moves and a last step, which then loads,
// saves and checks while the game waits for a human.
class SavedGames : public Extrafenster {
 protected:
  SavedGames() {
    Ordner = fs::temp_directory_path() /
             ("turmelo-partien-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A parameterised test has a slash in its name, as in
    // "IsRefusedWithAMessageAndLeftAsItIs/Loaded", so Ordner may lie two levels deep;
    // create_directories makes the parent too.
    fs::create_directories(Ordner);
  }
  ~SavedGames() override { fs::remove_all(Ordner); }

  // Written in binary, so the file holds exactly the bytes of Inhalt; the temporary stream is
  // closed before the path is returned.
  std::string Datei(const std::string& Name, const std::string& Inhalt) const {
    const fs::path Pfad = Ordner / Name;
    std::ofstream(Pfad, std::ios::binary) << Inhalt;
    return Pfad.string();
  }
  // Plays the columns in "Mensch - Mensch", then runs Danach while the next human waits.
  void Spiele(const std::vector<TZug>& Zuege, std::function<void()> Danach) {
    Form->MI_sp_sp->Click();
    // Z is captured by value because the steps run after this loop has ended. The base's Spiele is
    // named in full, since this class's own Spiele hides it.
    for (TZug Z : Zuege) Skript.BeiMensch([this, Z] { Hauptfenster::Spiele(Z.X, Z.Y); });
    Skript.BeiMensch(std::move(Danach));
    // The script has to be started before the click: the game's loop runs inside Click(), and
    // callers ask for Skript.Fertig() as soon as that returns.
    Skript.Start();
    Form->Starten1->Click();
  }
  // Chooses "Partie laden …" and picks the file in the dialog.
  void Lade(const std::string& Pfad) {
    // Has to exist before the click, which opens the dialog and comes back only once it is closed.
    TAntwort<QFileDialog> Dialog(WaehleDatei(Pfad));
    Extras->MI_Laden->Click();
    // Without this check, a menu item that opened no dialog would look like a refused file to a
    // test that expects no change.
    EXPECT_TRUE(Dialog.Gegeben());
  }
  // Chooses "Partie speichern …", picks the existing file and confirms its replacement.
  void SpeichereUeber(const std::string& Pfad) {
    TAntwort<QFileDialog> Dialog(ErsetzeDatei(Pfad));
    Extras->MI_Speichern->Click();
    EXPECT_TRUE(Dialog.Gegeben());
  }
  // A file that cannot be opened gives an empty string, not an error, so compare only with text
  // that is not empty.
  static std::string Inhalt(const std::string& Pfad) {
    std::ifstream Datei(Pfad, std::ios::binary);
    std::stringstream S;
    S << Datei.rdbuf();
    return S.str();
  }
  // Counts every entry, pipes and temporary files included, but does not look into subdirectories.
  long Dateien() const {
    return std::distance(fs::directory_iterator(Ordner), fs::directory_iterator());
  }

  fs::path Ordner;
};

TEST_F(SavedGames, SavedThenLoadedGiveTheSamePositionAndPicture) {
  // Column (1, 2) comes three times, so stacked balls have to survive the round trip, and five
  // moves leave the second player, red, to move.
  const std::vector<TZug> Zuege{{1, 2}, {1, 2}, {3, 3}, {0, 1}, {1, 2}};
  const std::string Pfad = (Ordner / "partie").string();  // the dialog adds ".turmelo"
  std::vector<TFigurbild> Gespeichert;
  TBrett Stellung;
  Form->MI_sp_sp->Click();
  for (TZug Z : Zuege) Skript.BeiMensch([this, Z] { Hauptfenster::Spiele(Z.X, Z.Y); });
  Skript.BeiMensch([&] {
    TAntwort<QFileDialog> Dialog(WaehleDatei(Pfad));
    Extras->MI_Speichern->Click();
    EXPECT_TRUE(Dialog.Gegeben());
    Gespeichert = Bild(*Form);
    Stellung = Form->Spiel->Brett;
    // The new game empties the record. Otherwise the position checked later could simply be the
    // old one, never cleared.
    Form->Starten1->Click();
  });
  // In the new game: load, then the game waits for red and looks as it did when saved.
  Skript.Wenn([&] { return Skript.WartetAufMensch() && Form->Partie.Verlauf().Leer(); },
              [&] { Lade(Pfad + ".turmelo"); });
  // Only the record tells the loaded game from the fresh one, as both wait for a human.
  Skript.Wenn([&] { return Skript.WartetAufMensch() && !Form->Partie.Verlauf().Leer(); },
              [&] {
                EXPECT_EQ(Form->Partie.Verlauf().Zuege(), Zuege);
                EXPECT_EQ(Form->Spiel->Brett, Stellung);
                // Bild() sorts the shapes, so the order in which the form holds them does not
                // matter.
                EXPECT_EQ(Bild(*Form), Gespeichert);
                // Ends the waiting game, so that the click on Starten1 below can return.
                Form->Beenden1->Click();
              });
  Skript.Start();
  Form->Starten1->Click();
  EXPECT_TRUE(Skript.Fertig());
  EXPECT_TRUE(fs::exists(Pfad + ".turmelo"));
}

TEST_F(SavedGames, AWonGameLoadsWithItsCeremony) {
  const std::string Pfad = Datei("sieg.turmelo",
                                 "3D-Turmelo-Partie 1\n# Blau gewinnt senkrecht\n0 0\n1 0\n0 0\n"
                                 "1 0\n0 0\n1 0\n0 0\n");
  // No script is needed: the game is already over when loaded, so nobody has to move. Blue plays
  // column (0, 0) in moves 1, 3, 5 and 7, red column (1, 0) between them.
  Lade(Pfad);
  // The file has nine lines, but the heading and the line with "#" are not moves.
  EXPECT_EQ(Form->Partie.Verlauf().Anzahl(), 7u);
  EXPECT_TRUE(Form->Ti_Siegerehrung->Enabled);
  // Blue's fourth ball lies at height 3 and carries the winner's mark instead of a plain ball.
  EXPECT_EQ(Form->Spiel->Brett.Zelle(0, 0, 3), MarkeSiegBlau);
  EXPECT_EQ(Farbe(Stab(0, 0)), clYellow);
  EXPECT_EQ(KugelnUndStuecke().size(), 14u);
  EXPECT_EQ(Form->Spiel->Spielerart[1], KeinSpieler);
}

// Name becomes the end of the test's name, where gtest takes only letters, digits and underscores.
struct TSchlechteDatei {
  const char* Name;
  std::string Inhalt;
  std::string Meldung;  // part of the message box's text
  // gtest calls this for its messages; without it, it would print the object's raw bytes.
  friend void PrintTo(const TSchlechteDatei& D, std::ostream* os) { *os << D.Name; }
};

class BadFiles : public SavedGames, public ::testing::WithParamInterface<TSchlechteDatei> {};

TEST_P(BadFiles, AreRefusedWithTheGameUnchanged) {
  Spiele({{2, 2}, {2, 1}}, [&] {
    // Picture, board and record are copied before the load, since a refused file must change none
    // of them.
    const auto Bild0 = Bild(*Form);
    const TBrett Stellung = Form->Spiel->Brett;
    const TVerlauf Verlauf = Form->Partie.Verlauf();
    const std::string Pfad = Datei("schlecht.turmelo", GetParam().Inhalt);
    std::string Text;
    // Two answers wait at once during Lade(): its own takes only the file dialog, this one only
    // the message box. The text is copied here, while the box is still open.
    TAntwort<QMessageBox> Meldung([&](QMessageBox* Box) {
      Text = Box->text().toStdString();
      Box->accept();
    });
    Lade(Pfad);
    EXPECT_NE(Text.find(GetParam().Meldung), std::string::npos) << Text;
    EXPECT_NE(Text.find("schlecht.turmelo"), std::string::npos) << Text;
    EXPECT_EQ(Form->Partie.Verlauf(), Verlauf);
    EXPECT_EQ(Form->Spiel->Brett, Stellung);
    EXPECT_EQ(Bild(*Form), Bild0);
    Form->Beenden1->Click();
  });
  EXPECT_TRUE(Skript.Fertig());
  EXPECT_EQ(Form->Partie.Verlauf().Anzahl(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    EachKind, BadFiles,
    ::testing::Values(
        TSchlechteDatei{"UnknownFirstLine", "3D-Turmelo-Partie 2\n0 0\n", "Zeile 1: Die erste"},
        TSchlechteDatei{"BadLine", "3D-Turmelo-Partie 1\n0 0\n0 zwei\n", "Zeile 3: Die Zeile"},
        TSchlechteDatei{"FullColumn", "3D-Turmelo-Partie 1\n1 1\n1 1\n1 1\n1 1\n1 1\n",
                        "Zeile 6: Der Zug geht in eine volle Säule"},
        TSchlechteDatei{"AfterTheEnd",
                        "3D-Turmelo-Partie 1\n0 0\n1 0\n0 0\n1 0\n0 0\n1 0\n0 0\n\n2 2\n",
                        "Zeile 10: Der Zug kommt nach dem Ende"},
        TSchlechteDatei{"TooLarge", "3D-Turmelo-Partie 1\n" + std::string(70000, '#'), "zu groß"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// The program itself must survive a write past the limit, so the test leaves the signal
// that a write past it raises as the program set it.
class TNurGroessengrenze {
 public:
  explicit TNurGroessengrenze(rlim_t Bytes) {
    ::getrlimit(RLIMIT_FSIZE, &alt_);
    rlimit Neu = alt_;
    // Only the soft limit is lowered. The hard one stays, because a process without privileges may
    // raise the soft limit again only as far as the hard one.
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
      // The limit holds for the whole process, so the old file is written before it and the block
      // ends it before the second save.
      const TNurGroessengrenze Voll(0);
      SpeichereUeber(Pfad);
    }
    EXPECT_NE(Meldung.Text().find("Die Datei wäre zu groß"), std::string::npos) << Meldung.Text();
    EXPECT_NE(Meldung.Text().find("partie.turmelo"), std::string::npos) << Meldung.Text();
    EXPECT_EQ(Inhalt(Pfad), Alt);
    EXPECT_EQ(Dateien(), 1) << "no temporary file is left behind";
    // With room again the same choice saves the game.
    SpeichereUeber(Pfad);
    // Three moves were played and the old file had one, so equal bytes prove that the file was
    // replaced.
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
    // Still a pipe, so saving did not replace it.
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
  // Lade() is not used here, because the filters have to be read from the open dialog before
  // WaehleDatei closes it.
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

TEST_F(SavedGames, TheMoveListFollowsMovesTakeBacksAndNewGames) {
  Spiele({{0, 0}, {0, 0}, {3, 1}}, [&] {
    // Opened only after three moves, so the list has to show moves made before it existed.
    Extras->MI_Zugliste->Click();
    ASSERT_NE(Extras->F_Zugliste, nullptr);
    EXPECT_TRUE(Extras->F_Zugliste->Visible);
    EXPECT_EQ(Extras->F_Zugliste->Caption, "Zugliste");
    EXPECT_EQ(Extras->F_Zugliste->LB_Zuege->Items(),
              (std::vector<std::string>{"1. Blau: Säule 0 0, Ebene 0", "2. Rot: Säule 0 0, Ebene 1",
                                        "3. Blau: Säule 3 1, Ebene 0"}));
    // Takes back one move, so three lines become two.
    Taste(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Extras->F_Zugliste->LB_Zuege->Items().size(), 2u);
    Form->MI_co_co->Click();
    Form->Starten1->Click();  // the running loop plays the computers' game to its end
  });
  EXPECT_TRUE(Skript.Fertig());
  // The first game never had more than three moves, so a longer record can only come from the
  // computers' game.
  ASSERT_GT(Form->Partie.Verlauf().Anzahl(), 4u);
  EXPECT_EQ(Extras->F_Zugliste->LB_Zuege->Items().size(), Form->Partie.Verlauf().Anzahl());
  // Zugzeile counts moves from 0, hence the last one is Anzahl() - 1.
  EXPECT_EQ(Extras->F_Zugliste->LB_Zuege->Items().back(),
            Zugzeile(Form->Partie.Verlauf(), Form->Partie.Verlauf().Anzahl() - 1));
  EXPECT_TRUE(Extras->F_Zugliste->Visible);  // it stays open beside the game
}

}  // namespace
