// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/form.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMenuBar>
#include <functional>

#include "tests/support/screen.h"
#include "tests/toolkit/menubar.h"
#include "toolkit/menus.h"
#include "toolkit/shape.h"

namespace {

// Shows forms on a test screen and checks what they report back: client area against outer size,
// showing and closing, mouse input, repainting and the component list. The parameterised tests
// read their rows through GetParam(). Event handlers store their arguments in local vectors, which
// are compared once the input has been sent. All forms share the global Application, which takes
// the first form created as its main form, so the order in which a test declares its forms decides
// what closing one of them does.
struct TSizeCase {
  int Width, Height;
  bool WithMenu;
  int ClientWidth, ClientHeight;
};

class FormSize : public ::testing::TestWithParam<TSizeCase> {};

TEST_P(FormSize, ClientAreaIsOuterSizeLessTheClassicFrame) {
  const TSizeCase& C = GetParam();
  TForm Form;
  if (C.WithMenu) GiveMenuBar(Form);
  Form.Width = C.Width;
  Form.Height = C.Height;
  Form.Show();
  EXPECT_EQ(Form.ClientWidth(), C.ClientWidth);
  EXPECT_EQ(Form.ClientHeight(), C.ClientHeight);
  EXPECT_EQ(Form.ClientArea()->size(), QSize(C.ClientWidth, C.ClientHeight));
  // The outer size reckons a fixed 19 for a menu, so the client height is 354 - 39 - 19 = 296. The
  // window itself is 296 plus the bar's real height, which is read from the widget.
  const int BarHeight = C.WithMenu ? Form.Menu()->Bar()->height() : 0;
  EXPECT_EQ(Form.ClientArea()->y(), BarHeight);
  EXPECT_EQ(Form.Window()->height(), C.ClientHeight + BarHeight);
  // Width and Height keep their designed values once the window is on the screen.
  EXPECT_EQ(Form.Width, C.Width);
  EXPECT_EQ(Form.Height, C.Height);

  // A size dragged by the user comes back as outer size through the same frame.
  Form.Window()->resize(500, 300 + BarHeight);
  QApplication::processEvents();
  // 500 plus the 16 of the frame makes 516. With a menu the outer height is 300 + 39 + 19 = 358,
  // whatever the real height of the bar.
  EXPECT_EQ(Form.Width, 516);
  EXPECT_EQ(Form.Height, 300 + 39 + (C.WithMenu ? 19 : 0));
}

INSTANTIATE_TEST_SUITE_P(DesignedForms, FormSize,
                         ::testing::Values(TSizeCase{421, 354, true, 405, 296},
                                           TSizeCase{681, 582, false, 665, 543}),
                         [](const auto& Info) {
                           // Test names must be unique within a suite. The flag is enough for one
                           // row with a menu and one without; a further row needs another way of
                           // naming.
                           return Info.param.WithMenu ? "MainForm" : "ViewForm";
                         });

struct TShowCase {
  const char* Name;
  // Puts Form into the state that Show has to undo. Other is the main form, being declared first,
  // so closing Form does not end the run.
  std::function<void(TForm& Form, TForm& Other)> Before;
};

class ShowAgain : public ::testing::TestWithParam<TShowCase> {};

TEST_P(ShowAgain, BringsTheFormBackToTheFrontWithTheFocus) {
  TForm Main;
  TForm Form;
  ShowOnScreen(Main);
  ShowOnScreen(Form);
  GetParam().Before(Form, Main);
  // Lets the change of state take effect, so that Show starts from a form that is already closed,
  // minimised or covered.
  QApplication::processEvents();
  Form.Show();
  QApplication::processEvents();
  EXPECT_TRUE(Form.Visible);
  EXPECT_TRUE(Form.Window()->isVisible());
  EXPECT_FALSE(Form.Window()->isMinimized());
  EXPECT_TRUE(Form.Window()->windowHandle()->isExposed());
  // In the covered case the form was visible all along, so the focus has to tell whether Show
  // brought it forward.
  EXPECT_EQ(QGuiApplication::focusWindow(), Form.Window()->windowHandle());
}

INSTANTIATE_TEST_SUITE_P(
    FromEveryState, ShowAgain,
    ::testing::Values(
        TShowCase{"Closed", [](TForm& Form, TForm&) { CloseAsTheWindowSystem(Form); }},
        // The window system's minimise reaches the window as a change of its state.
        TShowCase{"Minimised", [](TForm& Form, TForm&) { Form.Window()->showMinimized(); }},
        TShowCase{"Covered", [](TForm&, TForm& Other) { Other.Show(); }}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(Form, ClosingTheMainFormTerminatesClosingAnotherOnlyHides) {
  TForm Main;
  TForm Other;
  std::vector<TObject*> Closed;
  // Leaves the close action as it came, so each form follows its default: both hide, and the main
  // form also terminates the application.
  const auto Record = [&](TObject* Sender, TCloseAction&) { Closed.push_back(Sender); };
  Main.OnClose = Record;
  Other.OnClose = Record;
  Main.Show();
  Other.Show();
  ASSERT_EQ(Application->MainForm(), &Main);

  CloseAsTheWindowSystem(Other);
  EXPECT_FALSE(Other.Visible);
  EXPECT_FALSE(Other.Window()->isVisible());
  EXPECT_FALSE(Application->Terminated());

  Main.Close();
  EXPECT_FALSE(Main.Visible);
  EXPECT_TRUE(Application->Terminated());
  EXPECT_EQ(Closed, (std::vector<TObject*>{&Other, &Main}));
}

TEST(Form, CloseActionNoneKeepsTheFormOpen) {
  TForm Main;
  Main.OnClose = [](TObject*, TCloseAction& Action) { Action = caNone; };
  Main.Show();
  CloseAsTheWindowSystem(Main);
  EXPECT_TRUE(Main.Window()->isVisible());
  EXPECT_FALSE(Application->Terminated());
}

TEST(Form, NewMainFormAfterTheOldOneStartsAFreshRun) {
  {
    TForm First;
    // Closing the main form terminates even when it was never shown.
    First.Close();
    EXPECT_TRUE(Application->Terminated());
  }
  // The first form is destroyed by now, so this one becomes the main form and the terminated state
  // is cleared.
  TForm Second;
  EXPECT_EQ(Application->MainForm(), &Second);
  EXPECT_FALSE(Application->Terminated());
}

struct TButtonCase {
  Qt::MouseButton Qt;
  TMouseButton Button;
  TShiftStateItem Held;
};

class FormMouse : public ::testing::TestWithParam<TButtonCase> {};

TEST_P(FormMouse, DownAndMoveReportButtonsAndClientPixels) {
  const TButtonCase& C = GetParam();
  TForm Form;
  Form.Show();
  std::vector<std::tuple<TObject*, TMouseButton, bool, int, int>> Downs;
  std::vector<std::tuple<TShiftState, int, int>> Moves;
  // A press names its button twice, as the argument B and as held in S. Of S only the membership
  // of the expected item is kept.
  Form.OnMouseDown = [&](TObject* Sender, TMouseButton B, TShiftState S, int X, int Y) {
    Downs.emplace_back(Sender, B, S.Contains(C.Held), X, Y);
  };
  Form.OnMouseMove = [&](TObject*, TShiftState S, int X, int Y) { Moves.emplace_back(S, X, Y); };

  QWidget* Client = Form.ClientArea();
  SendMouse(Client, QEvent::MouseMove, {7, 9}, Qt::NoButton, Qt::NoButton);
  SendMouse(Client, QEvent::MouseButtonPress, {11, 13}, C.Qt, C.Qt);
  // A move has no button of its own. The held one comes from the set of pressed buttons and joins
  // the Shift key, so the handler gets ssShift together with C.Held.
  SendMouse(Client, QEvent::MouseMove, {12, 14}, Qt::NoButton, C.Qt, Qt::ShiftModifier);

  ASSERT_EQ(Downs.size(), 1u);
  EXPECT_EQ(Downs[0], std::make_tuple(static_cast<TObject*>(&Form), C.Button, true, 11, 13));
  ASSERT_EQ(Moves.size(), 2u);
  EXPECT_TRUE(std::get<0>(Moves[0]).Empty());
  EXPECT_EQ(std::get<1>(Moves[0]), 7);
  EXPECT_EQ(std::get<2>(Moves[0]), 9);
  TShiftState Expected;
  Expected << ssShift << C.Held;
  EXPECT_EQ(std::get<0>(Moves[1]), Expected);
}

INSTANTIATE_TEST_SUITE_P(AllButtons, FormMouse,
                         ::testing::Values(TButtonCase{Qt::LeftButton, mbLeft, ssLeft},
                                           TButtonCase{Qt::RightButton, mbRight, ssRight},
                                           TButtonCase{Qt::MiddleButton, mbMiddle, ssMiddle}),
                         [](const auto& Info) { return std::to_string(Info.param.Button); });

TEST(Form, RepaintPutsTheNewPictureOnTheScreenBeforeReturning) {
  TForm Form;
  ShowOnScreen(Form);
  auto* Shape = new TShape(&Form);
  Shape->Left = 10;
  Shape->Top = 10;
  Shape->Width = 20;
  Shape->Height = 20;
  Shape->Brush.Color = clBlue;
  Form.Repaint();
  ASSERT_EQ(ShownAt(Form.ClientArea(), 20, 20), clBlue);

  Shape->Brush.Color = clRed;
  EXPECT_EQ(ShownAt(Form.ClientArea(), 20, 20), clBlue);  // nothing handled the change yet
  // No events are processed between the two samples, so the red can only come from Repaint
  // painting before it returns.
  Form.Repaint();
  EXPECT_EQ(ShownAt(Form.ClientArea(), 20, 20), clRed);
}

TEST(Form, ComponentsListInCreationOrderAndLeaveAtOnceWhenDestroyed) {
  TForm Form;
  auto* A = new TShape(&Form);
  auto* B = new TShape(&Form);
  auto* C = new TMenuItem(&Form);
  ASSERT_EQ(Form.ComponentCount(), 3);
  EXPECT_EQ(Form.Components(0), A);
  EXPECT_EQ(Form.Components(1), B);
  EXPECT_EQ(Form.Components(2), C);
  delete B;
  ASSERT_EQ(Form.ComponentCount(), 2);
  // Deleting B closes the gap: C moves from index 2 to index 1, so an index does not stay tied to
  // one component.
  EXPECT_EQ(Form.Components(1), C);
  EXPECT_EQ(A->Owner(), &Form);
}

}  // namespace
