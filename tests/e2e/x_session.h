// SPDX-License-Identifier: GPL-3.0-or-later
// A private X server (Xvfb) and a client connection to it, for driving the real program
// from outside: find its windows, look at their pixels, give it mouse and keyboard input,
// and do to its windows what a window manager does.
#pragma once

#include <sys/types.h>

#include <QImage>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// X11 stays out of this header: its macros clash with Qt's names.
struct _XDisplay;
union _XEvent;

struct FensterLage {
  unsigned long Fenster = 0;  // the X window
  int Links = 0;              // absolute screen position of the window's top-left pixel
  int Oben = 0;
  int Breite = 0;
  int Hoehe = 0;
};

class XSitzung {
 public:
  XSitzung();  // starts Xvfb on a free display and connects to it
  ~XSitzung();
  XSitzung(const XSitzung&) = delete;
  XSitzung& operator=(const XSitzung&) = delete;

  const std::string& Anzeige() const { return anzeige_; }
  int Bildschirmbreite() const;
  int Bildschirmhoehe() const;

  // Waits for a mapped top-level window with this exact title.
  std::optional<FensterLage> WarteAufFenster(const std::string& titel,
                                             std::chrono::milliseconds frist);
  // The mapped top-level windows with this title, the lowest in the stacking order first.
  std::vector<FensterLage> Fenster(const std::string& titel);
  // Waits for the next popup window (a menu) mapped since the last click.
  std::optional<FensterLage> WarteAufMenue(std::chrono::milliseconds frist);
  // The popup mapped since the last click, if one was.
  std::optional<FensterLage> NeuesMenue();
  // Grabs the window's picture until `fertig` accepts it, waking up on every change
  // the server reports for the window; returns the last picture.
  template <class Pruefung>
  QImage WarteAufBild(const FensterLage& lage, Pruefung fertig, std::chrono::milliseconds frist);
  QImage Bild(const FensterLage& lage);
  QImage Bildschirm();  // the whole screen
  // The mapped top-level windows from the lowest to the topmost, with their titles and
  // places, and which has the focus: for a failure message.
  std::string Beschreibung();
  FensterLage Lage(unsigned long fenster);

  bool Sichtbar(unsigned long fenster);  // mapped, with all its ancestors
  unsigned long Fokus();                 // the window that has the keyboard focus
  unsigned long Oberstes();              // the topmost mapped top-level window
  // The mapped top-level windows, the lowest first: the popups (menus, completions), which
  // bypass a window manager, or the others.
  std::vector<unsigned long> Oben(bool aufklapp);
  // Waits until `fertig` holds, looking again whenever the server reports something.
  bool WarteBis(const std::function<bool()>& fertig, std::chrono::milliseconds frist);

  // Input through the XTEST extension, as from the mouse and the keyboard.
  void Klicke(int x, int y);  // absolute screen pixel, left button
  void Zeige(int x, int y);   // moves the pointer there
  void Druecke();             // left button down where the pointer is
  void Lasse();               // and up again
  // Presses and releases the keys of these keysym names, joined by "+" ("Control_L+s"): held
  // down in order, let go in reverse.
  void Tippe(const std::string& tasten);
  // Types the text (printable ASCII) key by key, with Shift where a character needs it.
  void Schreibe(const std::string& text);

  // What a window manager does.
  void SchliesseFenster(const FensterLage& lage);  // the close button
  // Iconifies the window; once the program maps it again it is marked normal again, as a
  // window manager does.
  void Minimiere(const FensterLage& lage);
  void Verschiebe(const FensterLage& lage, int links, int oben);
  void Hebe(const FensterLage& lage);  // puts the window on top of the others
  // Gives the window the keyboard focus, as a manager does when the window is clicked, and
  // waits until it has it.
  bool Fokussiere(const FensterLage& lage, std::chrono::milliseconds frist);
  // Covers the window with a window of another program.
  void Verdecke(const FensterLage& lage);

 private:
  bool WarteAufEreignis(std::chrono::steady_clock::time_point bis);
  // Reads events until one passes `gesucht`; false when the time is up first.
  bool WarteAufEreignis(const std::function<bool(const _XEvent&)>& gesucht,
                        std::chrono::steady_clock::time_point bis);
  void BeobachteAenderungen(unsigned long fenster);
  void VergissAltes();  // drops what the server reported before now
  void SetzeZustand(unsigned long fenster, long zustand);  // the ICCCM's WM_STATE

  pid_t server_ = -1;
  std::string anzeige_;
  _XDisplay* dpy_ = nullptr;
  int damageEreignis_ = 0;
  std::vector<unsigned long> ikonisch_;  // windows iconified and not yet mapped again
  unsigned long aufgeklappt_ = 0;        // the popup mapped since the last click
};

template <class Pruefung>
QImage XSitzung::WarteAufBild(const FensterLage& lage, Pruefung fertig,
                              std::chrono::milliseconds frist) {
  BeobachteAenderungen(lage.Fenster);
  const auto bis = std::chrono::steady_clock::now() + frist;
  QImage bild = Bild(lage);
  while (!fertig(bild) && WarteAufEreignis(bis)) bild = Bild(lage);
  return bild;
}
