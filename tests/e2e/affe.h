// SPDX-License-Identifier: GPL-3.0-or-later
// A monkey: random input to the real program through the X server, as a restless user
// would give it, drawn from a seeded generator so that a run can be repeated.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>

#include "tests/e2e/bedienung.h"
#include "tests/e2e/x_session.h"

class Affe {
 public:
  // The main window is moved to the top-left corner, so that the 3D view finds room beside it.
  // With a folder the program runs with its extras, and the monkey uses them too, saving and
  // loading games in that folder.
  Affe(XSitzung& x, const Hauptfenster& h, std::uint64_t saat, std::chrono::milliseconds frist,
       std::string ordner = "");

  // One random action. False if the program did not do in time what the action asks of it
  // (open a menu, show a window, take one away); Fehler() then says what.
  bool Handle();
  // Closes the Info box if it is up and opens and closes a menu: false if the program does
  // not answer in time.
  bool Antwortet();
  // With the extras, before the random actions: a game of two humans and a hint in it, so that
  // the table the program makes with the first hint and keeps is there from the start and
  // counts in the first half of the run, wherever the monkey's own first hint falls.
  bool Aufwaermen();

  const Hauptfenster& Haupt() const { return h_; }
  int Handlungen() const { return handlungen_; }
  // The seed and the last actions, for a failure message.
  std::string Protokoll() const;
  const std::string& Fehler() const { return fehler_; }

 private:
  // The actions; each returns false with fehler_ set if the program failed it.
  bool KlickeStab();
  bool ZeigeAufStab();
  bool KlickeFlaeche();
  bool WaehleAusMenue();
  bool OeffneInfo();
  bool BedieneInfobox();
  bool SchliesseInfobox();
  bool ZeigeAnsicht();
  bool DreheAnsicht();
  bool ZieheInAnsicht();
  bool VersteckeAnsicht();
  bool DrueckeTaste();
  // With the extras.
  bool WaehleExtra();
  bool DrueckeExtrataste();
  bool SchliesseZugliste();
  bool Speichere();
  bool Lade();

  bool Dateidialog(bool speichern);
  bool ZeigeZugliste();
  void LegeBeispieleAn();  // the files in the folder that the monkey loads besides its own

  bool Stab(bool klicken);  // a random rod, clicked or only pointed at
  int Zufall(int anzahl);   // 0 .. anzahl - 1
  void Notiere(std::string handlung);
  bool Scheitere(std::string was);
  bool AnsichtDa();
  bool ZuglisteDa();

  XSitzung& x_;
  Hauptfenster h_;
  std::uint64_t saat_;
  std::chrono::milliseconds frist_;
  std::mt19937_64 zufall_;
  std::optional<FensterLage> ansicht_;   // the 3D view, once it has been shown
  std::optional<FensterLage> box_;       // the Info box, or a message, while it is up
  std::string ordner_;                   // for saved games; empty without the extras
  std::optional<FensterLage> zugliste_;  // the list of moves, once it has been shown
  bool tasteInBox_ = false;              // a key was pressed since the box came up
  std::deque<std::string> letzte_;
  int handlungen_ = 0;
  std::string fehler_;
};
