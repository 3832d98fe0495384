// A human picks a column by pointing at its rod, a ball or a rod piece, and clicking.
#include "u_io.h"

namespace {

bool MenschAmZug(const TSpiel& Spiel) {
  return Spiel.Spielerart[Spiel.Brett.AmZug] == Mensch;
}

// Characters 6 and 7 of every rod, rod piece and ball name are the column's digits.
TZug SaeuleAusName(const std::string& Name) {
  return TZug{Name[5] - '0', Name[6] - '0'};
}

bool IstStab(const TShape& Shape) {
  return Shape.Name.rfind("Stab", 0) == 0;
}

void Faerbe(TShape& Shape, TColor Farbe) {
  Shape.Brush.Color = Farbe;
  Shape.Pen.Color = Farbe;
}

}  // namespace

void TForm1::Shape1MouseMove(TObject* Sender, TShiftState, int, int) {
  if (!MenschAmZug(*Spiel)) return;
  MausSaeule = SaeuleAusName(static_cast<TComponent*>(Sender)->Name);
  for (int i = 0; i < ComponentCount(); ++i) {
    auto* Shape = dynamic_cast<TShape*>(Components(i));
    if (!Shape || !IstStab(*Shape)) continue;
    if (SaeuleAusName(Shape->Name) == MausSaeule)
      Faerbe(*Shape, clLime);
    else if (Shape->Brush.Color != clYellow)
      Faerbe(*Shape, clOlive);
  }
}

void TForm1::Shape1MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
  if (!MenschAmZug(*Spiel) || MausSaeule == KeinZug ||
      !Spiel->ZugMoeglich(Spiel->Brett, MausSaeule))
    return;
  Eingabe = MausSaeule;
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto* Shape = dynamic_cast<TShape*>(Components(i)); Shape && IstStab(*Shape))
      Faerbe(*Shape, clOlive);
  MausSaeule = KeinZug;
}
