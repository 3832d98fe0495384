// How the shapes of the board picture are named and coloured. The names carry the column
// (characters 6 and 7) and the level (character 8), so every shape is found by its name.
#pragma once

#include <string>

#include "game/spiel.h"
#include "toolkit/shape.h"

// "Stab_" + x + y is a rod; with a level appended, "Stab_" is a rod piece and "Ball_" a ball.
inline std::string Figurname(const char* Art, int x, int y) {
  return Art + std::to_string(x) + std::to_string(y);
}
inline std::string Figurname(const char* Art, int x, int y, int z) {
  return Figurname(Art, x, y) + std::to_string(z);
}

inline TZug SaeuleAusName(const std::string& Name) {
  return TZug{Name[5] - '0', Name[6] - '0'};
}

// Rods and rod pieces are the shapes that mark columns; balls never do.
inline bool IstStab(const TShape& Shape) {
  return Shape.Name.rfind("Stab", 0) == 0;
}

inline void Faerbe(TShape& Shape, TColor Farbe) {
  Shape.Brush.Color = Farbe;
  Shape.Pen.Color = Farbe;
}

// Visits the rods and rod pieces of the form in component order.
template <class TBesuch>
void FuerJedenStab(const TComponent& Form, TBesuch Besuch) {
  for (int i = 0; i < Form.ComponentCount(); ++i)
    if (auto* Shape = dynamic_cast<TShape*>(Form.Components(i)); Shape && IstStab(*Shape))
      Besuch(*Shape);
}
