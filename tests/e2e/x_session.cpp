// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/e2e/x_session.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace {
// Windows of the program come and go while we look at them (popups, say); a request on
// one that has just gone is no failure of the program.
int Uebergehen(Display*, XErrorEvent*) {
  // Xlib's default handler would end the whole test process. With this one the failed call just
  // returns its failure value to the caller.
  return 0;
}
}  // namespace

XSitzung::XSitzung() {
  int rohr[2];
  if (pipe(rohr) != 0) throw std::runtime_error("pipe");
  server_ = fork();
  if (server_ == 0) {
    close(rohr[0]);
    const std::string fd = std::to_string(rohr[1]);
    // -displayfd lets the server choose a free display number itself. If it cannot be started, the
    // child's exit closes the pipe, the number stays empty and the constructor throws.
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
           "tcp", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(rohr[1]);
  // Xvfb writes its display number into the pipe once it accepts connections.
  std::string nummer;
  char c;
  while (read(rohr[0], &c, 1) == 1 && c != '\n') nummer += c;
  close(rohr[0]);
  if (nummer.empty()) throw std::runtime_error("Xvfb did not start");
  anzeige_ = ":" + nummer;
  XSetErrorHandler(Uebergehen);
  dpy_ = XOpenDisplay(anzeige_.c_str());
  if (!dpy_) throw std::runtime_error("cannot connect to " + anzeige_);
  int fehlerBasis = 0;
  if (!XDamageQueryExtension(dpy_, &damageEreignis_, &fehlerBasis))
    throw std::runtime_error("the X server has no DAMAGE extension");
  // Extension events are numbered from a base the server assigns; the sum is the value to compare
  // with an event's type.
  damageEreignis_ += XDamageNotify;
  // Reports the making and mapping of top-level windows, on which the bookkeeping in
  // WarteAufEreignis depends.
  XSelectInput(dpy_, DefaultRootWindow(dpy_), SubstructureNotifyMask);
  XSync(dpy_, False);
}

XSitzung::~XSitzung() {
  // Closed while the server still runs: Xlib ends the process when its connection breaks.
  if (dpy_) XCloseDisplay(dpy_);
  if (server_ > 0) {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }
}

bool XSitzung::WarteAufEreignis(const std::function<bool(const XEvent&)>& gesucht,
                                std::chrono::steady_clock::time_point bis) {
  for (;;) {
    XFlush(dpy_);
    // Events may already sit in Xlib's own queue, where poll would not see them, so the queue is
    // asked first. The deadline counts only when it is empty.
    while (!XPending(dpy_)) {
      const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(
          bis - std::chrono::steady_clock::now());
      if (rest.count() <= 0) return false;
      pollfd p{ConnectionNumber(dpy_), POLLIN, 0};
      poll(&p, 1, static_cast<int>(rest.count()));
    }
    XEvent e;
    XNextEvent(dpy_, &e);
    // Damage is reported only when its region turns from empty to non-empty. Without emptying it
    // here, a window's second change would go unnoticed.
    if (e.type == damageEreignis_)
      XDamageSubtract(dpy_, reinterpret_cast<XDamageNotifyEvent*>(&e)->damage, None, None);
    // Other clients hear nothing of a window's focus or title unless they ask for it, and a
    // wait for the focus would then sleep to its deadline: asked for each top-level window
    // as it is made, before anything can be waited for on it.
    if (e.type == CreateNotify && e.xcreatewindow.parent == DefaultRootWindow(dpy_))
      XSelectInput(dpy_, e.xcreatewindow.window, FocusChangeMask | PropertyChangeMask);
    if (e.type == MapNotify && std::erase(ikonisch_, e.xmap.window) > 0)
      SetzeZustand(e.xmap.window, NormalState);
    // Popup menus are the windows that bypass a window manager.
    if (e.type == MapNotify && e.xmap.event == DefaultRootWindow(dpy_) && e.xmap.override_redirect)
      aufgeklappt_ = e.xmap.window;
    // Tested last, so that the bookkeeping above also happens for events the caller does not want.
    if (gesucht(e)) return true;
  }
}

bool XSitzung::WarteAufEreignis(std::chrono::steady_clock::time_point bis) {
  return WarteAufEreignis([](const XEvent&) { return true; }, bis);
}

bool XSitzung::WarteBis(const std::function<bool()>& fertig, std::chrono::milliseconds frist) {
  const auto bis = std::chrono::steady_clock::now() + frist;
  // Checked before sleeping, since the condition may already hold, and once more when time is up,
  // since it may have come true without an event.
  while (!fertig())
    if (!WarteAufEreignis(bis)) return fertig();
  return true;
}

void XSitzung::VergissAltes() {
  // The round trip brings in everything reported so far. The events are then read one by one
  // instead of being discarded, so damage, new windows and iconified ones are still attended to.
  XSync(dpy_, False);
  while (XPending(dpy_)) WarteAufEreignis(std::chrono::steady_clock::now());
}

int XSitzung::Bildschirmbreite() const {
  return DisplayWidth(dpy_, DefaultScreen(dpy_));
}

int XSitzung::Bildschirmhoehe() const {
  return DisplayHeight(dpy_, DefaultScreen(dpy_));
}

FensterLage XSitzung::Lage(Window fenster) {
  XWindowAttributes a{};
  XGetWindowAttributes(dpy_, fenster, &a);
  FensterLage lage{fenster, 0, 0, a.width, a.height};
  Window kind;
  // The attributes give a position relative to the parent; translating the window's own corner 0,0
  // to the root gives the absolute one.
  XTranslateCoordinates(dpy_, fenster, DefaultRootWindow(dpy_), 0, 0, &lage.Links, &lage.Oben,
                        &kind);
  return lage;
}

std::optional<FensterLage> XSitzung::WarteAufFenster(const std::string& titel,
                                                     std::chrono::milliseconds frist) {
  std::optional<FensterLage> gefunden;
  WarteBis(
      [&] {
        const auto alle = Fenster(titel);
        // With several windows of the same title this is the lowest in the stacking order.
        if (!alle.empty()) gefunden = alle.front();
        return gefunden.has_value();
      },
      frist);
  return gefunden;
}

std::optional<FensterLage> XSitzung::WarteAufMenue(std::chrono::milliseconds frist) {
  WarteBis([&] { return aufgeklappt_ != None; }, frist);
  return NeuesMenue();
}

std::optional<FensterLage> XSitzung::NeuesMenue() {
  if (aufgeklappt_ == None) return std::nullopt;
  return Lage(aufgeklappt_);
}

bool XSitzung::Sichtbar(Window fenster) {
  XWindowAttributes a{};
  return XGetWindowAttributes(dpy_, fenster, &a) && a.map_state == IsViewable;
}

Window XSitzung::Fokus() {
  Window fenster = None;
  int art = 0;
  XGetInputFocus(dpy_, &fenster, &art);
  return fenster;
}

void XSitzung::BeobachteAenderungen(Window fenster) {
  // The sync puts the watch in force before WarteAufBild takes its first picture, so a change
  // after that picture wakes it.
  XDamageCreate(dpy_, fenster, XDamageReportNonEmpty);
  XSync(dpy_, False);
}

QImage XSitzung::Bild(const FensterLage& lage) {
  XImage* x = XGetImage(dpy_, lage.Fenster, 0, 0, lage.Breite, lage.Hoehe, AllPlanes, ZPixmap);
  QImage bild(lage.Breite, lage.Hoehe, QImage::Format_RGB32);
  // No picture can be had of a window that has gone or is unmapped. A black one of the expected
  // size lets the caller's test read its pixels and fail normally.
  if (!x) {
    bild.fill(Qt::black);
    return bild;
  }
  for (int y = 0; y < lage.Hoehe; ++y)
    for (int xx = 0; xx < lage.Breite; ++xx) {
      const unsigned long p = XGetPixel(x, xx, y);
      // The screen has 24-bit colour with red in the highest byte: 0x96beff becomes 150, 190, 255.
      bild.setPixel(xx, y, qRgb((p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff));
    }
  XDestroyImage(x);
  return bild;
}

QImage XSitzung::Bildschirm() {
  return Bild(Lage(DefaultRootWindow(dpy_)));
}
