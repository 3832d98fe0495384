// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include "tests/mainwindow/hauptfenster.h"

namespace {

using MainForm = Hauptfenster;

TEST_F(MainForm, StartsAsDesigned) {
  EXPECT_EQ(Form1, Form.get());
  EXPECT_EQ(Form->Caption, "3D-Turmelo");
  EXPECT_EQ(Form->Width, 421);
  EXPECT_EQ(Form->Height, 354);
  EXPECT_EQ(Form->ClientArea()->size(), QSize(405, 296));
  EXPECT_EQ(Form->Color, clBtnFace);

  EXPECT_EQ(Form->Shape1->Name, "Shape1");
  EXPECT_FALSE(Form->Shape1->Visible);
  EXPECT_EQ(Form->Shape1->Width, 9);
  EXPECT_EQ(Form->Shape1->Height, 105);
  EXPECT_EQ(Form->Shape1->Left, 528);
  EXPECT_EQ(Form->Shape1->Top, 248);
  EXPECT_EQ(Form->Shape1->Shape, stRoundRect);
  EXPECT_EQ(Form->Shape1->Brush.Color, clOlive);

  EXPECT_FALSE(Form->Ti_Siegerehrung->Enabled);
  EXPECT_EQ(Form->Ti_Siegerehrung->Interval, 200);

  EXPECT_EQ(Form->MausSaeule, KeinZug);
  EXPECT_EQ(Form->Staerke, 2);
  EXPECT_FALSE(Form->Abbruch);
  ASSERT_NE(Form->Spiel, nullptr);
  // Neither side has a player before the first game starts.
  EXPECT_EQ(Form->Spiel->Spielerart[1], KeinSpieler);
  EXPECT_EQ(Form->Spiel->Spielerart[2], KeinSpieler);
  EXPECT_EQ(Form->Spiel->Suchtiefe, 2);
  EXPECT_EQ(Form->Spiel->Brett, TSpiel(0, 0, 2).Brett);
}

// The fixture's script keeps a reference to the form that is destroyed here, so this test must not
// queue steps or use the helpers that read Form.
TEST_F(MainForm, DestroyingTheFormClearsTheGlobal) {
  Form.reset();
  EXPECT_EQ(Form1, nullptr);
}

struct TMenuEntry {
  std::string Name, Caption;
  bool Checked;
};

// Looks up the component for each action, in the order the menu shows them. An action that belongs
// to no TMenuItem of the form gives no entry, so the result can be shorter than the list.
std::vector<TMenuEntry> EntriesOf(const TForm1& F, const QList<QAction*>& Actions) {
  std::vector<TMenuEntry> Result;
  for (QAction* A : Actions)
    for (int i = 0; i < F.ComponentCount(); ++i)
      if (auto* Item = dynamic_cast<TMenuItem*>(F.Components(i)); Item && Item->Action() == A)
        Result.push_back({Item->Name, A->text().toStdString(), A->isChecked()});
  return Result;
}

// EXPECT_EQ on vectors of entries needs this operator, and finds it because it stands in the same
// namespace as the type.
bool operator==(const TMenuEntry& A, const TMenuEntry& B) {
  return A.Name == B.Name && A.Caption == B.Caption && A.Checked == B.Checked;
}
// GoogleTest uses this for failure messages, for example MI_co_co "Computer - Computer" checked.
void PrintTo(const TMenuEntry& E, std::ostream* Out) {
  *Out << E.Name << " \"" << E.Caption << "\"" << (E.Checked ? " checked" : "");
}

// Whole lists are compared, so order, captions and check marks count and a missing or additional
// item fails.
TEST_F(MainForm, MenuBarShowsTheDesignedEntriesAndCheckMarks) {
  ASSERT_EQ(Form->Menu(), Form->MainMenu1);
  EXPECT_EQ(EntriesOf(*Form, Form->MainMenu1->Bar()->actions()),
            (std::vector<TMenuEntry>{{"Spiel1", "Spiel", false},
                                     {"MI_Spieler", "Spieler", false},
                                     {"Spielstrke1", "Spielstärke", false},
                                     {"Info1", "Info", false}}));
  EXPECT_EQ(Form->Info1->Submenu(), nullptr);
  EXPECT_EQ(EntriesOf(*Form, Form->Spiel1->Submenu()->actions()),
            (std::vector<TMenuEntry>{{"Starten1", "Neues Spiel starten", false},
                                     {"Beenden1", "Beenden", false},
                                     {"Anzeigen1", "Anzeigen", false}}));
  EXPECT_EQ(EntriesOf(*Form, Form->MI_Spieler->Submenu()->actions()),
            (std::vector<TMenuEntry>{{"MI_sp_sp", "Mensch - Mensch", false},
                                     {"MI_sp_co", "Mensch - Computer", false},
                                     {"MI_co_sp", "Computer - Mensch", false},
                                     {"MI_co_co", "Computer - Computer", true}}));
  EXPECT_EQ(EntriesOf(*Form, Form->Spielstrke1->Submenu()->actions()),
            (std::vector<TMenuEntry>{{"MI_staerke1", "schwach", true},
                                     {"mi_staerke2", "mittel", false},
                                     {"MI_staerke3", "stark", false},
                                     {"MI_staerke4", "sehr stark", false}}));
}

TEST_F(MainForm, ChoiceMenusBehaveAsRadioGroupsAndSetTheStrength) {
  const std::vector<TMenuItem*> Modes{Form->MI_sp_sp, Form->MI_sp_co, Form->MI_co_sp,
                                      Form->MI_co_co};
  const std::vector<TMenuItem*> Strengths{Form->MI_staerke1, Form->mi_staerke2, Form->MI_staerke3,
                                          Form->MI_staerke4};
  struct TStep {
    TMenuItem* Clicked;
    std::int32_t Staerke;
  };
  // Staerke is one more than the entry's number, so MI_staerke4 gives 5. Mode clicks leave it
  // alone, and the repeated clicks on MI_sp_co and MI_staerke3 check that a checked entry stays
  // checked.
  const TStep Steps[] = {
      {Form->MI_sp_co, 2},    {Form->MI_sp_co, 2}, {Form->MI_staerke4, 5},
      {Form->mi_staerke2, 3}, {Form->MI_co_sp, 3}, {Form->MI_staerke3, 4},
      {Form->MI_staerke3, 4}, {Form->MI_sp_sp, 4}, {Form->MI_staerke1, 2},
      {Form->MI_co_co, 2},
  };
  // The two marks the menu starts with; each step moves the mark of the clicked entry's group and
  // leaves the other.
  TMenuItem* Mode = Form->MI_co_co;
  TMenuItem* Strength = Form->MI_staerke1;
  for (const TStep& S : Steps) {
    S.Clicked->Click();
    (std::find(Modes.begin(), Modes.end(), S.Clicked) != Modes.end() ? Mode : Strength) = S.Clicked;
    for (TMenuItem* M : Modes)
      EXPECT_EQ(M->Checked, M == Mode) << M->Name << " after " << S.Clicked->Name;
    for (TMenuItem* M : Strengths)
      EXPECT_EQ(M->Checked, M == Strength) << M->Name << " after " << S.Clicked->Name;
    EXPECT_EQ(Form->Staerke, S.Staerke) << "after " << S.Clicked->Name;
  }
}

// Art1 and Art2 are the kinds expected at Spielerart[1] and Spielerart[2] once the game runs.
struct TModeCase {
  const char* Mode;
  std::uint8_t Art1, Art2;
};

class PlayerModes : public Hauptfenster, public ::testing::WithParamInterface<TModeCase> {};

TEST_P(PlayerModes, NextGameTakesTheCheckedModeAndStrength) {
  // The parameters exist before any form does, so they carry a component name, which is turned
  // into this form's item here.
  TMenuItem* Mode = nullptr;
  for (TMenuItem* M : {Form->MI_sp_sp, Form->MI_sp_co, Form->MI_co_sp, Form->MI_co_co})
    if (M->Name == GetParam().Mode) Mode = M;
  Mode->Click();
  Form->MI_staerke3->Click();
  std::array<std::uint8_t, 3> Arten{};
  std::int32_t Tiefe = 0;
  // The condition holds at once, so the step runs in the game's first pump, before a move is made.
  Skript.Wenn([] { return true; },
              [&] {
                Arten = Form->Spiel->Spielerart;
                Tiefe = Form->Spiel->Suchtiefe;
                // A change now is for the game after this one.
                Form->MI_sp_sp->Click();
                Form->MI_staerke1->Click();
                EXPECT_EQ(Form->Spiel->Spielerart, Arten);
                EXPECT_EQ(Form->Spiel->Suchtiefe, 4);
                Form->Close();
              });
  // Starting the script first matters: the click runs the game and returns when it ends, and the
  // queued step must be there to close the form.
  Skript.Start();
  Form->Starten1->Click();
  EXPECT_EQ(Arten[1], GetParam().Art1);
  EXPECT_EQ(Arten[2], GetParam().Art2);
  EXPECT_EQ(Tiefe, 4);
  // The form closed before the first move, so no ball or rod piece was drawn.
  EXPECT_TRUE(KugelnUndStuecke().empty());
}

INSTANTIATE_TEST_SUITE_P(AllFour, PlayerModes,
                         ::testing::Values(TModeCase{"MI_sp_sp", Mensch, Mensch},
                                           TModeCase{"MI_sp_co", Mensch, Computer},
                                           TModeCase{"MI_co_sp", Computer, Mensch},
                                           TModeCase{"MI_co_co", Computer, Computer}),
                         [](const auto& Info) { return std::string(Info.param.Mode); });

// Null when no modal widget is open or when it is not a message box.
QMessageBox* OffeneBox() {
  return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

TEST_F(MainForm, InfoShowsTwoLines) {
  bool Gesehen = false;
  // Queued before the click, because Click() does not return until the box is closed; the timer
  // fires inside the box's own event loop.
  QTimer::singleShot(0, [&] {
    QMessageBox* Box = OffeneBox();
    ASSERT_NE(Box, nullptr);
    Gesehen = true;
    const QStringList Zeilen = Box->text().split('\n');
    ASSERT_EQ(Zeilen.size(), 2);
    EXPECT_EQ(Zeilen[0], "3D-Turmelo");
    EXPECT_FALSE(Zeilen[1].isEmpty());
    EXPECT_EQ(Box->icon(), QMessageBox::NoIcon);
    Box->buttons().at(0)->click();
  });
  Form->Info1->Click();
  // A failed ASSERT leaves just the lambda, so Gesehen shows whether the box was found.
  EXPECT_TRUE(Gesehen);
  EXPECT_FALSE(Application->Terminated());
}

TEST_F(MainForm, AnzeigenHandsACopyOfThePositionToTheView) {
  Form->Anzeigen1->Click();  // nothing connected: nothing happens
  std::vector<TBrett> Gezeigt;
  Form->ZeigeDreiD = [&](const TBrett& B) { Gezeigt.push_back(B); };
  // SetzeKugel works without a running game; the first ball of column (2, 1) lands at height 0.
  Form->SetzeKugel(1, {2, 1});
  Form->Anzeigen1->Click();
  ASSERT_EQ(Gezeigt.size(), 1u);
  EXPECT_EQ(Gezeigt[0], Form->Spiel->Brett);
  EXPECT_EQ(Gezeigt[0].Zelle(2, 1, 0), 1);
}

}  // namespace
