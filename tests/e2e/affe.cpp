// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/e2e/affe.h"

#include <array>
#include <sstream>
#include <utility>

namespace {

// Keys that do something somewhere (turn buttons, the Info box) but cannot reach a menu:
// neither Alt nor F10 is among them, so "Beenden" stays out of reach.
constexpr std::array Tasten{"Left",   "Right", "Up", "Down", "Tab",    "space", "Return",
                            "Escape", "a",     "1",  "F1",   "Delete", "plus",  "minus"};

// The 3D view's turn buttons: left edges in the form's pixels; all are 17 wide at the top.
constexpr std::array Knoepfe{8, 40, 80, 112, 152, 184};
constexpr int AnsichtBreite = 665;
constexpr int AnsichtHoehe = 543;

constexpr std::size_t Gedaechtnis = 25;  // actions kept for the failure message

}  // namespace

Affe::Affe(XSitzung& x, const Hauptfenster& h, std::uint64_t saat, std::chrono::milliseconds frist,
           std::string ordner)
    : x_(x), h_(h), saat_(saat), frist_(frist), zufall_(saat), ordner_(std::move(ordner)) {
  x_.Verschiebe(h_.Lage, 0, 0);
  h_.Lage = x_.Lage(h_.Lage.Fenster);
  if (!ordner_.empty()) LegeBeispieleAn();
}

int Affe::Zufall(int anzahl) {
  return std::uniform_int_distribution<int>(0, anzahl - 1)(zufall_);
}

void Affe::Notiere(std::string handlung) {
  letzte_.push_back(std::to_string(handlungen_) + ": " + std::move(handlung));
  if (letzte_.size() > Gedaechtnis) letzte_.pop_front();
}

bool Affe::Scheitere(std::string was) {
  fehler_ = std::move(was);
  return false;
}

std::string Affe::Protokoll() const {
  std::ostringstream text;
  text << "seed " << saat_ << " (TURMELO_MONKEY_SEED=" << saat_ << " replays it), " << handlungen_
       << " actions; the last ones:\n";
  for (const std::string& h : letzte_) text << "  " << h << "\n";
  return text.str();
}

bool Affe::AnsichtDa() {
  return ansicht_ && x_.Sichtbar(ansicht_->Fenster);
}

bool Affe::Handle() {
  ++handlungen_;
  if (box_ && !x_.Sichtbar(box_->Fenster)) box_.reset();  // a key closed it
  if (box_) return BedieneInfobox();

  enum Bedarf { Nichts, Ansicht, Extras, Zugliste };
  struct Handlung {
    int Gewicht;
    bool (Affe::*Tun)();
    Bedarf Braucht;
  };
  static constexpr Handlung Handlungen[] = {
      {20, &Affe::KlickeStab, Nichts},         {8, &Affe::ZeigeAufStab, Nichts},
      {4, &Affe::KlickeFlaeche, Nichts},       {14, &Affe::WaehleAusMenue, Nichts},
      {3, &Affe::OeffneInfo, Nichts},          {4, &Affe::ZeigeAnsicht, Nichts},
      {10, &Affe::DreheAnsicht, Ansicht},      {6, &Affe::ZieheInAnsicht, Ansicht},
      {2, &Affe::VersteckeAnsicht, Ansicht},   {6, &Affe::DrueckeTaste, Nichts},
      {8, &Affe::WaehleExtra, Extras},         {4, &Affe::DrueckeExtrataste, Extras},
      {3, &Affe::Speichere, Extras},           {3, &Affe::Lade, Extras},
      {1, &Affe::SchliesseZugliste, Zugliste},
  };
  const bool moeglich[] = {true, AnsichtDa(), !ordner_.empty(), ZuglisteDa()};
  int summe = 0;
  for (const Handlung& h : Handlungen)
    if (moeglich[h.Braucht]) summe += h.Gewicht;
  int wahl = Zufall(summe);
  for (const Handlung& h : Handlungen) {
    if (!moeglich[h.Braucht]) continue;
    if (wahl < h.Gewicht) return (this->*h.Tun)();
    wahl -= h.Gewicht;
  }
  return true;
}

bool Affe::KlickeStab() {
  return Stab(true);
}

bool Affe::ZeigeAufStab() {
  return Stab(false);
}

bool Affe::Stab(bool klicken) {
  const int sx = Zufall(4), sy = Zufall(4);
  Notiere(std::string(klicken ? "click" : "point at") + " rod " + std::to_string(sx) +
          std::to_string(sy));
  const QPoint p = Stabspitze(h_, sx, sy);
  if (klicken)
    x_.Klicke(p.x(), p.y());
  else
    x_.Zeige(p.x(), p.y());
  return true;
}

bool Affe::KlickeFlaeche() {
  Notiere("click the bare form");
  const QPoint p = FreieFlaeche(h_);
  x_.Klicke(p.x(), p.y());
  return true;
}

bool Affe::WaehleAusMenue() {
  // New games come often, so that they fall into every moment of a game.
  const int wahl = Zufall(10);
  const Menue menue = wahl < 4 ? MenueSpiel : wahl < 7 ? MenueSpieler : MenueStaerke;
  const int eintrag = menue == MenueSpiel ? NeuesSpiel : Zufall(Eintraege[menue]);
  Notiere("menu " + std::to_string(menue) + ", entry " + std::to_string(eintrag));
  bool gesperrt = false;
  if (!Waehle(x_, h_, menue, eintrag, frist_, &gesperrt)) return Scheitere("the menu did not open");
  // These menus grey none of their entries: a grey one means the menu's picture was misread.
  if (gesperrt) return Scheitere("an entry that is never greyed out looked so, and was not chosen");
  return true;
}

bool Affe::OeffneInfo() {
  Notiere("Info");
  Waehle(x_, h_, MenueInfo, 0, frist_);
  box_ = WarteAufInfobox(x_, h_, frist_);
  if (!box_) {
    // Whether the click went astray or the program stopped answering tells the two apart.
    return Scheitere(::Antwortet(x_, h_, frist_)
                         ? "no Info box appeared, though the program still opens its menus"
                         : "no Info box appeared, and the program no longer opens its menus");
  }
  tasteInBox_ = false;
  return true;
}

bool Affe::BedieneInfobox() {
  switch (Zufall(4)) {
    case 0:
      Notiere("OK in the Info box");
      return SchliesseInfobox();
    case 1:
      // Only while no key can have closed the box yet: a close request after the box really
      // ends the program.
      if (tasteInBox_) return KlickeStab();
      Notiere("close request to the main window under the Info box");
      x_.SchliesseFenster(h_.Lage);
      return true;
    case 2:
      return KlickeStab();  // the box keeps it from the board
    default:
      tasteInBox_ = true;
      return DrueckeTaste();  // Return, Escape and space close the box if it has the focus
  }
}

bool Affe::ZeigeAnsicht() {
  Notiere("Anzeigen");
  bool gesperrt = false;
  if (!Waehle(x_, h_, MenueSpiel, Anzeigen, frist_, &gesperrt))
    return Scheitere("the menu did not open");
  if (gesperrt) return Scheitere("\"Anzeigen\", never greyed out, looked so and was not chosen");
  if (!ansicht_) {
    ansicht_ = x_.WarteAufFenster("3D - Anzeige", frist_);
    if (!ansicht_) return Scheitere("no 3D view appeared");
    x_.Verschiebe(*ansicht_, h_.Lage.Breite + 20, 0);
    ansicht_ = x_.Lage(ansicht_->Fenster);
  }
  // Once the program answers on its menu bar, it has done all that "Anzeigen" asks (it maps
  // the view before it raises it), and the next action meets a settled screen.
  if (!::Antwortet(x_, h_, frist_)) return Scheitere("the program did not answer in time");
  // A view brought back from its icon is mapped a little later still.
  if (!x_.WarteBis([&] { return AnsichtDa() && x_.Oberstes() == ansicht_->Fenster; }, frist_))
    return Scheitere(AnsichtDa() ? "\"Anzeigen\" did not bring the 3D view to the front"
                                 : "\"Anzeigen\" did not bring the 3D view back on the screen");
  return true;
}

bool Affe::DreheAnsicht() {
  const int knopf = Zufall(static_cast<int>(Knoepfe.size()));
  Notiere("turn button " + std::to_string(knopf));
  x_.Klicke(ansicht_->Links + Knoepfe[knopf] + 8, ansicht_->Oben + 8);
  return true;
}

bool Affe::ZieheInAnsicht() {
  const auto Punkt = [&] {
    return QPoint(ansicht_->Links + Zufall(AnsichtBreite),
                  ansicht_->Oben + 20 + Zufall(AnsichtHoehe - 20));
  };
  const int schritte = 2 + Zufall(5);
  Notiere("drag over the 3D view in " + std::to_string(schritte) + " steps");
  QPoint p = Punkt();
  x_.Zeige(p.x(), p.y());
  x_.Druecke();
  for (int i = 0; i < schritte; ++i) {
    p = Punkt();
    x_.Zeige(p.x(), p.y());
  }
  x_.Lasse();
  return true;
}

bool Affe::VersteckeAnsicht() {
  if (Zufall(2) == 0) {
    Notiere("close the 3D view");
    x_.SchliesseFenster(*ansicht_);
  } else {
    // The window manager has marked the view normal if "Anzeigen" brought it back from the
    // icon; the program must have heard that before it hears of the next minimising.
    if (!Antwortet()) return false;
    Notiere("minimise the 3D view");
    x_.Minimiere(*ansicht_);
  }
  if (!x_.WarteBis([&] { return !AnsichtDa(); }, frist_))
    return Scheitere("the 3D view stayed on the screen");
  // The window manager takes its time too: nobody chooses a menu within the same
  // millisecond, before the program has heard that its window is minimised.
  return Antwortet();
}

bool Affe::DrueckeTaste() {
  const char* taste = Tasten[Zufall(static_cast<int>(Tasten.size()))];
  Notiere(std::string("key ") + taste);
  x_.Tippe(taste);
  return true;
}

bool Affe::SchliesseInfobox() {
  // A key may have closed the box meanwhile; then the click falls on what lay below it.
  if (!KlickeOk(x_, *box_, frist_) && x_.Sichtbar(box_->Fenster))
    return Scheitere("the Info box shows no button");
  if (!x_.WarteBis([&] { return !x_.Sichtbar(box_->Fenster); }, frist_))
    return Scheitere("the Info box stayed after OK");
  box_.reset();
  if (!x_.Sichtbar(h_.Lage.Fenster))
    return Scheitere("the main window went away while the Info box was up");
  return true;
}

bool Affe::Antwortet() {
  if (box_) {
    Notiere("OK in the Info box, to check the program");
    if (!SchliesseInfobox()) return false;
  }
  Notiere("menu round trip");
  if (!::Antwortet(x_, h_, frist_)) return Scheitere("the program did not answer in time");
  return true;
}
