// SPDX-License-Identifier: GPL-3.0-or-later
// The menu "Extras" of the real program started with --extras, worked by real clicks and
// keys in a real X server: take-back and hint, judged by the pixels on the screen.
#include <gtest/gtest.h>

#include <QImage>

#include "tests/e2e/bedienung.h"
#include "tests/e2e/programm.h"
#include "tests/e2e/x_session.h"

using namespace std::chrono_literals;

namespace {

constexpr auto Frist = Geduld;

constexpr QRgb Oliv = qRgb(128, 128, 0);
constexpr QRgb Gelb = qRgb(255, 255, 0);
constexpr QRgb Limone = qRgb(0, 255, 0);
constexpr QRgb Aqua = qRgb(0, 255, 255);
constexpr QRgb Blau = qRgb(0, 0, 255);
constexpr QRgb Rot = qRgb(255, 0, 0);
constexpr QRgb Weiss = qRgb(255, 255, 255);

struct Feld {
  int X, Y, Z;
};

// A point of the window's picture inside the ball on this place, left of the rod piece
// drawn over its middle.
QPoint Kugelpunkt(const Hauptfenster& h, Feld f) {
  const int s = 25 - 2 * f.Y;
  const int links = 80 * f.X + 40 * f.Y - (s - 9) / 2 - 4 * f.X * f.Y + 40;
  const int oben = 285 - 60 * f.Y - (25 - 3 * f.Y) * (f.Z + 1);
  return {(links + s / 2 - 6) * h.Massstab, h.MenueHoehe + (oben + s / 2) * h.Massstab};
}

// A point of the window's picture on the rod of column (x, y), below its tip and above the
// balls of a column of at most two.
QPoint Stabpunkt(const Hauptfenster& h, int x, int y) {
  return Stabspitze(h, x, y) - QPoint(h.Lage.Links, h.Lage.Oben) + QPoint(0, 20 * h.Massstab);
}

QRgb Kugel(const QImage& b, const Hauptfenster& h, Feld f) {
  return b.pixel(Kugelpunkt(h, f));
}
QRgb Stab(const QImage& b, const Hauptfenster& h, int x, int y) {
  return b.pixel(Stabpunkt(h, x, y));
}

// The colours of all sixteen rods, read from one picture.
int StaebeIn(const QImage& b, const Hauptfenster& h, QRgb Farbe) {
  int n = 0;
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 4; ++y) n += Stab(b, h, x, y) == Farbe;
  return n;
}

class Extras : public testing::Test {
 protected:
  void SetUp() override {
    h_ = FindeHauptfenster(x_, 1, Frist, true);
    ASSERT_TRUE(h_) << "no window \"3D-Turmelo\" with five menus appeared";
    ASSERT_TRUE(Waehle(x_, *h_, MenueSpieler, MenschMensch, Frist));
    ASSERT_TRUE(Waehle(x_, *h_, MenueSpiel, NeuesSpiel, Frist));
  }

  // Waits until the window's picture passes the check; the last picture is kept for the
  // expectations that follow.
  // A picture that fails is kept beside the test for a look.
  bool Warte(const std::function<bool(const QImage&)>& Pruefung) {
    bild_ = x_.WarteAufBild(h_->Lage, Pruefung, Frist);
    if (Pruefung(bild_)) return true;
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string datei = std::string(TURMELO_ARTEFAKTE) + "/extras-" + test->name() + ".png";
    bild_.save(QString::fromStdString(datei));
    ADD_FAILURE() << "see " << datei;
    return false;
  }

  // Points at the rod as a player does, waits for it to light up, clicks it and waits for
  // the ball in the player's colour on the place. The program sees a pointer that has not
  // moved as no pointing at all, so a rod clicked before is pointed at one pixel lower.
  void Ziehe(Feld f, QRgb Farbe) {
    QPoint p = Stabspitze(*h_, f.X, f.Y);
    if (p == zuletzt_) p += QPoint(0, 1);
    zuletzt_ = p;
    x_.Zeige(p.x(), p.y());
    ASSERT_TRUE(Warte([&](const QImage& b) { return Stab(b, *h_, f.X, f.Y) == Limone; }))
        << "the rod " << f.X << " " << f.Y << " did not light up";
    x_.Klicke(p.x(), p.y());
    ASSERT_TRUE(Warte([&](const QImage& b) {
      return Kugel(b, *h_, f) == Farbe && Stab(b, *h_, f.X, f.Y) == Gelb;
    })) << "no ball on "
        << f.X << " " << f.Y << " " << f.Z;
  }

  XSitzung x_;
  Programm spiel_{
      TURMELO_PROGRAMM, {{"DISPLAY", x_.Anzeige()}, {"QT_QPA_PLATFORM", "xcb"}}, {"--extras"}};
  std::optional<Hauptfenster> h_;
  QImage bild_;
  QPoint zuletzt_;  // where the last move was clicked
};

TEST_F(Extras, TakeBackByTheMenuClearsTheLastMovesFromTheScreen) {
  const Feld Blauer{1, 2, 0}, Roter{2, 1, 0};
  ASSERT_NO_FATAL_FAILURE(Ziehe(Blauer, Blau));
  ASSERT_NO_FATAL_FAILURE(Ziehe(Roter, Rot));
  EXPECT_EQ(Stab(bild_, *h_, Blauer.X, Blauer.Y), Oliv);

  ASSERT_TRUE(Waehle(x_, *h_, MenueExtras, Zuruecknehmen, Frist));
  EXPECT_TRUE(Warte([&](const QImage& b) { return Kugel(b, *h_, Roter) != Rot; }))
      << "the red ball stayed";
  EXPECT_EQ(Kugel(bild_, *h_, Blauer), Blau);
  EXPECT_EQ(Stab(bild_, *h_, Blauer.X, Blauer.Y), Gelb);
  EXPECT_EQ(StaebeIn(bild_, *h_, Oliv), 15);

  ASSERT_TRUE(Waehle(x_, *h_, MenueExtras, Zuruecknehmen, Frist));
  EXPECT_TRUE(Warte([&](const QImage& b) { return StaebeIn(b, *h_, Oliv) == 16; }));
  EXPECT_NE(Kugel(bild_, *h_, Blauer), Blau);

  // Blue is to move again, on the rod red had taken.
  ASSERT_NO_FATAL_FAILURE(Ziehe(Roter, Blau));

  // With the extras, too, the program ends at once and cleanly when its window is closed.
  x_.SchliesseFenster(h_->Lage);
  const auto ende = spiel_.WarteAufEnde(Frist);
  ASSERT_TRUE(ende) << "the program did not end after its main window was closed";
  EXPECT_TRUE(ende->Normal);
  EXPECT_EQ(ende->Status, 0) << ende->Fehlerausgabe;
}

TEST_F(Extras, HintByTheMenuAndItsKeyMarksTheWinningRodAndATakeBackEndsTheCeremony) {
  // Blue has three of the front row on the ground and wins on the fourth; red threatens
  // nothing.
  for (const auto& [f, Farbe] : {std::pair{Feld{0, 0, 0}, Blau},
                                 {Feld{0, 0, 1}, Rot},
                                 {Feld{1, 0, 0}, Blau},
                                 {Feld{1, 0, 1}, Rot},
                                 {Feld{2, 0, 0}, Blau},
                                 {Feld{3, 3, 0}, Rot}})
    ASSERT_NO_FATAL_FAILURE(Ziehe(f, Farbe));

  const auto NurSiegstabAqua = [&](const QImage& b) {
    return Stab(b, *h_, 3, 0) == Aqua && StaebeIn(b, *h_, Aqua) == 1;
  };
  ASSERT_TRUE(Waehle(x_, *h_, MenueExtras, Tipp, Frist));
  EXPECT_TRUE(Warte(NurSiegstabAqua)) << "the hint did not mark the rod 3 0";

  // Pointing at another rod ends the hint; the key H brings it back.
  const QPoint anderer = Stabspitze(*h_, 1, 1);
  x_.Zeige(anderer.x(), anderer.y());
  EXPECT_TRUE(Warte([&](const QImage& b) {
    return Stab(b, *h_, 1, 1) == Limone && StaebeIn(b, *h_, Aqua) == 0;
  }));
  // The key goes where the focus is, which a window manager gives the window clicked last.
  ASSERT_TRUE(x_.Fokussiere(h_->Lage, Frist)) << "the main window took no focus";
  x_.Tippe("h");
  EXPECT_TRUE(Warte(NurSiegstabAqua)) << "the key H gave no hint";

  // Blue wins; its line blinks.
  const QPoint sieg = Stabspitze(*h_, 3, 0);
  x_.Klicke(sieg.x(), sieg.y());
  EXPECT_TRUE(Warte([&](const QImage& b) {
    return Kugel(b, *h_, {0, 0, 0}) == Weiss;
  })) << "no ceremony";

  ASSERT_TRUE(Waehle(x_, *h_, MenueExtras, Zuruecknehmen, Frist));
  EXPECT_TRUE(Warte([&](const QImage& b) {
    return Kugel(b, *h_, {3, 0, 0}) != Blau && Kugel(b, *h_, {0, 0, 0}) == Blau &&
           Stab(b, *h_, 3, 3) == Gelb;
  })) << "the winning move was not taken back";
  // The ceremony blinks every 200 ms; a second without a white ball shows it stopped.
  const auto Blinkt = [&](const QImage& b) {
    for (int x = 0; x < 3; ++x)
      if (Kugel(b, *h_, {x, 0, 0}) == Weiss) return true;
    return false;
  };
  bild_ = x_.WarteAufBild(h_->Lage, Blinkt, 1s);
  EXPECT_FALSE(Blinkt(bild_)) << "the ceremony went on";

  // The game goes on: blue may win again.
  ASSERT_NO_FATAL_FAILURE(Ziehe({3, 0, 0}, Blau));
}

}  // namespace
