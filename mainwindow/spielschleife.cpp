// SPDX-License-Identifier: GPL-3.0-or-later
// One game from its first move to its last, played by a loop that keeps the window live
// through message pumps between the moves. A game started from inside one of those pumps
// does not get a loop of its own: the running loop drops its game and plays the new one, so
// the stack stays as deep as it was however many games are started.
#include "mainwindow/u_io.h"

void TForm1::Starten1Click(TObject*) {
  Ti_Siegerehrung->Enabled = false;
  NeuesSpiel();
}

void TForm1::StarteSiegerehrung() {
  Ti_Siegerehrung->Enabled = true;
}

void TForm1::NeuesSpiel() {
  RichteNeuesSpielEin({});
  SpielFortsetzen();
}

void TForm1::RichteNeuesSpielEin(const TVerlauf& Anfang) {
  const std::uint8_t Art1 = MI_sp_sp->Checked || MI_sp_co->Checked ? Mensch : Computer;
  const std::uint8_t Art2 = MI_sp_sp->Checked || MI_co_sp->Checked ? Mensch : Computer;
  meisterSpiel_ = MeisterGewaehlt;
  Partie.Neu(Art1, Art2, Staerke, Anfang);
}

void TForm1::SpielFortsetzen() {
  ++spielZaehler_;
  // Inside a pump of the running loop: that loop sees the new count when its pump returns
  // and goes on with this game.
  if (schleifeLaeuft_) return;
  schleifeLaeuft_ = true;
  while (!SpieleZuEnde()) {
  }
  schleifeLaeuft_ = false;
}

bool TForm1::SpieleZuEnde() {
  const std::uint64_t DiesesSpiel = spielZaehler_;
  // A game set up inside one of our pumps owns the board from then on; this one places
  // nothing more and leaves its end to that one.
  const auto Abgeloest = [&] { return spielZaehler_ != DiesesSpiel; };

  while (!Partie.Vorbei() && !Abbruch) {
    Application->ProcessMessages();
    if (Abgeloest()) return false;

    const std::uint8_t Spieler = Spiel->Brett.AmZug;
    TZug Zug = KeinZug;
    if (Partie.MenschAmZug()) {
      Eingabe = KeinZug;
      // Blocks until the next event instead of spinning: a waiting game costs no processor.
      while (Eingabe == KeinZug && !Abbruch) {
        Application->HandleMessage();
        if (Abgeloest()) return false;
      }
      Zug = Eingabe;
    } else if (!Abbruch) {
      const auto Gefunden = DenkeComputerZug(DiesesSpiel);
      if (Abgeloest()) return false;
      // No move found: the game cannot go on, and nothing reaches the board.
      if (!Gefunden) break;
      Zug = *Gefunden;
    }

    if (!Abbruch) SetzeKugel(Spieler, Zug);
    Repaint();
  }

  if (Partie.Beende()) StarteSiegerehrung();
  return true;
}

std::optional<TZug> TForm1::DenkeComputerZug(std::uint64_t DiesesSpiel) {
  if (!meisterSpiel_) return Partie.ComputerZug();
  // The same pumps as while a human is to move: a new game, a take-back, a close or the end
  // of the program stop the thinking at once.
  return meister_.Denke(
      Spiel->Brett, [] { Application->HandleMessage(); },
      [&] { return Abbruch || spielZaehler_ != DiesesSpiel || Application->Terminated(); });
}
