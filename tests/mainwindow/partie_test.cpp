// SPDX-License-Identifier: GPL-3.0-or-later
// Games saved and loaded through the file dialogs, bad files refused, and the move list.
#include <ostream>

#include "tests/mainwindow/partien.h"

namespace {

// Saves and loads games through real file dialogs while a game is waiting for a human, and
// compares move record, board and picture before and after. Most steps are queued in Skript and
// run from inside the game loop, which the click on Starten1 enters; the checks after that click
// see the state once the loop has ended. Refused files must leave all three unchanged, and the
// move list window must keep up with the record.
TEST_F(SavedGames, SavedThenLoadedGiveTheSamePositionAndPicture) {
  // Three of the five balls share column 1 2, so a load that mixed up the order would change
  // colours within that column.
  const std::vector<TZug> Zuege{{1, 2}, {1, 2}, {3, 3}, {0, 1}, {1, 2}};
  const std::string Pfad = (Ordner / "partie").string();  // the dialog adds ".turmelo"
  std::vector<TFigurbild> Gespeichert;
  TBrett Stellung;
  Form->MI_sp_sp->Click();
  // Each step runs only when a human is waited for, long after this loop is over, so it holds its
  // own copy of the move.
  for (TZug Z : Zuege) Skript.BeiMensch([this, Z] { Hauptfenster::Spiele(Z.X, Z.Y); });
  Skript.BeiMensch([&] {
    // The answer is set up before the click, because the dialog opens inside the click and needs
    // it there.
    TAntwort<QFileDialog> Dialog(WaehleDatei(Pfad));
    Extras->MI_Speichern->Click();
    EXPECT_TRUE(Dialog.Gegeben());
    // Taken before the new game below clears the board.
    Gespeichert = Bild(*Form);
    Stellung = Form->Spiel->Brett;
    Form->Starten1->Click();
  });
  // In the new game: load, then the game waits for red and looks as it did when saved.
  Skript.Wenn([&] { return Skript.WartetAufMensch() && Form->Partie.Verlauf().Leer(); },
              [&] { Lade(Pfad + ".turmelo"); });
  // Both steps wait for a human; the filled record is what tells the loaded game from the empty
  // one before it.
  Skript.Wenn([&] { return Skript.WartetAufMensch() && !Form->Partie.Verlauf().Leer(); },
              [&] {
                EXPECT_EQ(Form->Partie.Verlauf().Zuege(), Zuege);
                EXPECT_EQ(Form->Spiel->Brett, Stellung);
                EXPECT_EQ(Bild(*Form), Gespeichert);
                Form->Beenden1->Click();
              });
  Skript.Start();
  Form->Starten1->Click();
  EXPECT_TRUE(Skript.Fertig());
  EXPECT_TRUE(std::filesystem::exists(Pfad + ".turmelo"));
}

TEST_F(SavedGames, AWonGameLoadsWithItsCeremony) {
  const std::string Pfad = Datei("sieg.turmelo",
                                 "3D-Turmelo-Partie 1\n# Blau gewinnt senkrecht\n0 0\n1 0\n0 0\n"
                                 "1 0\n0 0\n1 0\n0 0\n");
  // No game has been started here: loading alone has to bring up the finished game with its marks
  // and its timer.
  Lade(Pfad);
  // The line with # is no move. Blue has moves 1, 3, 5 and 7, all in column 0 0, so the seventh
  // ball lies on level 3 and completes the line.
  EXPECT_EQ(Form->Partie.Verlauf().Anzahl(), 7u);
  EXPECT_TRUE(Form->Ti_Siegerehrung->Enabled);
  EXPECT_EQ(Form->Spiel->Brett.Zelle(0, 0, 3), MarkeSiegBlau);
  EXPECT_EQ(Farbe(Stab(0, 0)), clYellow);
  // Seven balls with two figures each.
  EXPECT_EQ(KugelnUndStuecke().size(), 14u);
  EXPECT_EQ(Form->Spiel->Spielerart[1], KeinSpieler);
}

// One refused file. Name also becomes the end of the test's name, and PrintTo shows it alone,
// which keeps the 70000 characters of the largest case out of the output.
struct TSchlechteDatei {
  const char* Name;
  std::string Inhalt;
  std::string Meldung;  // part of the message box's text
  friend void PrintTo(const TSchlechteDatei& D, std::ostream* os) { *os << D.Name; }
};

class BadFiles : public SavedGames, public ::testing::WithParamInterface<TSchlechteDatei> {};

TEST_P(BadFiles, AreRefusedWithTheGameUnchanged) {
  Spiele({{2, 2}, {2, 1}}, [&] {
    const auto Bild0 = Bild(*Form);
    const TBrett Stellung = Form->Spiel->Brett;
    const TVerlauf Verlauf = Form->Partie.Verlauf();
    const std::string Pfad = Datei("schlecht.turmelo", GetParam().Inhalt);
    std::string Text;
    // Has to exist before the load, since the message box opens during it and would otherwise wait
    // for an answer.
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

TEST_F(SavedGames, TheMoveListFollowsMovesTakeBacksAndNewGames) {
  Spiele({{0, 0}, {0, 0}, {3, 1}}, [&] {
    Extras->MI_Zugliste->Click();
    ASSERT_NE(Extras->F_Zugliste, nullptr);
    EXPECT_TRUE(Extras->F_Zugliste->Visible);
    EXPECT_EQ(Extras->F_Zugliste->Caption, "Zugliste");
    // Moves are numbered from 1, but columns and levels from 0.
    EXPECT_EQ(Extras->F_Zugliste->LB_Zuege->Items(),
              (std::vector<std::string>{"1. Blau: Säule 0 0, Ebene 0", "2. Rot: Säule 0 0, Ebene 1",
                                        "3. Blau: Säule 3 1, Ebene 0"}));
    // Between two humans one move is taken back, so three lines become two.
    Taste(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Extras->F_Zugliste->LB_Zuege->Items().size(), 2u);
    Form->MI_co_co->Click();
    Form->Starten1->Click();  // the running loop plays the computers' game to its end
  });
  EXPECT_TRUE(Skript.Fertig());
  // More moves than the first game ever had show that the record belongs to the computers' game,
  // and that the list is not empty when back() is called.
  ASSERT_GT(Form->Partie.Verlauf().Anzahl(), 4u);
  EXPECT_EQ(Extras->F_Zugliste->LB_Zuege->Items().size(), Form->Partie.Verlauf().Anzahl());
  // Zugzeile takes an index counted from 0, hence the last move is the count less one.
  EXPECT_EQ(Extras->F_Zugliste->LB_Zuege->Items().back(),
            Zugzeile(Form->Partie.Verlauf(), Form->Partie.Verlauf().Anzahl() - 1));
  EXPECT_TRUE(Extras->F_Zugliste->Visible);  // it stays open beside the game
}

}  // namespace
