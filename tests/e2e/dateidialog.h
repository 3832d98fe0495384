// SPDX-License-Identifier: GPL-3.0-or-later
// The program's file dialogs ("Partie speichern", "Partie laden") worked by the keyboard as a
// user works them: a full name typed and Return, Escape, or the window's close button; a
// question or warning of the dialog answered.
#pragma once

#include <chrono>
#include <string>

#include "tests/e2e/x_session.h"

enum class Dialogschluss { Escape, Schliessknopf, Eingabe };

struct Dateiauftrag {
  Dialogschluss Schluss = Dialogschluss::Eingabe;
  std::string Datei;      // the full name typed, for Eingabe
  bool Ersetzen = false;  // the answer to "replace it?": yes, or the default no
  bool Ergaenzt = false;  // the name is of a file there: the list of completions offers it
};

// Works the dialog, which is up, as `auftrag` says and waits until it has gone. False with
// `fehler` set if the dialog did not take the focus, or it, one of its boxes or its list of
// completions stayed.
bool BedieneDateidialog(XSitzung& x, const FensterLage& dialog, const Dateiauftrag& auftrag,
                        std::chrono::milliseconds frist, std::string& fehler);
