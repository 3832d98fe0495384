// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/mainwindow/hauptfenster.h"

namespace {

// Compares the colours of the rods and rod pieces as one map, so a test also fails when a shape it
// did not name has changed colour.
class HumanInput : public Hauptfenster {
 protected:
  void MenschGegenMensch() { Form->MI_sp_sp->Click(); }
  // Every rod shape's colour, by name.
  std::map<std::string, TColor> Stabfarben() const {
    // The prefix takes in rods such as Stab_11 and rod pieces such as Stab_110, while balls and
    // Shape1 stay out.
    std::map<std::string, TColor> Result;
    for (int i = 0; i < Form->ComponentCount(); ++i)
      if (auto* S = dynamic_cast<TShape*>(Form->Components(i)); S && S->Name.rfind("Stab", 0) == 0)
        Result[S->Name] = S->Brush.Color;
    return Result;
  }
  // Rod colours expected when only the listed shapes differ from olive.
  std::map<std::string, TColor> Erwartet(std::map<std::string, TColor> Ausnahmen) const {
    // The names come from the form as it is now, so a comparison with Stabfarben() checks colours
    // and not which pieces exist.
    std::map<std::string, TColor> Result = Stabfarben();
    for (auto& [Name, Farbe] : Result) Farbe = clOlive;
    // at() throws for a name that is not on the form, so an expected piece that is missing fails
    // the test instead of adding an entry.
    for (auto& [Name, Farbe] : Ausnahmen) Result.at(Name) = Farbe;
    return Result;
  }
};

// Three script steps, each run when the loop waits for the next move; the last closes the form,
// without which the two human players would keep the loop waiting.
TEST_F(HumanInput, PointingColoursRodsLimeYellowAndOlive) {
  MenschGegenMensch();
  Skript.BeiMensch([&] {
    Zeige(1, 1);
    EXPECT_EQ(Form->MausSaeule, (TZug{1, 1}));
    EXPECT_EQ(Stabfarben(), Erwartet({{"Stab_11", clLime}}));
    Klicke();
  });
  Skript.BeiMensch([&] {
    EXPECT_EQ(Stabfarben(), Erwartet({{"Stab_11", clYellow}, {"Stab_110", clYellow}}));
    Zeige(2, 0);
    EXPECT_EQ(Stabfarben(),
              Erwartet({{"Stab_11", clYellow}, {"Stab_110", clYellow}, {"Stab_20", clLime}}));
    Zeige(0, 3);
    EXPECT_EQ(Stabfarben(),
              Erwartet({{"Stab_11", clYellow}, {"Stab_110", clYellow}, {"Stab_03", clLime}}));
    // Pointing at a ball or a rod piece marks its column like its rod.
    ZeigeAufFigur("Ball_110");
    EXPECT_EQ(Stabfarben(), Erwartet({{"Stab_11", clLime}, {"Stab_110", clLime}}));
    // The pointer leaves the column first, so that lime on it afterwards must come from pointing
    // at the rod piece.
    Zeige(3, 3);
    ZeigeAufFigur("Stab_110");
    EXPECT_EQ(Stabfarben(), Erwartet({{"Stab_11", clLime}, {"Stab_110", clLime}}));
    // Once pointed at, the last move's rod loses its mark when the pointer moves on.
    Zeige(2, 2);
    EXPECT_EQ(Stabfarben(), Erwartet({{"Stab_22", clLime}}));
    // The bare form keeps the column, and a click there plays it.
    ZeigeAufsFreieFeld();
    EXPECT_EQ(Form->MausSaeule, (TZug{2, 2}));
    EXPECT_EQ(Stabfarben(), Erwartet({{"Stab_22", clLime}}));
    Klicke();
    // The click stores the move and clears the pointed column at once; the ball follows when the
    // game loop takes the move, as the next step shows.
    EXPECT_EQ(Form->Eingabe, (TZug{2, 2}));
    EXPECT_EQ(Form->MausSaeule, KeinZug);
    EXPECT_EQ(Stabfarben(), Erwartet({}));
  });
  Skript.BeiMensch([&] {
    EXPECT_EQ(Form->Spiel->Brett.Zelle(2, 2, 0), 5);
    EXPECT_EQ(Stabfarben(), Erwartet({{"Stab_22", clYellow}, {"Stab_220", clYellow}}));
    Form->Close();
  });
  Skript.Start();
  Form->Starten1->Click();
  EXPECT_TRUE(Skript.Fertig());
}

TEST_F(HumanInput, ClicksThatMustDoNothing) {
  MenschGegenMensch();
  const auto UnveraendertNachKlick = [&] {
    const TZug Maus = Form->MausSaeule;
    const auto Farben = Stabfarben();
    const std::size_t Kugeln = KugelnUndStuecke().size();
    Klicke();
    EXPECT_EQ(Form->Eingabe, KeinZug);
    EXPECT_EQ(Form->MausSaeule, Maus);
    EXPECT_EQ(Stabfarben(), Farben);
    EXPECT_EQ(KugelnUndStuecke().size(), Kugeln);
  };
  // Before any column was pointed at.
  Skript.BeiMensch([&] {
    ZeigeAufsFreieFeld();
    UnveraendertNachKlick();
    Spiele(0, 0);
  });
  // A second click without pointing again.
  Skript.BeiMensch([&] {
    // The pointer still rests on rod (0, 0), but the move just played has cleared the pointed
    // column.
    UnveraendertNachKlick();
    Spiele(0, 0);
  });
  // Two more balls after the two above fill the column: 2 + 2 = 4 heights.
  Zuege({{0, 0}, {0, 0}});
  // Column (0, 0) is full now.
  Skript.BeiMensch([&] {
    ASSERT_FALSE(Form->Spiel->ZugMoeglich(Form->Spiel->Brett, {0, 0}));
    Zeige(0, 0);
    UnveraendertNachKlick();
    EXPECT_EQ(Farbe("Stab_00"), clLime);
    Form->Close();
  });
  Skript.Start();
  Form->Starten1->Click();
  EXPECT_TRUE(Skript.Fertig());
  EXPECT_EQ(KugelnUndStuecke().size(), 8u);
}

TEST_F(HumanInput, TheComputersTurnTakesNoInput) {
  Form->MI_sp_co->Click();
  TZug EingabeDavor{};
  Zuege({{0, 0}});
  // Eingabe still holds the human's (0, 0) during the computer's turn, so the step compares with
  // the value it found and not with KeinZug.
  Skript.Wenn([&] { return Form->Spiel->Spielerart[Form->Spiel->Brett.AmZug] == Computer; },
              [&] {
                EingabeDavor = Form->Eingabe;
                const auto Farben = Stabfarben();
                Zeige(2, 2);
                Klicke();
                EXPECT_EQ(Form->MausSaeule, KeinZug);
                EXPECT_EQ(Form->Eingabe, EingabeDavor);
                EXPECT_EQ(Stabfarben(), Farben);
              });
  Skript.BeiMensch([&] {
    EXPECT_EQ(KugelnUndStuecke().size(), 4u);  // the human's ball and the computer's
    Form->Close();
  });
  Skript.Start();
  Form->Starten1->Click();
  EXPECT_TRUE(Skript.Fertig());
  EXPECT_EQ(EingabeDavor, (TZug{0, 0}));
}

TEST_F(HumanInput, NoInputBeforeTheFirstGameAndAfterAGame) {
  // MausSaeule has to be KeinZug even while the pointer is on a rod, so a click finds no column to
  // play.
  const auto NichtsPassiert = [&] {
    const auto Farben = Stabfarben();
    const TZug Eingabe = Form->Eingabe;
    Zeige(1, 2);
    Klicke();
    EXPECT_EQ(Form->MausSaeule, KeinZug);
    EXPECT_EQ(Form->Eingabe, Eingabe);
    EXPECT_EQ(Stabfarben(), Farben);
  };
  NichtsPassiert();
  Form->Starten1->Click();  // computer against computer, to its end
  ASSERT_TRUE(SpielVorbei());
  NichtsPassiert();
}

class AnyButton : public HumanInput, public ::testing::WithParamInterface<Qt::MouseButton> {};

TEST_P(AnyButton, PlaysTheColumn) {
  MenschGegenMensch();
  Skript.BeiMensch([&] {
    Zeige(2, 1);
    Klicke(GetParam());
  });
  // This step waits for the second player's turn, so the first move is on the board before the
  // form closes.
  Skript.BeiMensch([&] { Form->Close(); });
  Skript.Start();
  Form->Starten1->Click();
  EXPECT_EQ(Form->Spiel->Brett.Zelle(2, 1, 0), 1);
  EXPECT_NE(Figur("Ball_210"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(LeftRightMiddle, AnyButton,
                         ::testing::Values(Qt::LeftButton, Qt::RightButton, Qt::MiddleButton));

}  // namespace
