// The main window: the board picture made of shapes, the menus, human input by pointing and
// clicking, the game loop and the blinking of the winning line.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "game/spiel.h"
#include "game/verlauf.h"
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

  std::unique_ptr<TSpiel> Spiel;
  TZug MausSaeule{-1, -1};
  TZug Eingabe{0, 0};
  bool Abbruch = false;
  std::int32_t Staerke = 2;

  void SetzeKugel(std::uint8_t Spieler, TZug Zug);
  void LoescheKugeln();
  void StarteSiegerehrung();
  void NeuesSpiel();

  // The record of the current game. The loop enters every move in it before placing the
  // ball; a take-back or a loaded game rebuilds the picture and the position from it.
  TVerlauf Verlauf;
  // The player kinds the current game began with. They outlast its end, so that a game
  // taken back after its end can go on.
  std::array<std::uint8_t, 3> Partiearten{};
  // Told after every change of Verlauf and when a game ends.
  std::function<void()> VerlaufGeaendert;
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
  // A fresh game object with the menus' strength and player mode, and an empty board.
  void RichteNeuesSpielEin();
  // Picture and position of the moves in Verlauf, the rod of the last one yellow.
  void ZeichneVerlauf();
  void MeldeVerlauf();
  // Plays the game in Spiel on from its position, or, inside a pump of the loop that is
  // already playing, hands it to that loop.
  void SpielFortsetzen();
  // Plays until the game is over (true) or another game has taken its place (false).
  bool SpieleZuEnde();
  TMenuItem* Eintrag(TComponent* Menue, const char* Name, const char* Caption,
                     TNotifyEvent OnClick);

  // Counts the games begun, so that a loop whose game was replaced inside one of its pumps
  // can tell, even if the new game object happens to live at the old address.
  std::uint64_t spielZaehler_ = 0;
  // The game loop runs; a game started now is played by it rather than by a loop of its own.
  bool schleifeLaeuft_ = false;
};

extern TForm1* Form1;
