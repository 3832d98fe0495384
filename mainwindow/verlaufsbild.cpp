// The board rebuilt from the game's record: after a take-back and for a loaded game. The
// picture never leads; it is drawn anew from the moves that remain.
#include "mainwindow/figuren.h"
#include "mainwindow/u_io.h"

void TForm1::ZeichneVerlauf() {
  LoescheKugeln();
  Spiel->Brett = TVerlauf().Stellung();
  for (std::size_t i = 0; i < Verlauf.Anzahl(); ++i)
    SetzeKugel(TVerlauf::Spieler(i), Verlauf.Zuege()[i]);
  if (Verlauf.Leer()) FuerJedenStab(*this, [](TShape& Stab) { Faerbe(Stab, clOlive); });
}

void TForm1::NimmZurueckAuf(std::size_t n) {
  // The ceremony and the marks of a finished game go; the game goes on with its players.
  Ti_Siegerehrung->Enabled = false;
  Verlauf.KuerzeAuf(n);
  ZeichneVerlauf();
  Spiel->Spielerart = Partiearten;
  MeldeVerlauf();
  Repaint();
  SpielFortsetzen();
}

void TForm1::StarteMitVerlauf(const TVerlauf& Anfang) {
  Ti_Siegerehrung->Enabled = false;
  RichteNeuesSpielEin();
  Verlauf = Anfang;
  ZeichneVerlauf();
  MeldeVerlauf();
  Repaint();
  SpielFortsetzen();
}
