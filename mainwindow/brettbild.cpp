// The board picture: rods, balls and the short rod pieces drawn over the balls, all shapes
// found again by their names.
#include "mainwindow/figuren.h"
#include "mainwindow/u_io.h"

void TForm1::ErzeugeStaebe() {
  for (int x = 0; x <= 3; ++x)
    for (int y = 0; y <= 3; ++y) {
      auto* Stab = new TShape(this);
      Stab->Height = 105 - 12 * y;
      Stab->Width = 9;
      Faerbe(*Stab, clOlive);
      Stab->Shape = stRoundRect;
      Stab->Left = 80 * x + 40 * y - 4 * x * y + 40;
      Stab->Top = 180 - 48 * y;
      Stab->Name = Figurname("Stab_", x, y);
      Stab->OnMouseMove = Shape1->OnMouseMove;
      Stab->OnMouseDown = Shape1->OnMouseDown;
    }
}

void TForm1::SetzeKugel(std::uint8_t Spieler, TZug Zug) {
  const int x = Zug.X, y = Zug.Y;
  const int z = Spiel->Hoehe(Spiel->Brett, Zug);

  auto* Ball = new TShape(this);
  const int s = 25 - 2 * y;
  Ball->Height = s;
  Ball->Width = s;
  Ball->Brush.Color = Spieler == 1 ? clBlue : clRed;
  Ball->Pen.Color = clBlack;
  Ball->Shape = stCircle;
  Ball->Left = 80 * x + 40 * y - ((Ball->Width - Shape1->Width) / 2) - 4 * x * y + 40;
  Ball->Top = 285 - 60 * y - (25 - 3 * y) * (z + 1);
  Ball->Name = Figurname("Ball_", x, y, z);
  Ball->OnMouseMove = Shape1->OnMouseMove;
  Ball->OnMouseDown = Shape1->OnMouseDown;

  auto* Stueck = new TShape(this);
  Stueck->Height = 10 - y;
  Stueck->Width = 9;
  Faerbe(*Stueck, clOlive);
  Stueck->Shape = stRoundRect;
  Stueck->Left = 80 * x + 40 * y - 4 * x * y + 40;
  Stueck->Top = Ball->Top - (y / 2);
  Stueck->Name = Figurname("Stab_", x, y, z);
  Stueck->OnMouseMove = Shape1->OnMouseMove;
  Stueck->OnMouseDown = Shape1->OnMouseDown;

  Spiel->Brett = Spiel->Ziehe(Spiel->Brett, Zug);

  FuerJedenStab(*this, [&](TShape& Stab) {
    Faerbe(Stab, SaeuleAusName(Stab.Name) == Zug ? clYellow : clOlive);
  });
}

void TForm1::LoescheKugeln() {
  // From the end, so that the indices still to visit stay valid.
  for (int i = ComponentCount() - 1; i >= 0; --i) {
    auto* Shape = dynamic_cast<TShape*>(Components(i));
    if (Shape && Shape->Name.size() == 8) delete Shape;
  }
}
