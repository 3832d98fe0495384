// SPDX-License-Identifier: GPL-3.0-or-later
// The menu "Extras", present only when the game is started with it: taking back moves, a
// hint, the move list, and games saved and loaded. All of them work on the game's record
// of moves; the board picture is rebuilt from it.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "game/partiedatei.h"
#include "game/staerken.h"
#include "game/zufall.h"
#include "mainwindow/analysefenster.h"
#include "mainwindow/u_io.h"
#include "mainwindow/zugliste.h"
#include "toolkit/filedialogs.h"
#include "toolkit/menus.h"

// How long the hint waits for a proof.
inline constexpr TBudget Tippbeweiszeit{500};
// The table of the hint's solver, made with the first hint and kept. In half a second on one
// thread a table of 4 MiB proves as many positions as one of 16 MiB, so the hints hold no more.
inline constexpr std::size_t Tipptabelle = std::size_t{4} << 20;  // bytes

// A saved game is looked for by its suffix; any other file may be opened as well.
inline constexpr const char* Partiefilter = "3D-Turmelo-Partie (*.turmelo);;Alle Dateien (*)";

class TExtras : public TComponent {
 public:
  // Adds the menu "Extras" to the form, between "Spielstärke" and "Info".
  explicit TExtras(TForm1& Form);
  ~TExtras() override;

  TMenuItem* Extras1;
  TMenuItem* MI_Zuruecknehmen;
  TMenuItem* MI_Tipp;
  TMenuItem* MI_Zugliste;
  TMenuItem* MI_Speichern;
  TMenuItem* MI_Laden;
  TMenuItem* MI_Analyse;
  TOpenDialog* OD_Partie;
  TSaveDialog* SD_Partie;
  // Made when first asked for.
  TF_Zugliste* F_Zugliste = nullptr;
  TF_Analyse* F_Analyse = nullptr;

  void MI_ZuruecknehmenClick(TObject* Sender);
  void MI_TippClick(TObject* Sender);
  void MI_ZuglisteClick(TObject* Sender);
  void MI_SpeichernClick(TObject* Sender);
  void MI_LadenClick(TObject* Sender);
  void MI_AnalyseClick(TObject* Sender);

  // How many moves the record keeps after a take-back: the last point where a human was to
  // move. Nothing while there is nothing to take back or the computer is to move.
  std::optional<std::size_t> Ruecknahmeziel() const;
  // The solver's proven best move if it finds one within Tippbeweiszeit, else the column the
  // computer would choose at Tipptiefe, with the hint's own tie-breaks. Both are searched at
  // once, so the hint takes no longer than the search at Tipptiefe or Tippbeweiszeit.
  TZug Tipp();

  // The hint's own generator, so that asking for a hint never changes the computer's moves.
  TZufall Tippzufall;

 private:
  // Made with the first hint and kept: what its table learnt helps the next one.
  std::unique_ptr<TLoeser> tippLoeser_;

 private:
  // Brings the menu and the move list up to date with the game.
  void Aktualisiere();

  TForm1& form_;
  TPartie& partie_;
  TPartie::THoererNummer hoerer_;
};

// Why a file is not a saved game, as the message box says it.
std::string Partiefehlertext(const std::string& Datei, const TPartieLesefehler& Fehler);
// Why a game could not be saved to a file, as the message box says it.
std::string Speicherfehlertext(const std::string& Datei, const std::string& Grund);
