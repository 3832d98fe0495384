// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/befehlszeile.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "turmelo_version.h"

namespace {

struct TOption {
  std::string_view Name;
  std::string_view Erklaerung;
  void (*Wirkung)(TAufruf&);
};

// The program's own options, in the order the help lists them.
constexpr TOption EigeneOptionen[] = {
    {"--extras", "mit dem Menü „Extras“ spielen", [](TAufruf& a) { a.Extras = true; }},
    {"--help", "die Hilfe zeigen und beenden", [](TAufruf& a) { a.Auftrag = TAuftrag::Hilfe; }},
    {"--version", "die Version zeigen und beenden",
     [](TAufruf& a) { a.Auftrag = TAuftrag::Version; }},
};

// Qt's own options (application, windows, X11 platform), written with one or two dashes.
constexpr std::string_view QtMitWert[] = {"platform",      "platformpluginpath",
                                          "platformtheme", "plugin",
                                          "session",       "qwindowgeometry",
                                          "geometry",      "qwindowtitle",
                                          "title",         "qwindowicon",
                                          "icon",          "style",
                                          "stylesheet",    "display",
                                          "name",          "visual",
                                          "qmljsdebugger"};
constexpr std::string_view QtOhneWert[] = {"reverse", "testability", "widgetcount", "nograb",
                                           "dograb"};

bool Enthaelt(const auto& Liste, std::string_view Name) {
  return std::find(std::begin(Liste), std::end(Liste), Name) != std::end(Liste);
}

// Every message of the program starts with its name, as the shell's own messages do.
constexpr std::string_view Vorsilbe = "turmelo3d: ";

TAufruf Fehler(std::string Text) {
  TAufruf A;
  A.Auftrag = TAuftrag::Fehler;
  A.Fehler = std::string(Vorsilbe) + Text + " (Hilfe: turmelo3d --help)";
  return A;
}

}  // namespace

TAufruf LiesAufruf(const std::vector<std::string>& Argumente) {
  TAufruf A;
  for (std::size_t i = 0; i < Argumente.size(); ++i) {
    const std::string& a = Argumente[i];
    const auto Eigene = std::find_if(std::begin(EigeneOptionen), std::end(EigeneOptionen),
                                     [&](const TOption& o) { return o.Name == a; });
    if (Eigene != std::end(EigeneOptionen)) {
      Eigene->Wirkung(A);
      if (A.Auftrag != TAuftrag::Spielen) return A;
      continue;
    }
    if (a.size() < 2 || a[0] != '-') return Fehler("unerwartetes Argument „" + a + "“");
    std::string_view Name(a);
    Name.remove_prefix(a[1] == '-' ? 2 : 1);
    const bool WertDabei = Name.find('=') != std::string_view::npos;
    Name = Name.substr(0, Name.find('='));
    if (!WertDabei && Enthaelt(QtOhneWert, Name)) continue;
    if (!Enthaelt(QtMitWert, Name)) return Fehler("unbekannte Option „" + a + "“");
    if (!WertDabei && ++i == Argumente.size())
      return Fehler("die Option „" + a + "“ braucht einen Wert");
    const std::string Wert = WertDabei ? a.substr(a.find('=') + 1) : Argumente[i];
    if (Name == "platform") A.Plattform = Wert;
    if (Name == "display") A.Anzeige = Wert;
    if (Name == "platform" || Name == "display") A.AnzeigeGenannt = true;
  }
  return A;
}

std::string Hilfetext() {
  std::string Text =
      "Aufruf: turmelo3d [OPTION]…\n"
      "Vier in einer Reihe in drei Dimensionen: öffnet das Spielfenster „3D-Turmelo“.\n"
      "\n"
      "Optionen:\n";
  for (const TOption& o : EigeneOptionen) {
    std::string Zeile = "  " + std::string(o.Name);
    Zeile.resize(14, ' ');
    Text += Zeile + std::string(o.Erklaerung) + "\n";
  }
  Text +=
      "\n"
      "Dazu versteht das Programm die Optionen von Qt, etwa -platform NAME, -display ANZEIGE,\n"
      "-style STIL und -reverse.\n"
      "\n"
      "Rückgabewerte:\n"
      "  " +
      std::to_string(StatusErfolg) +
      "  das Fenster wurde geschlossen\n"
      "  " +
      std::to_string(StatusOhneAnzeige) +
      "  keine grafische Anzeige erreichbar\n"
      "  " +
      std::to_string(StatusAufruffehler) + "  ein Fehler in der Befehlszeile\n";
  return Text;
}

std::string KeineAnzeigeMeldung(const TAufruf& Aufruf) {
  std::vector<std::string> Versucht;
  const auto Umgebung = [&](const char* Name) {
    const char* Wert = std::getenv(Name);
    if (Wert && *Wert) Versucht.push_back(std::string(Name) + "=" + Wert);
  };
  if (!Aufruf.Plattform.empty())
    Versucht.push_back("-platform " + Aufruf.Plattform);
  else
    Umgebung("QT_QPA_PLATFORM");
  if (!Aufruf.Anzeige.empty()) {
    Versucht.push_back("-display " + Aufruf.Anzeige);
  } else {
    Umgebung("DISPLAY");
    Umgebung("WAYLAND_DISPLAY");
  }
  std::string Text(Vorsilbe);
  if (Versucht.empty())
    return Text + "keine grafische Anzeige angegeben (DISPLAY oder WAYLAND_DISPLAY setzen)\n";
  Text += "keine grafische Anzeige erreichbar unter ";
  for (std::size_t i = 0; i < Versucht.size(); ++i) Text += (i ? ", " : "") + Versucht[i];
  return Text + "\n";
}

std::string Versionstext() {
  return "3D-Turmelo " TURMELO_VERSION "\n";
}
