// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of turmelo3d: its own options, read before any window exists, and the
// options of Qt, which are stepped over here and taken out by Qt itself.
#pragma once

#include <string>
#include <vector>

enum class TAuftrag { Spielen, Hilfe, Version, Fehler };

struct TAufruf {
  TAuftrag Auftrag = TAuftrag::Spielen;
  bool AnzeigeGenannt = false;  // -platform or -display says where the windows go
  std::string Plattform;        // the value of -platform, if given
  std::string Anzeige;          // the value of -display, if given
  bool Extras = false;          // the menu "Extras" besides the designed game
  std::string Fehler;           // one line, for TAuftrag::Fehler
};

// Exit statuses, named once for the program and its help.
inline constexpr int StatusErfolg = 0;
inline constexpr int StatusOhneAnzeige = 1;
inline constexpr int StatusAufruffehler = 2;

// The arguments after the program name.
TAufruf LiesAufruf(const std::vector<std::string>& Argumente);

std::string Hilfetext();
// The one line said when no window can be shown: without any display named it asks for
// one, else it names what was tried (options first, then the environment).
std::string KeineAnzeigeMeldung(const TAufruf& Aufruf);
std::string Versionstext();
