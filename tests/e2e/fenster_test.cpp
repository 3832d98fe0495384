// SPDX-License-Identifier: GPL-3.0-or-later
// The real program's windows under what a window manager does to them: a close request
// while the Info box is up, a 3D view minimised, covered or closed, and a desktop scaled by 2.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "tests/e2e/ansicht.h"
#include "tests/e2e/bedienung.h"
#include "tests/e2e/programm.h"
#include "tests/e2e/x_session.h"

using namespace std::chrono;
using namespace std::chrono_literals;

namespace {

std::map<std::string, std::string> Umgebung(const XSitzung& x, const std::string& massstab = "") {
  return {{"DISPLAY", x.Anzeige()}, {"QT_QPA_PLATFORM", "xcb"}, {"QT_SCALE_FACTOR", massstab}};
}

}  // namespace

TEST(Windows, ACloseWhileTheInfoBoxIsUpIsRefusedAndOneAfterOkEndsTheProgramAtOnce) {
  XSitzung x;
  Programm spiel(TURMELO_PROGRAMM, Umgebung(x));
  const auto h = FindeHauptfenster(x, 1, Geduld);
  ASSERT_TRUE(h);
  ASSERT_TRUE(Waehle(x, *h, MenueInfo, 0, Geduld));
  const auto box = WarteAufInfobox(x, *h, Geduld);
  ASSERT_TRUE(box) << "no Info box appeared";

  x.SchliesseFenster(h->Lage);
  // The program takes the click after the close request, so once the box is gone the request
  // has had its answer.
  ASSERT_TRUE(KlickeOk(x, *box, Geduld));
  ASSERT_TRUE(x.WarteBis([&] { return !x.Sichtbar(box->Fenster); }, Geduld)) << "the box stayed";
  EXPECT_TRUE(x.Sichtbar(h->Lage.Fenster)) << "the main window closed while the box was up";
  EXPECT_TRUE(Antwortet(x, *h, Geduld));
  EXPECT_FALSE(spiel.WarteAufEnde(0ms)) << "the program ended while the box was up";

  x.SchliesseFenster(h->Lage);
  const auto ende = spiel.WarteAufEnde(EndeFrist);
  ASSERT_TRUE(ende) << "the program did not end within a second of the close";
  EXPECT_TRUE(ende->Normal);
  EXPECT_EQ(ende->Status, 0) << ende->Fehlerausgabe;
}

struct Zustand {
  const char* Name;
  std::function<void(XSitzung&, const FensterLage& ansicht)> Herbei;
};

class ViewBroughtBack : public ::testing::TestWithParam<Zustand> {};

TEST_P(ViewBroughtBack, ByAnzeigenOnTopWithTheFocusAndItsPicture) {
  XSitzung x;
  Programm spiel(TURMELO_PROGRAMM, Umgebung(x));
  auto h = FindeHauptfenster(x, 1, Geduld);
  ASSERT_TRUE(h);
  ASSERT_TRUE(Waehle(x, *h, MenueSpiel, Anzeigen, Geduld));
  auto ansicht = WarteAufAnsicht(x, Geduld);
  ASSERT_TRUE(ansicht);
  // Side by side, so that the main window's menu can be reached.
  x.Verschiebe(h->Lage, 0, 0);
  x.Verschiebe(*ansicht, h->Lage.Breite + 20, 0);
  h->Lage = x.Lage(h->Lage.Fenster);
  ansicht = x.Lage(ansicht->Fenster);

  // At a hand's pace: the program has settled before the window manager acts, and has heard
  // of it before "Anzeigen" is chosen.
  ASSERT_TRUE(Antwortet(x, *h, Geduld));
  GetParam().Herbei(x, *ansicht);
  ASSERT_TRUE(Antwortet(x, *h, Geduld));
  ASSERT_TRUE(Waehle(x, *h, MenueSpiel, Anzeigen, Geduld));
  const auto angeklickt = steady_clock::now();
  const bool zurueck = x.WarteBis(
      [&] {
        return x.Sichtbar(ansicht->Fenster) && x.Oberstes() == ansicht->Fenster &&
               x.Fokus() == ansicht->Fenster;
      },
      Geduld);
  RecordProperty(
      "MillisecondsUntilBack",
      std::to_string(duration_cast<milliseconds>(steady_clock::now() - angeklickt).count()));
  EXPECT_TRUE(zurueck) << "shown " << x.Sichtbar(ansicht->Fenster) << ", on top "
                       << (x.Oberstes() == ansicht->Fenster) << ", focus "
                       << (x.Fokus() == ansicht->Fenster);
  const FensterLage jetzt = x.Lage(ansicht->Fenster);
  EXPECT_TRUE(AnsichtGezeichnet(x.WarteAufBild(jetzt, AnsichtGezeichnet, Geduld)));
}

INSTANTIATE_TEST_SUITE_P(
    FromEveryState, ViewBroughtBack,
    ::testing::Values(Zustand{"Minimised",
                              [](XSitzung& x, const FensterLage& ansicht) {
                                x.Minimiere(ansicht);
                                ASSERT_TRUE(x.WarteBis([&] { return !x.Sichtbar(ansicht.Fenster); },
                                                       Geduld));
                              }},
                      Zustand{"Closed",
                              [](XSitzung& x, const FensterLage& ansicht) {
                                x.SchliesseFenster(ansicht);
                                ASSERT_TRUE(x.WarteBis([&] { return !x.Sichtbar(ansicht.Fenster); },
                                                       Geduld));
                              }},
                      Zustand{"Covered",
                              [](XSitzung& x, const FensterLage& ansicht) {
                                x.Verdecke(ansicht);
                                ASSERT_NE(x.Oberstes(), ansicht.Fenster);
                              }}),
    [](const auto& info) { return std::string(info.param.Name); });

// Without a window manager there is no frame, so the classic frame the program assumes
// (16 pixels wide, 39 high) shows as a margin: the window lies on the screen, and its middle
// is off the screen's by at most half that frame and a pixel of rounding.
void ErwarteAufDemSchirm(const XSitzung& x, const FensterLage& f, int massstab, const char* was) {
  SCOPED_TRACE(was);
  const int breite = x.Bildschirmbreite(), hoehe = x.Bildschirmhoehe();
  EXPECT_GE(f.Links, 0);
  EXPECT_GE(f.Oben, 0);
  if (f.Breite <= breite) {
    EXPECT_LE(f.Links + f.Breite, breite);
    EXPECT_LE(std::abs(2 * f.Links + f.Breite - breite), (16 + 1) * massstab);
  } else {
    EXPECT_EQ(f.Links, 0);
  }
  if (f.Hoehe <= hoehe) {
    EXPECT_LE(f.Oben + f.Hoehe, hoehe);
    EXPECT_LE(std::abs(2 * f.Oben + f.Hoehe - hoehe), (39 + 1) * massstab);
  } else {
    EXPECT_EQ(f.Oben, 0);
  }
}

std::string Lagetext(const FensterLage& f) {
  return std::to_string(f.Links) + "," + std::to_string(f.Oben) + " " + std::to_string(f.Breite) +
         "x" + std::to_string(f.Hoehe);
}

TEST(Windows, OnADesktopScaledByTwoEveryWindowOpensWithItsTitleBarOnTheScreen) {
  XSitzung x;
  Programm spiel(TURMELO_PROGRAMM, Umgebung(x, "2"));
  const auto h = FindeHauptfenster(x, 2, Geduld);
  ASSERT_TRUE(h);
  ErwarteAufDemSchirm(x, h->Lage, 2, "main window");

  ASSERT_TRUE(Waehle(x, *h, MenueSpiel, Anzeigen, Geduld));
  const auto ansicht = WarteAufAnsicht(x, Geduld);
  ASSERT_TRUE(ansicht);
  ErwarteAufDemSchirm(x, *ansicht, 2, "3D view");
  // Its turn buttons, in the top-left corner, are on the screen.
  EXPECT_LT(ansicht->Links + 184 * 2, x.Bildschirmbreite());

  x.Hebe(h->Lage);
  ASSERT_TRUE(Waehle(x, *h, MenueInfo, 0, Geduld));
  const auto box = WarteAufInfobox(x, *h, Geduld);
  if (!box) x.Bildschirm().save(TURMELO_ARTEFAKTE "/skaliert.png");
  ASSERT_TRUE(box) << "no Info box; see " TURMELO_ARTEFAKTE "/skaliert.png\n" << x.Beschreibung();
  ErwarteAufDemSchirm(x, *box, 2, "Info box");

  RecordProperty("MainWindow", Lagetext(h->Lage));
  RecordProperty("View", Lagetext(*ansicht));
  RecordProperty("InfoBox", Lagetext(*box));
  ASSERT_TRUE(KlickeOk(x, *box, Geduld));
  ASSERT_TRUE(x.WarteBis([&] { return !x.Sichtbar(box->Fenster); }, Geduld));
  x.SchliesseFenster(h->Lage);
  const auto ende = spiel.WarteAufEnde(Geduld);
  ASSERT_TRUE(ende);
  EXPECT_EQ(ende->Status, 0) << ende->Fehlerausgabe;
}
