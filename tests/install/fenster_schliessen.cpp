// SPDX-License-Identifier: GPL-3.0-or-later
// Waits on an X display for a shown top-level window with the given title and asks it to
// close, as a window manager's close button does (WM_DELETE_WINDOW).
// usage: fenster-schliessen DISPLAY TITLE SECONDS; status 0 once the request is sent.
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// A window may vanish between listing and looking at it; that is no failure.
int Uebergehen(Display*, XErrorEvent*) {
  return 0;
}

Window GezeigtesFenster(Display* d, const char* Titel) {
  Window Wurzel = 0, Eltern = 0, *Kinder = nullptr;
  unsigned int Anzahl = 0;
  Window Treffer = None;
  if (!XQueryTree(d, DefaultRootWindow(d), &Wurzel, &Eltern, &Kinder, &Anzahl)) return None;
  for (unsigned int i = 0; i < Anzahl && Treffer == None; ++i) {
    XWindowAttributes Art{};
    char* Name = nullptr;
    if (!XGetWindowAttributes(d, Kinder[i], &Art) || Art.map_state != IsViewable) continue;
    if (XFetchName(d, Kinder[i], &Name) && Name) {
      if (std::strcmp(Name, Titel) == 0) Treffer = Kinder[i];
      XFree(Name);
    }
  }
  if (Kinder) XFree(Kinder);
  return Treffer;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: fenster-schliessen DISPLAY TITLE SECONDS\n", stderr);
    return 2;
  }
  const char* Titel = argv[2];
  Display* d = XOpenDisplay(argv[1]);
  if (!d) {
    std::fprintf(stderr, "fenster-schliessen: cannot open display %s\n", argv[1]);
    return 1;
  }
  XSetErrorHandler(Uebergehen);
  // Listen before looking, so that a window mapped in between still wakes us.
  XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
  const auto Frist = std::chrono::steady_clock::now() + std::chrono::seconds(std::stoi(argv[3]));
  Window Fenster = GezeigtesFenster(d, Titel);
  while (Fenster == None) {
    const auto Rest = std::chrono::duration_cast<std::chrono::milliseconds>(
        Frist - std::chrono::steady_clock::now());
    if (Rest.count() <= 0) {
      std::fprintf(stderr, "fenster-schliessen: no window \"%s\" appeared\n", Titel);
      return 1;
    }
    XFlush(d);
    if (!XPending(d)) {
      pollfd Verbindung{ConnectionNumber(d), POLLIN, 0};
      poll(&Verbindung, 1, static_cast<int>(Rest.count()));
    }
    while (XPending(d)) {
      XEvent Ereignis;
      XNextEvent(d, &Ereignis);
    }
    Fenster = GezeigtesFenster(d, Titel);
  }
  XEvent Bitte{};
  Bitte.xclient.type = ClientMessage;
  Bitte.xclient.window = Fenster;
  Bitte.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  Bitte.xclient.format = 32;
  Bitte.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  Bitte.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, Fenster, False, NoEventMask, &Bitte);
  XCloseDisplay(d);
  return 0;
}
