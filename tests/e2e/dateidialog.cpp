// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/e2e/dateidialog.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

bool Scheitere(std::string& fehler, std::string was) {
  fehler = std::move(was);
  return false;
}

// The list of completions that typing a name brings up goes with the dialog. One left on the
// screen would hold the mouse, and the next click would only close it.
bool KeineListeBleibt(XSitzung& x, std::chrono::milliseconds frist, std::string& fehler) {
  if (!x.WarteBis([&] { return x.Oben(true).empty(); }, frist))
    return Scheitere(fehler, "the list of completions stayed after the dialog");
  return true;
}

}  // namespace

bool BedieneDateidialog(XSitzung& x, const FensterLage& dialog, const Dateiauftrag& auftrag,
                        std::chrono::milliseconds frist, std::string& fehler) {
  // The pointer leaves the dialog's buttons, whose tooltips would come and go on their own.
  x.Zeige(x.Bildschirmbreite() - 1, x.Bildschirmhoehe() - 1);
  // Keys go where the focus is: the program asks for it, and a window manager gives it, once
  // the dialog is up.
  if (!x.Fokussiere(dialog, frist)) return Scheitere(fehler, "the dialog did not take the focus");
  const std::vector<unsigned long> bekannt = x.Oben(false);
  switch (auftrag.Schluss) {
    case Dialogschluss::Escape:
      // Nothing typed yet, so no list of completions is up to take the key instead.
      x.Tippe("Escape");
      break;
    case Dialogschluss::Schliessknopf:
      x.SchliesseFenster(dialog);
      break;
    case Dialogschluss::Eingabe:
      // A name from the last time stands in the field; the new one replaces all of it.
      x.Tippe("Control_L+a");
      x.Schreibe(auftrag.Datei);
      // The name is one the folder holds: Return goes in once the list offers it, as a user
      // sees it before pressing the key.
      if (auftrag.Ergaenzt && !x.WarteBis([&] { return !x.Oben(true).empty(); }, frist))
        return Scheitere(fehler, "no list of completions came up");
      x.Tippe("Return");
      break;
  }
  // The dialog goes, or asks first (the file exists) or warns (it does not): a new window.
  std::optional<FensterLage> frage;
  const bool weiter = x.WarteBis(
      [&] {
        if (!x.Sichtbar(dialog.Fenster)) return true;
        for (const unsigned long f : x.Oben(false))
          if (std::find(bekannt.begin(), bekannt.end(), f) == bekannt.end()) frage = x.Lage(f);
        return frage.has_value();
      },
      frist);
  if (!weiter) return Scheitere(fehler, "the dialog stayed");
  if (!x.Sichtbar(dialog.Fenster)) return KeineListeBleibt(x, frist, fehler);

  if (!x.Fokussiere(*frage, frist)) return Scheitere(fehler, "the box did not take the focus");
  // The box's default is "no"; Tab moves to "yes", and a warning has only its one button.
  if (auftrag.Ersetzen) x.Tippe("Tab");
  x.Tippe("Return");
  if (!x.WarteBis([&] { return !x.Sichtbar(frage->Fenster); }, frist))
    return Scheitere(fehler, "the dialog's box stayed");
  // A "yes" takes the dialog away; otherwise it is still up and is closed. The program no
  // longer hears a close request for a dialog it has put away.
  x.SchliesseFenster(dialog);
  if (!x.WarteBis([&] { return !x.Sichtbar(dialog.Fenster); }, frist))
    return Scheitere(fehler, "the dialog stayed after its box");
  return KeineListeBleibt(x, frist, fehler);
}
