// SPDX-License-Identifier: GPL-3.0-or-later
// The window "3D - Anzeige": a turnable wireframe picture of a snapshot of a position.
#pragma once

#include "game/spiel.h"
#include "toolkit/button.h"
#include "toolkit/form.h"
#include "view3d/szene.h"

// Ball colours of the winning line: light red when player 2 won, light blue when player 1.
inline constexpr TColor clSiegRot = 0x009696FF;
inline constexpr TColor clSiegBlau = 0x00FF9696;

// The model (Punkte, Aufbauen, Drehen) is the form's own; it only ever touches Punkte.
class TF_Anzeige : public TForm, public TSzene {
 public:
  explicit TF_Anzeige(TComponent* AOwner);
  ~TF_Anzeige() override;

  TButton* B_xMinus;
  TButton* B_xPlus;
  TButton* B_yMinus;
  TButton* B_yPlus;
  TButton* b_zMinus;
  TButton* B_zPlus;

  // The position shown; only its cells are read. Starts as an empty board.
  TBrett Brett{};

  void FormCreate(TObject* Sender);
  void B_xMinusClick(TObject* Sender);
  void B_xPlusClick(TObject* Sender);
  void B_yMinusClick(TObject* Sender);
  void B_yPlusClick(TObject* Sender);
  void b_zMinusClick(TObject* Sender);
  void B_zPlusClick(TObject* Sender);
  void Shape1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);

  // Draws plate, rods and balls onto the canvas and shows the picture at once.
  void Zeichnen();

  // What "Anzeigen" in the main window does: show the window, take a copy of the
  // position (later moves do not reach it) and draw it.
  void ZeigeStellung(const TBrett& Stellung);

 private:
  TButton* Drehknopf(const char* Name, int Left, int TabOrder, const char* Caption,
                     void (TF_Anzeige::*Click)(TObject*));
  TPoint Bildpunkt(int Index) const;
};

extern TF_Anzeige* F_Anzeige;
