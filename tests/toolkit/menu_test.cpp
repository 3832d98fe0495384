// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "tests/support/screen.h"
#include "toolkit/form.h"
#include "toolkit/menus.h"

namespace {

// Builds one menu on a form, a bar with "Spiel" holding a single entry and "Info" standing alone,
// and checks the Qt actions made from it. Every item shares one kind of handler, which appends its
// sender to Clicked, so a test can tell which entries fired and how often.
class MenuOnForm : public ::testing::Test {
 protected:
  MenuOnForm() {
    Bar = new TMainMenu(&Form);
    Game = Item("Spiel");
    Start = Item("Neues Spiel starten");
    Info = Item("Info");
    Bar->Add(Game);
    Game->Add(Start);
    Bar->Add(Info);
    Form.Menu = Bar;
    Form.Show();
  }
  TMenuItem* Item(const char* Caption) {
    auto* I = new TMenuItem(&Form);
    I->Caption = Caption;
    I->OnClick = [this](TObject* Sender) { Clicked.push_back(Sender); };
    return I;
  }
  TForm Form;
  TMainMenu* Bar;
  TMenuItem *Game, *Start, *Info;
  std::vector<TObject*> Clicked;
};

TEST_F(MenuOnForm, EntriesAreBuiltAsBarAndSubmenu) {
  const QList<QAction*> OnBar = Bar->Bar()->actions();
  ASSERT_EQ(OnBar.size(), 2);
  EXPECT_EQ(OnBar[0]->text(), "Spiel");
  EXPECT_EQ(OnBar[0]->menu(), Game->Submenu());
  EXPECT_EQ(OnBar[1]->text(), "Info");
  // Only an item with entries of its own gets a submenu; one without stays a plain action on the
  // bar.
  EXPECT_EQ(OnBar[1]->menu(), nullptr);
  ASSERT_EQ(Game->Submenu()->actions().size(), 1);
  EXPECT_EQ(Game->Submenu()->actions()[0]->text(), "Neues Spiel starten");
}

TEST_F(MenuOnForm, AnEntryStraightOnTheBarFiresWhenTheBarIsClickedThere) {
  QMenuBar* Q = Bar->Bar();
  const QPoint Where = Q->actionGeometry(Info->Action()).center();
  // An entry without a place on the bar has an empty rectangle, whose centre is (0, 0); clicking
  // there would prove nothing.
  ASSERT_FALSE(Where.isNull());
  SendMouse(Q, QEvent::MouseButtonPress, Where, Qt::LeftButton, Qt::LeftButton);
  SendMouse(Q, QEvent::MouseButtonRelease, Where, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(Clicked, (std::vector<TObject*>{Info}));
}

TEST_F(MenuOnForm, CheckMarkFollowsCheckedAndAClickNeverFlipsIt) {
  for (bool Mark : {true, false}) {
    Start->Checked = Mark;
    EXPECT_EQ(Start->Action()->isChecked(), Mark);
    // Qt flips a checkable action when it is triggered, so both starting values are tried: the
    // mark must survive the click each time.
    Start->Click();
    EXPECT_EQ(Start->Checked, Mark);
    EXPECT_EQ(Start->Action()->isChecked(), Mark);
  }
  EXPECT_EQ(Clicked, (std::vector<TObject*>{Start, Start}));
}

TEST_F(MenuOnForm, DestroyingTheMenuTakesItOffTheForm) {
  ASSERT_EQ(Form.ClientHeight(), Form.Height - 39 - 19);
  delete Bar;
  EXPECT_EQ(Form.Menu(), nullptr);
  // The 19 reckoned for the menu goes back to the client area, while the outer height stays the
  // same.
  EXPECT_EQ(Form.ClientHeight(), Form.Height - 39);
}

}  // namespace
