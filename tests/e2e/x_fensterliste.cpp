// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on the screen: which are up, which lies on top, and a description of them all
// for a failure message.
// clang-format off
#include "tests/e2e/x_session.h"
// clang-format on

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <QString>

namespace {

// The top-level windows from the lowest to the topmost.
std::vector<Window> Kinder(Display* dpy) {
  // XQueryTree lists children in stacking order, which Oberstes and Fenster rely on. With no
  // children the pointer stays null and the count 0, giving an empty vector.
  Window wurzel, eltern, *kinder = nullptr;
  unsigned int anzahl = 0;
  XQueryTree(dpy, DefaultRootWindow(dpy), &wurzel, &eltern, &kinder, &anzahl);
  std::vector<Window> alle(kinder, kinder + anzahl);
  if (kinder) XFree(kinder);
  return alle;
}

std::string Titel(Display* dpy, Window fenster) {
  char* name = nullptr;
  // A window without a title, or one that has just gone, yields an empty string; a null pointer
  // must not reach std::string.
  std::string titel = XFetchName(dpy, fenster, &name) && name ? name : "";
  if (name) XFree(name);
  return titel;
}

}  // namespace

std::vector<FensterLage> XSitzung::Fenster(const std::string& titel) {
  std::vector<FensterLage> gefunden;
  for (const Window f : Kinder(dpy_))
    if (Sichtbar(f) && Titel(dpy_, f) == titel) gefunden.push_back(Lage(f));
  return gefunden;
}

std::vector<Window> XSitzung::Oben(bool aufklapp) {
  std::vector<Window> gefunden;
  for (const Window f : Kinder(dpy_)) {
    XWindowAttributes a{};
    // A window that vanished after the list was taken fails this request and drops out.
    if (XGetWindowAttributes(dpy_, f, &a) && a.map_state == IsViewable &&
        static_cast<bool>(a.override_redirect) == aufklapp)
      gefunden.push_back(f);
  }
  return gefunden;
}

Window XSitzung::Oberstes() {
  Window oben = None;
  // The list ascends, so the last visible window wins; None is left when there is none.
  for (const Window f : Kinder(dpy_))
    if (Sichtbar(f)) oben = f;
  return oben;
}

std::string XSitzung::Beschreibung() {
  std::string text = "windows from the lowest up:\n";
  const Window fokus = Fokus();
  for (const Window f : Kinder(dpy_)) {
    XWindowAttributes a{};
    if (!XGetWindowAttributes(dpy_, f, &a) || a.map_state != IsViewable) continue;
    const FensterLage l = Lage(f);
    // A line reads, for example: 0x400007 "Analyse" 10,20 300x200 focus. That is the id in
    // hexadecimal, the title, the left and top position, then width and height.
    text += "  0x" + QString::number(f, 16).toStdString() + " \"" + Titel(dpy_, f) + "\" " +
            std::to_string(l.Links) + "," + std::to_string(l.Oben) + " " +
            std::to_string(l.Breite) + "x" + std::to_string(l.Hoehe) +
            (a.override_redirect ? " popup" : "") + (f == fokus ? " focus" : "") + "\n";
  }
  return text;
}
