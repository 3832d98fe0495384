// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the board picture made of shapes, the menus, human input by pointing and
// clicking, the game loop and the blinking of the winning line.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "game/partie.h"
#include "game/staerken.h"
#include "mainwindow/meister.h"
#include "toolkit/form.h"
#include "toolkit/menus.h"
#include "toolkit/shape.h"
#include "toolkit/timer.h"

class TForm1 : public TForm {
 public:
  explicit TForm1(TComponent* AOwner);
  ~TForm1() override;

  TShape* Shape1;
  TMainMenu* MainMenu1;
  TMenuItem* Starten1;
  TMenuItem* Beenden1;
  TMenuItem* Spiel1;
  TMenuItem* MI_Spieler;
  TMenuItem* MI_sp_sp;
  TMenuItem* MI_sp_co;
  TMenuItem* MI_co_sp;
  TMenuItem* MI_co_co;
  TMenuItem* Spielstrke1;
  TMenuItem* MI_staerke1;
  TMenuItem* mi_staerke2;
  TMenuItem* MI_staerke3;
  TMenuItem* MI_staerke4;
  TTimer* Ti_Siegerehrung;
  TMenuItem* Info1;
  TMenuItem* Anzeigen1;

  void FormCreate(TObject* Sender);
  void Shape1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void Shape1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Starten1Click(TObject* Sender);
  void Beenden1Click(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void MI_sp_spClick(TObject* Sender);
  void MI_staerke1Click(TObject* Sender);
  void Ti_SiegerehrungTimer(TObject* Sender);
  void Info1Click(TObject* Sender);
  void Anzeigen1Click(TObject* Sender);

  // The game's document: record of moves, player kinds, strength and position. The board
  // picture follows its changes; the extras and the 3D view read it.
  TPartie Partie;
  // The current game object, read-only: only the document changes it.
  const TSpiel* Spiel = &Partie.Spiel();
  TZug MausSaeule = KeinZug;
  TZug Eingabe{0, 0};
  bool Abbruch = false;
  std::int32_t Staerke = VorgabeStaerke.Tiefe;
  // The checked strength is "Meister" (offered with the extras).
  bool MeisterGewaehlt = false;

  void SetzeKugel(std::uint8_t Spieler, TZug Zug);
  void LoescheKugeln();
  void StarteSiegerehrung();
  void NeuesSpiel();

  // The entries of "Spielstärke", one per strength, in the order of the table: the group
  // of which exactly one is checked.
  std::vector<TMenuItem*> Staerkeeintraege;
  // Adds the entry of a strength at the end of "Spielstärke".
  TMenuItem* NeueStaerke(const TStaerke& Zeile);
  // Places a menu of its own on the bar, just before "Info".
  void FuegeMenueEin(TMenuItem* Menue);
  // Colours the rod and rod pieces of a column until the next pointing or move recolours them.
  void MarkiereSaeule(TZug Saeule, TColor Farbe);
  // Keeps the first n moves, with picture and position as if the later ones had never been
  // played, and lets the game go on from there.
  void NimmZurueckAuf(std::size_t n);
  // Starts a new game with the menus' player mode and strength and the moves of Anfang
  // already played, then lets it go on.
  void StarteMitVerlauf(const TVerlauf& Anfang);

  // Shows a copy of the position in the 3D view; the program entry connects it.
  std::function<void(const TBrett&)> ZeigeDreiD;

 private:
  void ErzeugeStaebe();
  // The board picture follows the document: a ball for a move, the whole record redrawn
  // for a new game or a take-back.
  void FolgePartie(TPartieAenderung Aenderung);
  void ZeichneKugel(std::size_t i);
  // A fresh game with the menus' strength and player mode and the moves of Anfang.
  void RichteNeuesSpielEin(const TVerlauf& Anfang);
  // Plays the game on from its position, or, inside a pump of the loop that is already
  // playing, hands it to that loop.
  void SpielFortsetzen();
  // Plays until the game is over (true) or another game has taken its place (false).
  bool SpieleZuEnde();
  TMenuItem* Eintrag(TComponent* Menue, const char* Name, const char* Caption,
                     TNotifyEvent OnClick);
  TMenuItem* Staerkeeintrag(std::string_view Name) const;
  // The computer's move: the game object's search, or for "Meister" the thinking on workers
  // while the window pumps. Nothing when no move is found or the game was replaced or aborted.
  std::optional<TZug> DenkeComputerZug(std::uint64_t DiesesSpiel);

  // Counts the games begun, so that a loop whose game was replaced inside one of its pumps
  // can tell, even if the new game object happens to live at the old address.
  std::uint64_t spielZaehler_ = 0;
  // The game loop runs; a game started now is played by it rather than by a loop of its own.
  bool schleifeLaeuft_ = false;
  // The game being played was begun with "Meister" chosen.
  bool meisterSpiel_ = false;
  TMeister meister_{this};
};

extern TForm1* Form1;
