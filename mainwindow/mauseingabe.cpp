// SPDX-License-Identifier: GPL-3.0-or-later
// A human picks a column by pointing at its rod, a ball or a rod piece, and clicking.
#include "mainwindow/figuren.h"
#include "mainwindow/u_io.h"

void TForm1::Shape1MouseMove(TObject* Sender, TShiftState, int, int) {
  if (!Partie.MenschAmZug()) return;
  MausSaeule = SaeuleAusName(static_cast<TComponent*>(Sender)->Name);
  FuerJedenStab(*this, [&](TShape& Stab) {
    if (SaeuleAusName(Stab.Name) == MausSaeule)
      Faerbe(Stab, clLime);
    else if (Stab.Brush.Color != clYellow)
      Faerbe(Stab, clOlive);
  });
}

void TForm1::Shape1MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
  if (!Partie.MenschAmZug() || MausSaeule == KeinZug ||
      !Spiel->ZugMoeglich(Spiel->Brett, MausSaeule))
    return;
  Eingabe = MausSaeule;
  FuerJedenStab(*this, [](TShape& Stab) { Faerbe(Stab, clOlive); });
  MausSaeule = KeinZug;
}
