// SPDX-License-Identifier: GPL-3.0-or-later
// Games that go on from a record: after a take-back and for a loaded game. The document
// replays the moves; the picture follows it.
#include "mainwindow/u_io.h"

void TForm1::NimmZurueckAuf(std::size_t n) {
  // The ceremony and the marks of a finished game go; the game goes on with its players.
  Ti_Siegerehrung->Enabled = false;
  Partie.NimmZurueckAuf(n);
  Repaint();
  SpielFortsetzen();
}

void TForm1::StarteMitVerlauf(const TVerlauf& Anfang) {
  Ti_Siegerehrung->Enabled = false;
  RichteNeuesSpielEin(Anfang);
  Repaint();
  SpielFortsetzen();
}
