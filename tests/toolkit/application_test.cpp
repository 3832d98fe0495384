// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/application.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "toolkit/dialogs.h"
#include "toolkit/form.h"

namespace {

// Checks message boxes and the application's run loop by acting from inside them. ShowMessage and
// Run block until their window closes, so a test first queues a zero-delay timer; its callback
// runs once the nested event loop spins, inspects what is open and then closes it. OpenBox gives
// that callback the active modal box, or null if there is none.
QMessageBox* OpenBox() {
  return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

TEST(ShowMessage, PlainBoxWithTitleOneButtonAndCrAsLineBreak) {
  TForm Main;
  Application->Title = "3D-Turmelo";
  bool Seen = false;
  QTimer::singleShot(0, [&] {
    QMessageBox* Box = OpenBox();
    ASSERT_NE(Box, nullptr);
    Seen = true;
    EXPECT_EQ(Box->windowTitle(), "3D-Turmelo");
    EXPECT_EQ(Box->text(), "erste Zeile\nzweite Zeile");
    EXPECT_EQ(Box->icon(), QMessageBox::NoIcon);
    ASSERT_EQ(Box->buttons().size(), 1);
    Box->buttons()[0]->click();
  });
  ShowMessage("erste Zeile\rzweite Zeile");
  // A failed assertion in the callback leaves only the lambda, and a callback that never ran would
  // report nothing; the flag catches both.
  EXPECT_TRUE(Seen);
  EXPECT_FALSE(Application->Terminated());
  Application->Title.clear();
}

TEST(ShowMessage, ClosingTheMainFormEndsTheBox) {
  TForm Main;
  Main.Show();
  QTimer::singleShot(0, [&] {
    ASSERT_NE(OpenBox(), nullptr);
    Main.Close();
  });
  ShowMessage("Info");
  EXPECT_TRUE(Application->Terminated());
  EXPECT_EQ(OpenBox(), nullptr);
}

class TCountedForm : public TForm {
 public:
  explicit TCountedForm(TComponent* AOwner) : TForm(AOwner) { ++Alive; }
  ~TCountedForm() override { --Alive; }
  // Counts live instances, so destruction can be checked after Run without touching the stale form
  // pointers.
  static inline int Alive = 0;
};

TEST(Application, RunShowsTheMainFormUntilItClosesThenDestroysTheForms) {
  TCountedForm* Main = nullptr;
  TCountedForm* Other = nullptr;
  Application->CreateForm(Main);
  Application->CreateForm(Other);
  ASSERT_EQ(TCountedForm::Alive, 2);
  ASSERT_EQ(Application->MainForm(), Main);
  bool WasShown = false;
  QTimer::singleShot(0, [&] {
    WasShown = Main->Visible && !Other->Visible;
    Other->Show();
    Main->Close();  // with the other window still open
  });
  Application->Run();
  EXPECT_TRUE(WasShown);
  EXPECT_EQ(TCountedForm::Alive, 0);
  EXPECT_EQ(Application->MainForm(), nullptr);
}

}  // namespace
