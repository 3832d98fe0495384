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
  RichteNeuesSpielEin();
  MeldeVerlauf();
  SpielFortsetzen();
}

void TForm1::RichteNeuesSpielEin() {
  Spiel.reset();
  LoescheKugeln();
  Spiel = std::make_unique<TSpiel>(KeinSpieler, KeinSpieler, Staerke);
  Spiel->Spielerart[1] = MI_sp_sp->Checked || MI_sp_co->Checked ? Mensch : Computer;
  Spiel->Spielerart[2] = MI_sp_sp->Checked || MI_co_sp->Checked ? Mensch : Computer;
  Partiearten = Spiel->Spielerart;
  Verlauf.Leere();
}

void TForm1::MeldeVerlauf() {
  if (VerlaufGeaendert) VerlaufGeaendert();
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

  while (!Spiel->Ende(Spiel->Brett) && !Abbruch) {
    Application->ProcessMessages();
    if (Abgeloest()) return false;

    const std::uint8_t Spieler = Spiel->Brett.AmZug;
    TZug Zug = KeinZug;
    if (Spiel->Spielerart[Spieler] == Mensch) {
      Eingabe = KeinZug;
      // Blocks until the next event instead of spinning: a waiting game costs no processor.
      while (Eingabe.X == -1 && !Abbruch) {
        Application->HandleMessage();
        if (Abgeloest()) return false;
      }
      Zug = Eingabe;
    } else if (!Abbruch) {
      std::int32_t Wert = 0;
      Spiel->ComputerZug(Wert, Zug);
    }

    if (!Abbruch) {
      Verlauf.Ziehe(Zug);
      SetzeKugel(Spieler, Zug);
      MeldeVerlauf();
    }
    Repaint();
  }

  const TLinienZahl Zahl = Spiel->Linien(Spiel->Brett);
  if (Zahl[VierSumme(Spieler1)] > 0 || Zahl[VierSumme(Spieler2)] > 0) {
    StarteSiegerehrung();
    // The winner is the player who is not to move.
    const std::uint8_t Marke = Spiel->Brett.AmZug == Spieler1 ? MarkeSiegRot : MarkeSiegBlau;
    for (const TFeld& Feld : Spiel->Siegerlinie) Spiel->Brett.Zelle(Feld.X, Feld.Y, Feld.Z) = Marke;
  }
  Spiel->Spielerart[1] = KeinSpieler;
  Spiel->Spielerart[2] = KeinSpieler;
  MeldeVerlauf();
  return true;
}
