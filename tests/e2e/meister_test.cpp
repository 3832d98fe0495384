// SPDX-License-Identifier: GPL-3.0-or-later
// "Meister" and the window "Analyse" of the real program started with --extras, worked by
// real clicks in a real X server: a whole game against Meister, a close while it thinks,
// and the analysis of a late position read from the screen against the solver.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>

#include "game/loeser.h"
#include "game/regeln.h"
#include "game/verlauf.h"
#include "tests/e2e/bedienung.h"
#include "tests/e2e/programm.h"
#include "tests/e2e/x_session.h"
#include "tests/sanitizer.h"

using namespace std::chrono_literals;

namespace {

constexpr auto Frist = Geduld;
// The program ends within a second of a close. Under the address sanitizer its leak check
// runs after that end, and takes 0.3 s of the time on an idle machine and up to 0.9 s on a
// busy one; the second itself is the plain build's to keep.
constexpr auto Schliessfrist = UnterAdressSanitizer ? 3s : 1s;

constexpr QRgb Limone = qRgb(0, 255, 0);
constexpr QRgb Blau = qRgb(0, 0, 255);
constexpr QRgb Rot = qRgb(255, 0, 0);
constexpr QRgb Weiss = qRgb(255, 255, 255);

// With the extras the strength menu has "Meister" as its fifth entry, and "Extras" has
// "Analyse" as its sixth.
constexpr int Meister = 4, Analyse = 5;

// The analysis window's fields and the colours of a proven win, loss and draw.
constexpr int Rand = 4, Feldbreite = 130, Feldhoehe = 44, Kopfhoehe = 34;
constexpr QRgb Gewinnfarbe = qRgb(150, 190, 255);
constexpr QRgb Verlustfarbe = qRgb(255, 190, 120);
constexpr QRgb Remisfarbe = qRgb(192, 192, 192);

struct Feld {
  int X, Y, Z;
};

// A point inside the ball on this place, left of the rod piece over its middle.
QPoint Kugelpunkt(const Hauptfenster& h, Feld f) {
  const int s = 25 - 2 * f.Y;
  const int links = 80 * f.X + 40 * f.Y - (s - 9) / 2 - 4 * f.X * f.Y + 40;
  const int oben = 285 - 60 * f.Y - (25 - 3 * f.Y) * (f.Z + 1);
  return {(links + s / 2 - 6) * h.Massstab, h.MenueHoehe + (oben + s / 2) * h.Massstab};
}

QRgb Kugel(const QImage& b, const Hauptfenster& h, Feld f) {
  return b.pixel(Kugelpunkt(h, f));
}

int KugelnIn(const QImage& b, const Hauptfenster& h, QRgb Farbe) {
  int n = 0;
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 4; ++y)
      for (int z = 0; z < 4; ++z) n += Kugel(b, h, {x, y, z}) == Farbe;
  return n;
}

// A game of Baelle moves, each into the next column Schritt further on that has room and
// ends nothing: a late position the solver proves at once.
TVerlauf SpaetePartie(int Schritt, std::size_t Baelle) {
  TVerlauf V;
  int s = 0;
  for (int Versuch = 0; V.Anzahl() < Baelle && Versuch < Saeulen;) {
    s = (s + Schritt) % Saeulen;
    if (V.Pruefe(ZugIn(s)) == TZugfehler::Keiner && !Vorbei(Fallen(V.Stellung(), s))) {
      V.Ziehe(ZugIn(s));
      Versuch = 0;
    } else {
      ++Versuch;
    }
  }
  return V;
}

class MeisterUndAnalyse : public testing::Test {
 protected:
  void SetUp() override {
    h_ = FindeHauptfenster(x_, 1, Frist, true);
    ASSERT_TRUE(h_) << "no window \"3D-Turmelo\" with five menus appeared";
  }

  // Chooses an entry of a menu on the bar as a click does; one greyed out is a failure.
  bool WaehleEintrag(Menue M, int Eintrag) {
    bool Gesperrt = false;
    return Waehle(x_, *h_, M, Eintrag, Frist, &Gesperrt) && !Gesperrt;
  }

  bool Warte(const std::function<bool(const QImage&)>& Pruefung) {
    bild_ = x_.WarteAufBild(h_->Lage, Pruefung, Frist);
    return Pruefung(bild_);
  }

  // Points at the rod, waits for it to light up, clicks it and waits for the ball.
  void Ziehe(Feld f, QRgb Farbe) {
    QPoint p = Stabspitze(*h_, f.X, f.Y);
    if (p == zuletzt_) p += QPoint(0, 1);
    zuletzt_ = p;
    x_.Zeige(p.x(), p.y());
    const QPoint Spitze = p - QPoint(h_->Lage.Links, h_->Lage.Oben) + QPoint(0, 20);
    ASSERT_TRUE(Warte([&](const QImage& b) { return b.pixel(Spitze) == Limone; }))
        << "the rod " << f.X << " " << f.Y << " did not light up";
    x_.Klicke(p.x(), p.y());
    // The ball shows and its rod no longer lights up: the click was taken. Its rod stays
    // yellow, the mark of the last move, only until the computer answers, and Meister may
    // answer before the screen is looked at again.
    ASSERT_TRUE(Warte([&](const QImage& b) {
      // A top ball covers the point on the rod.
      return Kugel(b, *h_, f) == Farbe && (f.Z == Seite - 1 || b.pixel(Spitze) != Limone);
    })) << "no ball on "
        << f.X << " " << f.Y << " " << f.Z;
  }

  XSitzung x_;
  Programm spiel_{
      TURMELO_PROGRAMM, {{"DISPLAY", x_.Anzeige()}, {"QT_QPA_PLATFORM", "xcb"}}, {"--extras"}};
  std::optional<Hauptfenster> h_;
  QImage bild_;
  QPoint zuletzt_;
};

TEST_F(MeisterUndAnalyse, MeisterPlaysAGameToItsEnd) {
  ASSERT_TRUE(WaehleEintrag(MenueStaerke, Meister));
  ASSERT_TRUE(Waehle(x_, *h_, MenueSpieler, MenschComputer, Frist));
  ASSERT_TRUE(Waehle(x_, *h_, MenueSpiel, NeuesSpiel, Frist));
  std::array<int, Saeulen> Hoehe{};
  bool Vorbei = false;
  for (int Zug = 0; Zug < Felder / 2 && !Vorbei; ++Zug) {
    // The human plays into the emptiest rod, the first of them: its tip stays in sight.
    const int s = static_cast<int>(std::min_element(Hoehe.begin(), Hoehe.end()) - Hoehe.begin());
    const Feld f{SaeuleX(s), SaeuleY(s), Hoehe[static_cast<std::size_t>(s)]};
    ASSERT_NO_FATAL_FAILURE(Ziehe(f, Blau));
    // Meister's answer, or the ceremony of a game that is over.
    ASSERT_TRUE(Warte([&](const QImage& b) {
      return KugelnIn(b, *h_, Weiss) > 0 || KugelnIn(b, *h_, Rot) == Zug + 1;
    })) << "Meister did not answer move "
        << Zug + 1;
    // The board as the screen shows it; over once it holds a line of four or blinks.
    TBrett B{};
    bool Blinkt = false;
    for (int t = 0; t < Saeulen; ++t) {
      int n = 0;
      for (int z = 0; z < Seite; ++z) {
        const QRgb c = Kugel(bild_, *h_, {SaeuleX(t), SaeuleY(t), z});
        Blinkt = Blinkt || c == Weiss;
        if (c != Blau && c != Rot && c != Weiss) continue;
        B.Feld[static_cast<std::size_t>(Feldnummer(SaeuleX(t), SaeuleY(t), z))] =
            Kugelwert[c == Blau ? Spieler1 : Spieler2];
        n = z + 1;
      }
      Hoehe[static_cast<std::size_t>(t)] = n;
    }
    Vorbei = Blinkt || ::Vorbei(B);
  }
  ASSERT_TRUE(Vorbei) << "the game did not end";
  // Meister, second to move, won: as many red balls as blue ones once the blinking line
  // shows its colour. A player who only fills rods does not beat it.
  EXPECT_TRUE(Warte([&](const QImage& b) {
    return KugelnIn(b, *h_, Weiss) == 0 && KugelnIn(b, *h_, Rot) == KugelnIn(b, *h_, Blau);
  }));
  x_.SchliesseFenster(h_->Lage);
  const auto Ende = spiel_.WarteAufEnde(Frist);
  ASSERT_TRUE(Ende);
  EXPECT_TRUE(Ende->Normal && Ende->Status == 0) << Ende->Fehlerausgabe;
}

TEST_F(MeisterUndAnalyse, AClosedWindowEndsTheProgramWithinASecondWhileMeisterThinks) {
  ASSERT_TRUE(WaehleEintrag(MenueStaerke, Meister));
  ASSERT_TRUE(Waehle(x_, *h_, MenueSpieler, ComputerComputer, Frist));
  ASSERT_TRUE(Waehle(x_, *h_, MenueSpiel, NeuesSpiel, Frist));
  // The first ball is placed: the search of the second move has begun.
  ASSERT_TRUE(Warte([&](const QImage& b) { return KugelnIn(b, *h_, Blau) == 1; }));
  x_.SchliesseFenster(h_->Lage);
  const auto Ende = spiel_.WarteAufEnde(Schliessfrist);
  ASSERT_TRUE(Ende) << "still running " << Schliessfrist.count() << " s after the close";
  EXPECT_TRUE(Ende->Normal && Ende->Status == 0) << Ende->Fehlerausgabe;
}

TEST_F(MeisterUndAnalyse, AnalyseShowsTheSolversOutcomesOfALatePosition) {
  ASSERT_TRUE(Waehle(x_, *h_, MenueSpieler, MenschMensch, Frist));
  ASSERT_TRUE(Waehle(x_, *h_, MenueSpiel, NeuesSpiel, Frist));
  const TVerlauf V = SpaetePartie(3, 44);
  ASSERT_EQ(V.Anzahl(), 44U);
  for (std::size_t i = 0; i < V.Anzahl(); ++i) {
    const TZug& Z = V.Zuege()[i];
    ASSERT_NO_FATAL_FAILURE(
        Ziehe({Z.X, Z.Y, V.Ebene(i)}, TVerlauf::Spieler(i) == Spieler1 ? Blau : Rot));
  }
  ASSERT_TRUE(WaehleEintrag(MenueExtras, Analyse));
  const auto Fenster = x_.WarteAufFenster("Analyse", Frist);
  ASSERT_TRUE(Fenster) << "no window \"Analyse\"";

  const TLoesung L = Loese(V.Stellung(), TBudget(std::chrono::hours(1)));
  std::array<QRgb, Saeulen> Erwartet{};
  for (int s = 0; s < Saeulen; ++s) {
    const TAusgang A = L.Zugwerte[static_cast<std::size_t>(s)].Ausgang;
    Erwartet[static_cast<std::size_t>(s)] = A == TAusgang::Sieg         ? Gewinnfarbe
                                            : A == TAusgang::Niederlage ? Verlustfarbe
                                            : A == TAusgang::Remis      ? Remisfarbe
                                                                        : 0;
  }
  // A corner of each rod's field, where no text is: the colour of its proven value, the
  // rods as the board has them, the back row at the top.
  const auto Farben = [&](const QImage& b) {
    std::array<QRgb, Saeulen> F{};
    for (int s = 0; s < Saeulen; ++s) {
      const int Links = Rand + SaeuleX(s) * (Feldbreite + Rand) + 2;
      const int Oben = Kopfhoehe + 2 * Rand + (Seite - 1 - SaeuleY(s)) * (Feldhoehe + Rand) + 2;
      const QRgb Farbe = b.pixel(Links, Oben);
      const bool Bewiesen = Farbe == Gewinnfarbe || Farbe == Verlustfarbe || Farbe == Remisfarbe;
      F[static_cast<std::size_t>(s)] = Bewiesen ? Farbe : 0;
    }
    return F;
  };
  const QImage Bild = x_.WarteAufBild(
      *Fenster, [&](const QImage& b) { return Farben(b) == Erwartet; }, Frist);
  const auto Gezeigt = Farben(Bild);
  for (int s = 0; s < Saeulen; ++s)
    EXPECT_EQ(Gezeigt[static_cast<std::size_t>(s)], Erwartet[static_cast<std::size_t>(s)])
        << "rod " << SaeuleX(s) << " " << SaeuleY(s);
}

}  // namespace
