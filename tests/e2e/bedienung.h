// SPDX-License-Identifier: GPL-3.0-or-later
// The real program's main window as a user works it: the menus of its bar and the rods of
// its board, found on the screen and clicked.
#pragma once

#include <QPoint>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/x_session.h"

// How long the program may take for anything it owes a user: a window, a box, a menu, a
// picture. Every wait ends as soon as the state is there, so a generous limit costs nothing
// when all goes well, and a machine busy with other work still gets there.
inline constexpr std::chrono::seconds Geduld{60};

// The menus of the bar and how many entries each opens ("Info" opens none: it is chosen on
// the bar itself). Started with --extras, the bar holds "Extras" between "Spielstärke" and
// "Info".
enum Menue { MenueSpiel, MenueSpieler, MenueStaerke, MenueInfo, MenueExtras };
inline constexpr int Eintraege[] = {3, 4, 4, 0, 5};
// With --extras, "Spielstärke" also holds "Meister" and "Extras" ends with "Analyse"; the
// entries above are the first ones of each, those the monkey chooses from.
inline constexpr int EintraegeMitExtras[] = {3, 4, 5, 0, 6};
// The entries of "Spiel", "Spieler" and "Extras".
enum SpielEintrag { NeuesSpiel, Beenden, Anzeigen };
enum SpielerEintrag { MenschMensch, MenschComputer, ComputerMensch, ComputerComputer };
enum ExtrasEintrag { Zuruecknehmen, Tipp, Zugliste, Speichern, Laden };

// The main window's client area is 405 x 296 pixels of the form below its menu bar.
constexpr int ClientBreite = 405;
constexpr int ClientHoehe = 296;

struct Hauptfenster {
  FensterLage Lage;
  int Massstab = 1;                // screen pixels per pixel of the form
  int MenueHoehe = 0;              // screen pixels of the menu bar above the board
  std::vector<int> Eintragsmitte;  // where each menu sits on the bar, from the window's left
};

// Waits for the window "3D-Turmelo" and for its menu bar to show its four menus, or five
// with the extras.
std::optional<Hauptfenster> FindeHauptfenster(XSitzung& x, int massstab,
                                              std::chrono::milliseconds frist, bool extras = false);

// Chooses an entry (counted from 0) of a menu as a click does, once the menu shows; "Info"
// is clicked on the bar. An entry shown greyed out takes no click, so then the menu is closed
// again on its caption, as a user would, and `gesperrt` says so. False if the menu did not open or
// close in time.
bool Waehle(XSitzung& x, const Hauptfenster& h, Menue menue, int eintrag,
            std::chrono::milliseconds frist, bool* gesperrt = nullptr);

// Whether the program answers: a click on the menu "Spieler" opens it and a second click
// closes it again, each within the time.
bool Antwortet(XSitzung& x, const Hauptfenster& h, std::chrono::milliseconds frist);

// Waits until the program has shown the window with this title, raised it and given it the
// focus. The program maps a window before it raises it, so a window that is merely on the
// screen may still jump over one the test raises next. Only where no other window of the
// program may ask for the focus at the same time (a box just closed, say).
std::optional<FensterLage> WarteAufGezeigt(XSitzung& x, const std::string& titel,
                                           std::chrono::milliseconds frist);
inline std::optional<FensterLage> WarteAufAnsicht(XSitzung& x, std::chrono::milliseconds frist) {
  return WarteAufGezeigt(x, "3D - Anzeige", frist);
}

// The Info box is the window titled like the main window that is not the main window.
std::optional<FensterLage> WarteAufInfobox(XSitzung& x, const Hauptfenster& h,
                                           std::chrono::milliseconds frist);
// After an action that may end in a message: a click on the caption "Spieler" either opens
// the menu, which is closed again, or is held back by a box of the program; the box is
// returned if one is up then. `antwortet` is false if neither came in time.
std::optional<FensterLage> MeldungOderAntwort(XSitzung& x, const Hauptfenster& h,
                                              std::chrono::milliseconds frist, bool& antwortet);
// Clicks the box's OK button once the box shows it; false if it does not in time or the box
// has gone.
bool KlickeOk(XSitzung& x, const FensterLage& box, std::chrono::milliseconds frist);

// Screen pixels of the board: the top of the rod of column (x, y), which no ball covers, and
// a spot of the bare form between the rods.
QPoint Stabspitze(const Hauptfenster& h, int x, int y);
QPoint FreieFlaeche(const Hauptfenster& h);
