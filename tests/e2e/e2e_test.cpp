// Starts the real program in a real X server, looks at what it shows and closes it as a
// user would.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>

#include "tests/e2e/programm.h"
#include "tests/e2e/x_session.h"

using namespace std::chrono_literals;

namespace {

constexpr QRgb Oliv = qRgb(128, 128, 0);
constexpr QRgb Silber = qRgb(192, 192, 192);
constexpr QRgb Grau = qRgb(128, 128, 128);

// The main window's client area is 405 x 296 pixels below its menu bar.
constexpr int ClientBreite = 405;
constexpr int ClientHoehe = 296;

struct Stab {
  int Links, Oben, Hoehe;
};
Stab StabVon(int x, int y) {
  return {80 * x + 40 * y - 4 * x * y + 40, 180 - 48 * y, 105 - 12 * y};
}

bool AlleStaebeOliv(const QImage& bild, int menueHoehe) {
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 4; ++y) {
      const Stab s = StabVon(x, y);
      if (bild.pixel(s.Links + 4, menueHoehe + s.Oben + s.Hoehe / 2) != Oliv) return false;
    }
  return true;
}

// The base plate of the start view spans the quadrilateral through (331, 150), (121, 453),
// (447, 578) and (657, 276); its middle is plate, the top right corner is background.
bool AnsichtGezeichnet(const QImage& bild) {
  int grau = 0;
  for (int dx = -3; dx <= 3; ++dx) grau += bild.pixel(389 + dx, 364 + dx) == Grau;
  return bild.pixel(640, 40) == Silber && grau >= 5;
}

std::string Artefakt(const char* name) {
  return std::string(TURMELO_ARTEFAKTE) + "/" + name;
}

}  // namespace

TEST(EndToEnd, ShowsTheBoardOpensTheViewAndEndsWhenClosed) {
  XSitzung x;
  Programm spiel(TURMELO_PROGRAMM, {{"DISPLAY", x.Anzeige()}, {"QT_QPA_PLATFORM", "xcb"}});

  const auto haupt = x.WarteAufFenster("3D-Turmelo", 30s);
  ASSERT_TRUE(haupt) << "no window \"3D-Turmelo\" appeared";
  EXPECT_EQ(haupt->Breite, ClientBreite);
  const int menueHoehe = haupt->Hoehe - ClientHoehe;
  ASSERT_GT(menueHoehe, 0) << "the window should have a menu bar above the board";

  QImage bild = x.WarteAufBild(
      *haupt, [&](const QImage& b) { return AlleStaebeOliv(b, menueHoehe); }, 20s);
  bild.save(QString::fromStdString(Artefakt("hauptfenster.png")));
  EXPECT_TRUE(AlleStaebeOliv(bild, menueHoehe)) << "see " << Artefakt("hauptfenster.png");
  // Between the rods lies the bare form.
  const QRgb flaeche = bild.pixel(10, menueHoehe + 10);
  EXPECT_NE(flaeche, Oliv);
  EXPECT_EQ(bild.pixel(60, menueHoehe + 230), flaeche);

  // "Spiel" is the first menu of the bar and "Anzeigen" the last of its three entries.
  x.Klicke(haupt->Links + 20, haupt->Oben + menueHoehe / 2);
  const auto menue = x.WarteAufMenue(10s);
  ASSERT_TRUE(menue) << "the menu \"Spiel\" did not open";
  // The menu takes its click once it shows its last entry.
  const auto LetzterEintragDa = [&](const QImage& b) {
    for (int y = b.height() * 2 / 3; y < b.height(); ++y)
      for (int xx = 0; xx < b.width(); ++xx)
        if (qGray(b.pixel(xx, y)) < 80) return true;
    return false;
  };
  x.WarteAufBild(*menue, LetzterEintragDa, 10s);
  x.Klicke(menue->Links + menue->Breite / 2, menue->Oben + menue->Hoehe * 5 / 6);

  const auto ansicht = x.WarteAufFenster("3D - Anzeige", 20s);
  ASSERT_TRUE(ansicht) << "no window \"3D - Anzeige\" appeared";
  EXPECT_EQ(ansicht->Breite, 665);
  EXPECT_EQ(ansicht->Hoehe, 543);
  bild = x.WarteAufBild(*ansicht, AnsichtGezeichnet, 20s);
  bild.save(QString::fromStdString(Artefakt("ansicht.png")));
  EXPECT_TRUE(AnsichtGezeichnet(bild)) << "see " << Artefakt("ansicht.png");

  x.SchliesseFenster(*haupt);
  const auto ende = spiel.WarteAufEnde(20s);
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
    const auto ende = spiel.WarteAufEnde(20s);
    ASSERT_TRUE(ende);
    const std::string& text = ende->Fehlerausgabe;
    SCOPED_TRACE(text);
    EXPECT_TRUE(ende->Normal) << "ended by signal " << ende->Status;
    EXPECT_FALSE(ende->Kernabzug);
    EXPECT_NE(ende->Status, 0);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
  }
}
