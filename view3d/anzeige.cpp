// SPDX-License-Identifier: GPL-3.0-or-later
#include "view3d/anzeige.h"

#include "view3d/blick.h"

TF_Anzeige* F_Anzeige = nullptr;

TF_Anzeige::TF_Anzeige(TComponent* AOwner)
    : TForm(AOwner),
      B_xMinus(Drehknopf("B_xMinus", 8, 0, "-", &TF_Anzeige::B_xMinusClick)),
      B_xPlus(Drehknopf("B_xPlus", 40, 1, "+", &TF_Anzeige::B_xPlusClick)),
      B_yMinus(Drehknopf("B_yMinus", 80, 2, "-", &TF_Anzeige::B_yMinusClick)),
      B_yPlus(Drehknopf("B_yPlus", 112, 3, "+", &TF_Anzeige::B_yPlusClick)),
      b_zMinus(Drehknopf("b_zMinus", 152, 4, "-", &TF_Anzeige::b_zMinusClick)),
      B_zPlus(Drehknopf("B_zPlus", 184, 5, "+", &TF_Anzeige::B_zPlusClick)) {
  F_Anzeige = this;
  Name = "F_Anzeige";
  Caption = "3D - Anzeige";
  Width = 681;
  Height = 582;
  Position = poScreenCenter;
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnMouseMove = [this](TObject* Sender, TShiftState Shift, int X, int Y) {
    Shape1MouseMove(Sender, Shift, X, Y);
  };
  DoCreate();
}

TF_Anzeige::~TF_Anzeige() {
  if (F_Anzeige == this) F_Anzeige = nullptr;
}

TButton* TF_Anzeige::Drehknopf(const char* Name, int Left, int TabOrder, const char* Caption,
                               void (TF_Anzeige::*Click)(TObject*)) {
  auto* Knopf = new TButton(this);
  Knopf->Name = Name;
  Knopf->Left = Left;
  Knopf->Top = 0;
  Knopf->Width = 17;
  Knopf->Height = 17;
  Knopf->Caption = Caption;
  Knopf->TabOrder = TabOrder;
  Knopf->OnClick = [this, Click](TObject* Sender) { (this->*Click)(Sender); };
  return Knopf;
}

void TF_Anzeige::FormCreate(TObject*) {
  Aufbauen();
  Drehen(70, 35, 0);
}

void TF_Anzeige::B_xMinusClick(TObject*) {
  Drehen(-5, 0, 0);
  Zeichnen();
}

void TF_Anzeige::B_xPlusClick(TObject*) {
  Drehen(5, 0, 0);
  Zeichnen();
}

void TF_Anzeige::B_yMinusClick(TObject*) {
  Drehen(0, -5, 0);
  Zeichnen();
}

void TF_Anzeige::B_yPlusClick(TObject*) {
  Drehen(0, 5, 0);
  Zeichnen();
}

void TF_Anzeige::b_zMinusClick(TObject*) {
  Drehen(0, 0, -5);
  Zeichnen();
}

void TF_Anzeige::B_zPlusClick(TObject*) {
  Drehen(0, 0, 5);
  Zeichnen();
}

void TF_Anzeige::Shape1MouseMove(TObject*, TShiftState Shift, int X, int Y) {
  if (!Shift.Contains(ssLeft)) return;
  // The pointer sets the view afresh; earlier turns are forgotten.
  const TBlick Blick = Blickrichtung(X, Y, Width, Height);
  Aufbauen();
  Drehen(Blick.WinkelX, Blick.WinkelY, 0);
  Zeichnen();
}

TPoint TF_Anzeige::Bildpunkt(int Index) const {
  const TPunkt P = Projektion(Punkte[Index]);
  return TPoint{P.X, P.Y};
}

void TF_Anzeige::Zeichnen() {
  Canvas.Brush.Color = clSilver;
  Canvas.FillRect(Canvas.ClipRect());
  Canvas.Brush.Color = clGray;
  Canvas.Polygon({Bildpunkt(EckIndex(0, 0)), Bildpunkt(EckIndex(0, 1)), Bildpunkt(EckIndex(1, 1)),
                  Bildpunkt(EckIndex(1, 0))});

  // A fixed order instead of depth sorting: back rows first, each rod under its balls,
  // higher balls over lower ones.
  for (int y = Seite - 1; y >= 0; --y) {
    for (int x = 0; x < Seite; ++x) {
      const TPoint Fuss = Bildpunkt(FussIndex(x, y));
      const TPoint Kopf = Bildpunkt(KopfIndex(x, y));
      Canvas.MoveTo(Fuss.X, Fuss.Y);
      Canvas.LineTo(Kopf.X, Kopf.Y);
      for (int z = 0; z < Seite; ++z) {
        const std::uint8_t Code = Brett.Zelle(x, y, z);
        if (Code == Leer) continue;
        // Any other code keeps the colour of the ball before it.
        switch (Code) {
          case Kugelwert[Spieler1]:
            Canvas.Brush.Color = clBlue;
            break;
          case MarkeSiegRot:
            Canvas.Brush.Color = clSiegRot;
            break;
          case MarkeSiegBlau:
            Canvas.Brush.Color = clSiegBlau;
            break;
          case Kugelwert[Spieler2]:
            Canvas.Brush.Color = clRed;
            break;
          default:
            break;
        }
        const TPoint P = Bildpunkt(KugelIndex(x, y, z));
        Canvas.Ellipse(P.X - 20, P.Y - 20, P.X + 20, P.Y + 20);
      }
    }
  }
  Repaint();
}

void TF_Anzeige::ZeigeStellung(const TBrett& Stellung) {
  Show();
  Brett = Stellung;
  Zeichnen();
}
