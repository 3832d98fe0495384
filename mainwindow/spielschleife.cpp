// One game from its first move to its last, played inside the handler of "Neues Spiel
// starten" while the window stays live through the pumps between the moves.
#include "mainwindow/u_io.h"

void TForm1::Starten1Click(TObject*) {
  Ti_Siegerehrung->Enabled = false;
  NeuesSpiel();
}

void TForm1::StarteSiegerehrung() {
  Ti_Siegerehrung->Enabled = true;
}

void TForm1::NeuesSpiel() {
  const std::uint64_t DiesesSpiel = ++spielZaehler_;
  // A newer game started inside one of our pumps owns the board from then on.
  const auto Abgeloest = [&] { return spielZaehler_ != DiesesSpiel; };

  Spiel.reset();
  LoescheKugeln();
  Spiel = std::make_unique<TSpiel>(KeinSpieler, KeinSpieler, Staerke);
  Spiel->Spielerart[1] = MI_sp_sp->Checked || MI_sp_co->Checked ? Mensch : Computer;
  Spiel->Spielerart[2] = MI_sp_sp->Checked || MI_co_sp->Checked ? Mensch : Computer;

  while (!Spiel->Ende(Spiel->Brett) && !Abbruch) {
    Application->ProcessMessages();
    if (Abgeloest()) return;

    const std::uint8_t Spieler = Spiel->Brett.AmZug;
    TZug Zug = KeinZug;
    if (Spiel->Spielerart[Spieler] == Mensch) {
      Eingabe = KeinZug;
      // Blocks until the next event instead of spinning: a waiting game costs no processor.
      while (Eingabe.X == -1 && !Abbruch) {
        Application->HandleMessage();
        if (Abgeloest()) return;
      }
      Zug = Eingabe;
    } else if (!Abbruch) {
      std::int32_t Wert = 0;
      Spiel->ComputerZug(Wert, Zug);
    }

    if (!Abbruch) SetzeKugel(Spieler, Zug);
    Repaint();
  }

  const TLinienZahl Zahl = Spiel->Linien(Spiel->Brett);
  if (Zahl[4] > 0 || Zahl[20] > 0) {
    StarteSiegerehrung();
    // The winner is the player who is not to move.
    const std::uint8_t Marke = Spiel->Brett.AmZug == 1 ? MarkeSiegRot : MarkeSiegBlau;
    for (const TFeld& Feld : Spiel->Siegerlinie) Spiel->Brett.Zelle(Feld.X, Feld.Y, Feld.Z) = Marke;
  }
  Spiel->Spielerart[1] = KeinSpieler;
  Spiel->Spielerart[2] = KeinSpieler;
}
