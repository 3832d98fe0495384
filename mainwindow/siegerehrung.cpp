// SPDX-License-Identifier: GPL-3.0-or-later
// The four balls of the winning line blink between white and the winner's colour.
#include "mainwindow/figuren.h"
#include "mainwindow/u_io.h"

void TForm1::Ti_SiegerehrungTimer(TObject*) {
  for (const TFeld& Feld : Spiel->Siegerlinie) {
    const std::string Name = Figurname("Ball_", Feld.X, Feld.Y, Feld.Z);
    for (int i = 0; i < ComponentCount(); ++i) {
      auto* Ball = dynamic_cast<TShape*>(Components(i));
      if (!Ball || Ball->Name != Name) continue;
      // The winner is the player who is not to move.
      if (Ball->Brush.Color != clWhite)
        Ball->Brush.Color = clWhite;
      else
        Ball->Brush.Color = Kugelfarbe(Gegner(Spiel->Brett.AmZug));
      Ball->Repaint();
    }
  }
}
