// SPDX-License-Identifier: GPL-3.0-or-later
// Where windows open: centred with their frame on the free area of the screen, and never
// with the title bar off the screen. The same tests run on a plain screen and on one of
// 1280 x 1024 pixels scaled by 2, where the 3D view's window no longer fits.
#include "toolkit/placement.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "tests/support/screen.h"
#include "tests/toolkit/menubar.h"
#include "toolkit/dialogs.h"

namespace {

QRect FreeArea(const QWidget& Window) {
  return Window.screen()->availableGeometry();
}

// A window that fits has its frame centred (up to the pixel that an odd size leaves over);
// a larger one has its frame's top-left corner on the area's, on the axis where it is larger.
void ExpectPlaced(const QWidget& Window) {
  const QRect Area = FreeArea(Window);
  const QRect Frame = Window.frameGeometry();
  SCOPED_TRACE(testing::Message() << "frame " << Frame.x() << "," << Frame.y() << " "
                                  << Frame.width() << "x" << Frame.height() << " on "
                                  << Area.width() << "x" << Area.height());
  if (Frame.width() <= Area.width()) {
    EXPECT_LE(std::abs(2 * (Frame.x() - Area.x()) + Frame.width() - Area.width()), 1);
  } else {
    EXPECT_EQ(Frame.x(), Area.x());
  }
  if (Frame.height() <= Area.height()) {
    EXPECT_LE(std::abs(2 * (Frame.y() - Area.y()) + Frame.height() - Area.height()), 1);
  } else {
    EXPECT_EQ(Frame.y(), Area.y());
  }
}

struct TPlacementCase {
  const char* Name;
  int Width, Height;
  bool WithMenu;
};

class Placement : public ::testing::TestWithParam<TPlacementCase> {
 protected:
  void Build(TForm& Form) {
    const TPlacementCase& C = GetParam();
    if (C.WithMenu) GiveMenuBar(Form);
    Form.Width = C.Width;
    Form.Height = C.Height;
  }
};

TEST_P(Placement, AFormOpensCentredByTheFrameOfAWindowShownBefore) {
  TForm First;
  ShowOnScreen(First);  // now the platform knows what a frame looks like
  TForm Form;
  Build(Form);
  ShowOnScreen(Form);
  ExpectPlaced(*Form.Window());
}

TEST_P(Placement, TheFirstFormOpensWhollyOnTheScreenWhereItFits) {
  TForm Form;
  Build(Form);
  ShowOnScreen(Form);
  const QRect Area = FreeArea(*Form.Window());
  const QRect Frame = Form.Window()->frameGeometry();
  EXPECT_GE(Frame.x(), Area.x());
  EXPECT_GE(Frame.y(), Area.y());
  if (Frame.width() <= Area.width()) {
    EXPECT_LE(Frame.right(), Area.right());
  }
  if (Frame.height() <= Area.height()) {
    EXPECT_LE(Frame.bottom(), Area.bottom());
  }
}

TEST_P(Placement, OnlyTheFirstShowPlacesTheForm) {
  TForm Form;
  Build(Form);
  ShowOnScreen(Form);
  Form.Window()->move(FreeArea(*Form.Window()).topLeft() + QPoint(3, 5));
  const QPoint Moved = Form.Window()->pos();
  Form.Hide();
  Form.Show();
  EXPECT_EQ(Form.Window()->pos(), Moved);
}

INSTANTIATE_TEST_SUITE_P(DesignedAndLarger, Placement,
                         ::testing::Values(TPlacementCase{"MainForm", 421, 354, true},
                                           TPlacementCase{"ViewForm", 681, 582, false},
                                           TPlacementCase{"WiderAndTallerThanAnyScreen", 3000, 2500,
                                                          false}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(Placement, TheMessageBoxOpensCentredByItsFrame) {
  TForm Main;
  ShowOnScreen(Main);
  bool Seen = false;
  QTimer::singleShot(0, [&] {
    QWidget* Box = QApplication::activeModalWidget();
    ASSERT_NE(Box, nullptr);
    Seen = true;
    ExpectPlaced(*Box);
    Box->findChild<QAbstractButton*>()->click();
  });
  ShowMessage("3D-Turmelo\rVier in einer Reihe in drei Dimensionen");
  EXPECT_TRUE(Seen);
}

}  // namespace
