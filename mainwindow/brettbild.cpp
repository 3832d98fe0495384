// SPDX-License-Identifier: GPL-3.0-or-later
// The board picture: rods, balls and the short rod pieces drawn over the balls, all shapes
// found again by their names. It follows the game's document and never leads it.
#include "mainwindow/figuren.h"
#include "mainwindow/u_io.h"

void TForm1::ErzeugeStaebe() {
  for (int x = 0; x < Seite; ++x)
    for (int y = 0; y < Seite; ++y) {
      auto* Stab = new TShape(this);
      Stab->Height = StabHoehe(y);
      Stab->Width = Stabbreite;
      Faerbe(*Stab, clOlive);
      Stab->Shape = stRoundRect;
      Stab->Left = StabLinks(x, y);
      Stab->Top = StabFuss(y) - StabHoehe(y);
      Stab->Name = Figurname("Stab_", x, y);
      Stab->OnMouseMove = Shape1->OnMouseMove;
      Stab->OnMouseDown = Shape1->OnMouseDown;
    }
}

// The player is always the one to move; the ball takes its colour from the record.
void TForm1::SetzeKugel(std::uint8_t, TZug Zug) {
  Partie.Ziehe(Zug);
}

void TForm1::ZeichneKugel(std::size_t i) {
  const TVerlauf& Verlauf = Partie.Verlauf();
  const TZug Zug = Verlauf.Zuege()[i];
  const int x = Zug.X, y = Zug.Y, z = Verlauf.Ebene(i);

  auto* Ball = new TShape(this);
  const int s = Kugelgroesse(y);
  Ball->Height = s;
  Ball->Width = s;
  Ball->Brush.Color = Kugelfarbe(TVerlauf::Spieler(i));
  Ball->Pen.Color = clBlack;
  Ball->Shape = stCircle;
  // Centred on the rod, whatever the template's width.
  Ball->Left = StabLinks(x, y) - (Ball->Width - Shape1->Width) / 2;
  Ball->Top = KugelOben(y, z);
  Ball->Name = Figurname("Ball_", x, y, z);
  Ball->OnMouseMove = Shape1->OnMouseMove;
  Ball->OnMouseDown = Shape1->OnMouseDown;

  auto* Stueck = new TShape(this);
  Stueck->Height = StueckHoehe(y);
  Stueck->Width = Stabbreite;
  Faerbe(*Stueck, clOlive);
  Stueck->Shape = stRoundRect;
  Stueck->Left = StabLinks(x, y);
  Stueck->Top = Ball->Top - (y / 2);
  Stueck->Name = Figurname("Stab_", x, y, z);
  Stueck->OnMouseMove = Shape1->OnMouseMove;
  Stueck->OnMouseDown = Shape1->OnMouseDown;

  FuerJedenStab(*this, [&](TShape& Stab) {
    Faerbe(Stab, SaeuleAusName(Stab.Name) == Zug ? clYellow : clOlive);
  });
}

void TForm1::FolgePartie(TPartieAenderung Aenderung) {
  const TVerlauf& Verlauf = Partie.Verlauf();
  switch (Aenderung) {
    case TPartieAenderung::Zug:
      ZeichneKugel(Verlauf.Anzahl() - 1);
      break;
    case TPartieAenderung::Zurueck:
      // Nothing is left to mark: no rod stays yellow for a move that was taken back.
      if (Verlauf.Leer()) FuerJedenStab(*this, [](TShape& Stab) { Faerbe(Stab, clOlive); });
      [[fallthrough]];
    case TPartieAenderung::Neu:
      // A new empty game keeps the rods' colours until its first ball.
      LoescheKugeln();
      for (std::size_t i = 0; i < Verlauf.Anzahl(); ++i) ZeichneKugel(i);
      break;
    case TPartieAenderung::Ende:
      break;
  }
}

void TForm1::LoescheKugeln() {
  // From the end, so that the indices still to visit stay valid.
  for (int i = ComponentCount() - 1; i >= 0; --i) {
    auto* Shape = dynamic_cast<TShape*>(Components(i));
    if (Shape && Shape->Name.size() == 8) delete Shape;
  }
}

void TForm1::MarkiereSaeule(TZug Saeule, TColor Farbe) {
  FuerJedenStab(*this, [&](TShape& Stab) {
    if (SaeuleAusName(Stab.Name) == Saeule) Faerbe(Stab, Farbe);
  });
}
