// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the real program in a real X server, looks at what it shows and closes it as a
// user would.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>

#include "tests/e2e/ansicht.h"
#include "tests/e2e/bedienung.h"
#include "tests/e2e/programm.h"
#include "tests/e2e/x_session.h"

using namespace std::chrono_literals;

namespace {

constexpr QRgb Oliv = qRgb(128, 128, 0);

// Reads one pixel on each of the sixteen rods and stops at the first that is not olive, so it
// serves both as the condition of a wait and as the final check.
bool AlleStaebeOliv(const Hauptfenster& h, const QImage& bild) {
  for (int sx = 0; sx < 4; ++sx)
    for (int sy = 0; sy < 4; ++sy) {
      // Stabspitze gives screen pixels, but the picture starts at the window's corner: a tip at
      // screen column 310 in a window at 300 is read at column 10.
      const QPoint p = Stabspitze(h, sx, sy) - QPoint(h.Lage.Links, h.Lage.Oben);
      // The 20 pixels below the tip are not multiplied by Massstab, so this holds for a window at
      // scale 1.
      if (bild.pixel(p.x(), p.y() + 20) != Oliv) return false;
    }
  return true;
}

std::string Artefakt(const char* name) {
  return std::string(TURMELO_ARTEFAKTE) + "/" + name;
}

}  // namespace

TEST(EndToEnd, ShowsTheBoardOpensTheViewAndEndsWhenClosed) {
  XSitzung x;
  Programm spiel(TURMELO_PROGRAMM, {{"DISPLAY", x.Anzeige()}, {"QT_QPA_PLATFORM", "xcb"}});

  const auto h = FindeHauptfenster(x, 1, Geduld);
  ASSERT_TRUE(h) << "no window \"3D-Turmelo\" with its four menus appeared";
  EXPECT_EQ(h->Lage.Breite, ClientBreite);

  // A picture comes back even when the time runs out, so it is saved first and then checked again;
  // a failure leaves the file to look at.
  QImage bild = x.WarteAufBild(
      h->Lage, [&](const QImage& b) { return AlleStaebeOliv(*h, b); }, Geduld);
  bild.save(QString::fromStdString(Artefakt("hauptfenster.png")));
  EXPECT_TRUE(AlleStaebeOliv(*h, bild)) << "see " << Artefakt("hauptfenster.png");
  // Between the rods lies the bare form.
  const QRgb flaeche = bild.pixel(10, h->MenueHoehe + 10);
  EXPECT_NE(flaeche, Oliv);
  EXPECT_EQ(bild.pixel(60, h->MenueHoehe + 230), flaeche);

  ASSERT_TRUE(Waehle(x, *h, MenueSpiel, Anzeigen, Geduld)) << "the menu \"Spiel\" did not open";
  const auto ansicht = WarteAufAnsicht(x, Geduld);
  ASSERT_TRUE(ansicht) << "no window \"3D - Anzeige\" appeared";
  EXPECT_EQ(ansicht->Breite, 665);
  EXPECT_EQ(ansicht->Hoehe, 543);
  bild = x.WarteAufBild(*ansicht, AnsichtGezeichnet, Geduld);
  bild.save(QString::fromStdString(Artefakt("ansicht.png")));
  EXPECT_TRUE(AnsichtGezeichnet(bild)) << "see " << Artefakt("ansicht.png");

  // The 3D view is still open, so closing the main window alone has to end the program.
  x.SchliesseFenster(h->Lage);
  const auto ende = spiel.WarteAufEnde(Geduld);
  ASSERT_TRUE(ende) << "the program did not end after its main window was closed";
  EXPECT_TRUE(ende->Normal);
  EXPECT_EQ(ende->Status, 0) << ende->Fehlerausgabe;
}

TEST(EndToEnd, WithoutADisplayTheProgramSaysSoInOneLine) {
  const std::map<std::string, std::string> faelle[] = {
      {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}},
      {{"DISPLAY", ":4711"}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}},
  };
  for (const auto& umgebung : faelle) {
    Programm spiel(TURMELO_PROGRAMM, umgebung);
    const auto ende = spiel.WarteAufEnde(Geduld);
    ASSERT_TRUE(ende);
    const std::string& text = ende->Fehlerausgabe;
    SCOPED_TRACE(text);
    EXPECT_TRUE(ende->Normal) << "ended by signal " << ende->Status;
    EXPECT_FALSE(ende->Kernabzug);
    EXPECT_NE(ende->Status, 0);
    // Counts line ends, so a message without a final newline gives 0 and fails, just as two lines
    // do.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
  }
}
