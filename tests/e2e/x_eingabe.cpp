// SPDX-License-Identifier: GPL-3.0-or-later
// Input as from the mouse and the keyboard, and the requests a window manager sends.
// X11's macros (Status, None, ...) break Qt's headers, which our own header pulls in, so ours
// comes first.
// clang-format off
#include "tests/e2e/x_session.h"
// clang-format on

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <stdexcept>
#include <vector>

namespace {

XEvent Protokollnachricht(Display* dpy, Window fenster, const char* protokoll) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = fenster;
  e.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, protokoll, False));
  e.xclient.data.l[1] = CurrentTime;
  return e;
}

}  // namespace

void XSitzung::Klicke(int x, int y) {
  // What happened before the click must not pass for its answer (an earlier window's
  // MapNotify, say).
  VergissAltes();
  aufgeklappt_ = None;
  Zeige(x, y);
  Druecke();
  Lasse();
}

void XSitzung::Zeige(int x, int y) {
  XTestFakeMotionEvent(dpy_, -1, x, y, CurrentTime);
  XFlush(dpy_);
}

void XSitzung::Druecke() {
  XTestFakeButtonEvent(dpy_, 1, True, CurrentTime);
  XFlush(dpy_);
}

void XSitzung::Lasse() {
  XTestFakeButtonEvent(dpy_, 1, False, CurrentTime);
  XFlush(dpy_);
}

void XSitzung::Tippe(const std::string& tasten) {
  std::vector<KeyCode> codes;
  for (std::size_t anfang = 0; anfang <= tasten.size();) {
    std::size_t ende = tasten.find('+', anfang);
    if (ende == std::string::npos) ende = tasten.size();
    const std::string taste = tasten.substr(anfang, ende - anfang);
    const KeyCode code = XKeysymToKeycode(dpy_, XStringToKeysym(taste.c_str()));
    if (code == 0) throw std::runtime_error("no key for " + taste);
    codes.push_back(code);
    anfang = ende + 1;
  }
  for (const KeyCode code : codes) XTestFakeKeyEvent(dpy_, code, True, CurrentTime);
  for (auto code = codes.rbegin(); code != codes.rend(); ++code)
    XTestFakeKeyEvent(dpy_, *code, False, CurrentTime);
  XFlush(dpy_);
}

void XSitzung::Schreibe(const std::string& text) {
  const KeyCode umschalt = XKeysymToKeycode(dpy_, XK_Shift_L);
  for (const char zeichen : text) {
    // The keysyms of printable ASCII are the characters' own codes.
    const auto symbol = static_cast<KeySym>(static_cast<unsigned char>(zeichen));
    const KeyCode code = XKeysymToKeycode(dpy_, symbol);
    if (code == 0) throw std::runtime_error(std::string("no key for ") + zeichen);
    const bool gross = XkbKeycodeToKeysym(dpy_, code, 0, 0) != symbol;
    if (gross) XTestFakeKeyEvent(dpy_, umschalt, True, CurrentTime);
    XTestFakeKeyEvent(dpy_, code, True, CurrentTime);
    XTestFakeKeyEvent(dpy_, code, False, CurrentTime);
    if (gross) XTestFakeKeyEvent(dpy_, umschalt, False, CurrentTime);
  }
  XFlush(dpy_);
}

void XSitzung::SchliesseFenster(const FensterLage& lage) {
  XEvent e = Protokollnachricht(dpy_, lage.Fenster, "WM_DELETE_WINDOW");
  XSendEvent(dpy_, lage.Fenster, False, NoEventMask, &e);
  XFlush(dpy_);
}

void XSitzung::SetzeZustand(Window fenster, long zustand) {
  const Atom name = XInternAtom(dpy_, "WM_STATE", False);
  const long wert[2] = {zustand, None};
  XChangeProperty(dpy_, fenster, name, name, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(wert), 2);
}

void XSitzung::Minimiere(const FensterLage& lage) {
  // As the ICCCM has it: the manager marks the window iconic and takes it off the screen.
  SetzeZustand(lage.Fenster, IconicState);
  XUnmapWindow(dpy_, lage.Fenster);
  ikonisch_.push_back(lage.Fenster);
  XFlush(dpy_);
}

void XSitzung::Verschiebe(const FensterLage& lage, int links, int oben) {
  XMoveWindow(dpy_, lage.Fenster, links, oben);
  XSync(dpy_, False);
}

void XSitzung::Hebe(const FensterLage& lage) {
  XRaiseWindow(dpy_, lage.Fenster);
  XSync(dpy_, False);
}

bool XSitzung::Fokussiere(const FensterLage& lage, std::chrono::milliseconds frist) {
  XSetInputFocus(dpy_, lage.Fenster, RevertToParent, CurrentTime);
  return WarteBis([&] { return Fokus() == lage.Fenster; }, frist);
}

void XSitzung::Verdecke(const FensterLage& lage) {
  XSetWindowAttributes a{};
  a.override_redirect = False;
  const Window decke =
      XCreateWindow(dpy_, DefaultRootWindow(dpy_), lage.Links, lage.Oben, lage.Breite, lage.Hoehe,
                    0, CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect, &a);
  XMapRaised(dpy_, decke);
  XSync(dpy_, False);
}
