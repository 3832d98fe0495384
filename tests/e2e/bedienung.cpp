// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/e2e/bedienung.h"

#include <QImage>
#include <algorithm>
#include <iterator>

namespace {

// Where dark text stands on the bar, as runs of columns; letters of one caption lie closer
// together than two captions.
std::vector<int> Beschriftungen(const QImage& bild, int hoehe, int massstab) {
  std::vector<int> mitten;
  int anfang = -1, ende = -1;
  for (int x = 0; x <= bild.width(); ++x) {
    bool dunkel = false;
    for (int y = 0; x < bild.width() && y < hoehe && !dunkel; ++y)
      dunkel = qGray(bild.pixel(x, y)) < 100;
    if (dunkel) {
      if (anfang < 0 || x - ende > 6 * massstab) {
        if (anfang >= 0) mitten.push_back((anfang + ende) / 2);
        anfang = x;
      }
      ende = x;
    }
  }
  if (anfang >= 0) mitten.push_back((anfang + ende) / 2);
  return mitten;
}

// Whether dark text stands between these rows of the picture: menu entries that can be chosen
// are written in black, greyed ones in a light grey.
bool DunklerStreifen(const QImage& b, int von, int bis) {
  for (int y = std::max(von, 0); y < std::min(bis, b.height()); ++y)
    for (int x = 0; x < b.width(); ++x)
      if (qGray(b.pixel(x, y)) < 80) return true;
  return false;
}

// A menu takes its click once it shows its last entry. A menu just mapped shows what lay below
// it until it has painted itself, and the board below may pass for text: a painted menu has a
// frame of one darker colour all round its light inside, which nothing below it draws.
bool LetzterEintragDa(const QImage& b) {
  const int w = b.width(), h = b.height();
  if (w < 8 || h < 8) return false;
  const QRgb rahmen = b.pixel(0, 0);
  if (qGray(rahmen) > 200) return false;
  for (int x = 0; x < w; ++x)
    if (b.pixel(x, 0) != rahmen || b.pixel(x, h - 1) != rahmen) return false;
  for (int y = 0; y < h; ++y)
    if (b.pixel(0, y) != rahmen || b.pixel(w - 1, y) != rahmen) return false;
  for (const QPoint innen :
       {QPoint(3, 3), QPoint(w - 4, 3), QPoint(3, h - 4), QPoint(w - 4, h / 2)})
    if (qGray(b.pixel(innen)) <= 200) return false;
  return DunklerStreifen(b, h * 2 / 3, h);
}

// Whether the outermost pixels of the picture all have the one light colour of a box's
// surface.
bool RandEinfarbig(const QImage& b) {
  const QRgb flaeche = b.pixel(0, 0);
  if (qGray(flaeche) < 200) return false;
  for (int x = 0; x < b.width(); ++x)
    if (b.pixel(x, 0) != flaeche || b.pixel(x, b.height() - 1) != flaeche) return false;
  for (int y = 0; y < b.height(); ++y)
    if (b.pixel(0, y) != flaeche || b.pixel(b.width() - 1, y) != flaeche) return false;
  return true;
}

// Where a menu's caption sits on the bar: "Extras", when there, pushes "Info" one place on.
int Mitte(const Hauptfenster& h, Menue menue) {
  const bool extras = h.Eintragsmitte.size() == std::size(Eintraege);
  int platz = menue;
  if (menue == MenueExtras) platz = MenueInfo;
  if (menue == MenueInfo && extras) platz = MenueInfo + 1;
  return h.Eintragsmitte[platz];
}

// The Info box, or any message, is the window titled like the main window that is not it.
std::optional<FensterLage> Infobox(XSitzung& x, const Hauptfenster& h) {
  for (const FensterLage& f : x.Fenster("3D-Turmelo"))
    if (f.Fenster != h.Lage.Fenster) return f;
  return std::nullopt;
}

}  // namespace

std::optional<Hauptfenster> FindeHauptfenster(XSitzung& x, int massstab,
                                              std::chrono::milliseconds frist, bool extras) {
  const std::size_t menues = std::size(Eintraege) - (extras ? 0 : 1);
  const auto lage = x.WarteAufFenster("3D-Turmelo", frist);
  if (!lage) return std::nullopt;
  Hauptfenster h{*lage, massstab, lage->Hoehe - ClientHoehe * massstab, {}};
  if (h.MenueHoehe <= 0) return std::nullopt;
  x.WarteAufBild(
      h.Lage,
      [&](const QImage& b) {
        h.Eintragsmitte = Beschriftungen(b, h.MenueHoehe, massstab);
        return h.Eintragsmitte.size() == menues;
      },
      frist);
  if (h.Eintragsmitte.size() != menues) return std::nullopt;
  return h;
}

bool Waehle(XSitzung& x, const Hauptfenster& h, Menue menue, int eintrag,
            std::chrono::milliseconds frist, bool* gesperrt) {
  const QPoint titel(h.Lage.Links + Mitte(h, menue), h.Lage.Oben + h.MenueHoehe / 2);
  x.Klicke(titel.x(), titel.y());
  if (gesperrt) *gesperrt = false;
  if (Eintraege[menue] == 0) return true;
  const auto liste = x.WarteAufMenue(frist);
  if (!liste) return false;
  const QImage bild = x.WarteAufBild(*liste, LetzterEintragDa, frist);
  const bool extras = h.Eintragsmitte.size() == std::size(Eintraege);
  const int anzahl = (extras ? EintraegeMitExtras : Eintraege)[menue];
  const int zeile = liste->Hoehe * (2 * eintrag + 1) / (2 * anzahl);
  const bool frei = DunklerStreifen(bild, zeile - 3, zeile + 3);
  if (gesperrt) *gesperrt = !frei;
  // A greyed entry may come alive while the menu is open (the computer has moved), so it is
  // not clicked: a click on the caption closes the menu either way.
  if (frei)
    x.Klicke(liste->Links + liste->Breite / 2, liste->Oben + zeile);
  else
    x.Klicke(titel.x(), titel.y());
  // Until the menu has closed it holds the mouse, and a click meant for elsewhere would
  // only close it. A hand is never that quick.
  return x.WarteBis([&] { return !x.Sichtbar(liste->Fenster); }, frist);
}

bool Antwortet(XSitzung& x, const Hauptfenster& h, std::chrono::milliseconds frist) {
  const QPoint eintrag(h.Lage.Links + Mitte(h, MenueSpieler), h.Lage.Oben + h.MenueHoehe / 2);
  x.Klicke(eintrag.x(), eintrag.y());
  const auto liste = x.WarteAufMenue(frist);
  if (!liste) return false;
  x.WarteAufBild(*liste, LetzterEintragDa, frist);
  x.Klicke(eintrag.x(), eintrag.y());
  return x.WarteBis([&] { return !x.Sichtbar(liste->Fenster); }, frist);
}

std::optional<FensterLage> WarteAufGezeigt(XSitzung& x, const std::string& titel,
                                           std::chrono::milliseconds frist) {
  const auto fenster = x.WarteAufFenster(titel, frist);
  if (!fenster) return std::nullopt;
  // The focus comes last, once the program has heard that its window is mapped.
  const bool fertig = x.WarteBis(
      [&] {
        return x.Sichtbar(fenster->Fenster) && x.Oberstes() == fenster->Fenster &&
               x.Fokus() == fenster->Fenster;
      },
      frist);
  if (!fertig) return std::nullopt;
  return x.Lage(fenster->Fenster);
}

std::optional<FensterLage> WarteAufInfobox(XSitzung& x, const Hauptfenster& h,
                                           std::chrono::milliseconds frist) {
  std::optional<FensterLage> box;
  x.WarteBis(
      [&] {
        box = Infobox(x, h);
        return box.has_value();
      },
      frist);
  return box;
}

std::optional<FensterLage> MeldungOderAntwort(XSitzung& x, const Hauptfenster& h,
                                              std::chrono::milliseconds frist, bool& antwortet) {
  const QPoint titel(h.Lage.Links + Mitte(h, MenueSpieler), h.Lage.Oben + h.MenueHoehe / 2);
  x.Klicke(titel.x(), titel.y());
  std::optional<FensterLage> box;
  unsigned long menue = 0;
  antwortet = x.WarteBis(
      [&] {
        if (const auto aufgeklappt = x.NeuesMenue()) menue = aufgeklappt->Fenster;
        box = Infobox(x, h);
        return menue != 0 || box;
      },
      frist);
  if (!antwortet || box) return box;
  x.WarteAufBild(x.Lage(menue), LetzterEintragDa, frist);
  x.Klicke(titel.x(), titel.y());
  antwortet = x.WarteBis([&] { return !x.Sichtbar(menue); }, frist);
  // A dialog's own event loop may have opened the menu before the program went on to its
  // message; by the second click it has.
  return Infobox(x, h);
}

bool KlickeOk(XSitzung& x, const FensterLage& box, std::chrono::milliseconds frist) {
  // The button is the lowest thing written in the box; its label is the dark text there. Until
  // the box has painted itself, its window shows what lay below it, the board say, with dark
  // spots of its own: the painted box has a margin of its light surface all round.
  QPoint ok(-1, -1);
  x.WarteAufBild(
      box,
      [&](const QImage& b) {
        if (!x.Sichtbar(box.Fenster)) return true;
        if (!RandEinfarbig(b)) return false;
        for (int y = b.height() - 1; y >= b.height() / 2 && ok.x() < 0; --y)
          for (int xx = 0; xx < b.width() && ok.x() < 0; ++xx)
            if (qGray(b.pixel(xx, y)) < 80) ok = QPoint(xx, y);
        return ok.x() >= 0;
      },
      frist);
  if (ok.x() < 0 || !x.Sichtbar(box.Fenster)) return false;
  x.Klicke(box.Links + ok.x() + 3, box.Oben + ok.y() - 3);
  return true;
}

QPoint Stabspitze(const Hauptfenster& h, int x, int y) {
  const int links = 80 * x + 40 * y - 4 * x * y + 40;
  const int oben = 180 - 48 * y;
  return {h.Lage.Links + (links + 4) * h.Massstab,
          h.Lage.Oben + h.MenueHoehe + (oben + 2) * h.Massstab};
}

QPoint FreieFlaeche(const Hauptfenster& h) {
  return {h.Lage.Links + 10 * h.Massstab, h.Lage.Oben + h.MenueHoehe + 10 * h.Massstab};
}
