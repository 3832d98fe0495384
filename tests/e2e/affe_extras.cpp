// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey's actions on the extras: take-back and hint by menu and key, the list of moves,
// and games saved and loaded through the program's file dialogs.
#include <array>
#include <fstream>

#include "tests/e2e/affe.h"
#include "tests/e2e/dateidialog.h"

namespace {

constexpr const char* Zuglistentitel = "Zugliste";

// Games the monkey saves, under names it reuses so that the dialog asks before it replaces
// one; loading one that was not saved yet meets the dialog's warning.
constexpr std::array Spielstaende{"partie-0.turmelo", "partie-1.turmelo", "partie-2.turmelo"};

// Files laid out beforehand: a game, and two that are none, which the program refuses with a
// message.
struct Beispiel {
  const char* Name;
  const char* Inhalt;
  bool Meldung;  // the program refuses it with a message
};
constexpr std::array Beispiele{
    Beispiel{"eroeffnung.turmelo", "3D-Turmelo-Partie 1\n1 1\n2 2\n1 1\n", false},
    Beispiel{"kaputt.turmelo", "keine Partie\n", true},
    Beispiel{"voll.turmelo", "3D-Turmelo-Partie 1\n0 0\n0 0\n0 0\n0 0\n0 0\n", true},
};

}  // namespace

void Affe::LegeBeispieleAn() {
  for (const Beispiel& b : Beispiele) std::ofstream(ordner_ + "/" + b.Name) << b.Inhalt;
}

bool Affe::Aufwaermen() {
  Notiere("warming up: two humans, a new game and a hint");
  bool gesperrt = false;
  if (!Waehle(x_, h_, MenueSpieler, MenschMensch, frist_) ||
      !Waehle(x_, h_, MenueSpiel, NeuesSpiel, frist_) ||
      !Waehle(x_, h_, MenueExtras, Tipp, frist_, &gesperrt))
    return Scheitere("the menu did not open");
  if (gesperrt) return Scheitere("no hint at the start of a game of two humans");
  // The hint is thought out inside the click; the program answers once it is given.
  return Antwortet();
}

bool Affe::ZuglisteDa() {
  return zugliste_ && x_.Sichtbar(zugliste_->Fenster);
}

bool Affe::WaehleExtra() {
  const int eintrag = Zufall(3);  // take-back, hint or the list of moves; the files come apart
  Notiere("menu Extras, entry " + std::to_string(eintrag));
  if (eintrag == Zugliste) return ZeigeZugliste();
  bool gesperrt = false;
  if (!Waehle(x_, h_, MenueExtras, eintrag, frist_, &gesperrt))
    return Scheitere("the menu did not open");
  if (gesperrt) Notiere("greyed out");
  return true;
}

bool Affe::ZeigeZugliste() {
  if (!Waehle(x_, h_, MenueExtras, Zugliste, frist_)) return Scheitere("the menu did not open");
  if (!zugliste_) {
    zugliste_ = x_.WarteAufFenster(Zuglistentitel, frist_);
    if (!zugliste_) return Scheitere("no list of moves appeared");
    // Below the main window, where it covers none of the others.
    x_.Verschiebe(*zugliste_, 0, h_.Lage.Hoehe + 40);
    zugliste_ = x_.Lage(zugliste_->Fenster);
  }
  // The program answers on its menu bar once it has shown and raised the list.
  if (!::Antwortet(x_, h_, frist_)) return Scheitere("the program did not answer in time");
  if (!x_.WarteBis([&] { return ZuglisteDa() && x_.Oberstes() == zugliste_->Fenster; }, frist_))
    return Scheitere("the list of moves did not come to the front");
  return true;
}

bool Affe::SchliesseZugliste() {
  Notiere("close the list of moves");
  x_.SchliesseFenster(*zugliste_);
  if (!x_.WarteBis([&] { return !ZuglisteDa(); }, frist_))
    return Scheitere("the list of moves stayed on the screen");
  return true;
}

bool Affe::DrueckeExtrataste() {
  const char* taste = Zufall(2) == 0 ? "Control_L+z" : "h";
  Notiere(std::string("key ") + taste + " in the main window");
  // The keys of the menu work where the main window has the focus, which a window manager
  // gives it on a click. A click the program has not yet taken (on the 3D view, say) would
  // take the focus back after the keys, so the program catches up first.
  if (!Antwortet()) return false;
  if (!x_.Fokussiere(h_.Lage, frist_)) return Scheitere("the main window took no focus");
  x_.Tippe(taste);
  return true;
}

bool Affe::Speichere() {
  return Dateidialog(true);
}

bool Affe::Lade() {
  return Dateidialog(false);
}

bool Affe::Dateidialog(bool speichern) {
  const char* titel = speichern ? "Partie speichern" : "Partie laden";
  Dateiauftrag auftrag;
  const int schluss = Zufall(8);
  auftrag.Schluss = schluss == 0   ? Dialogschluss::Escape
                    : schluss == 1 ? Dialogschluss::Schliessknopf
                                   : Dialogschluss::Eingabe;
  const int datei =
      Zufall(static_cast<int>(Spielstaende.size() + (speichern ? 0 : Beispiele.size())));
  const Beispiel* beispiel = datei < static_cast<int>(Spielstaende.size())
                                 ? nullptr
                                 : &Beispiele[datei - Spielstaende.size()];
  auftrag.Datei = ordner_ + "/" + (beispiel ? beispiel->Name : Spielstaende[datei]);
  auftrag.Ersetzen = Zufall(3) != 0;
  const bool perTaste = Zufall(2) == 0;
  Notiere(std::string(titel) + (perTaste ? " by key" : " by menu") + ", then " +
          (auftrag.Schluss == Dialogschluss::Escape ? "Escape"
           : auftrag.Schluss == Dialogschluss::Schliessknopf
               ? "the close button"
               : auftrag.Datei + (auftrag.Ersetzen ? ", replacing it" : ", not replacing it")));
  if (perTaste) {
    if (!Antwortet()) return false;  // as for the other keys
    if (!x_.Fokussiere(h_.Lage, frist_)) return Scheitere("the main window took no focus");
    x_.Tippe(speichern ? "Control_L+s" : "Control_L+o");
  } else if (!Waehle(x_, h_, MenueExtras, speichern ? Speichern : Laden, frist_)) {
    return Scheitere("the menu did not open");
  }
  const auto dialog = x_.WarteAufFenster(titel, frist_);
  if (!dialog) return Scheitere(std::string("no dialog \"") + titel + "\" appeared");
  std::string fehler;
  if (!BedieneDateidialog(x_, *dialog, auftrag, frist_, fehler)) return Scheitere(fehler);
  // A file that is no game ends in a message; its box is then worked like the Info box.
  if (auftrag.Schluss == Dialogschluss::Eingabe && beispiel && beispiel->Meldung) {
    box_ = WarteAufInfobox(x_, h_, frist_);
    if (!box_) return Scheitere("no message said that the file holds no game");
  } else {
    // Any other message would be news; the monkey meets it all the same.
    bool antwortet = false;
    box_ = MeldungOderAntwort(x_, h_, frist_, antwortet);
    if (!antwortet) return Scheitere("the program did not answer after the dialog");
  }
  if (box_) {
    Notiere("a message is up");
    tasteInBox_ = false;
  }
  return true;
}
