// SPDX-License-Identifier: GPL-3.0-or-later
// How the shapes of the board picture are named, placed and coloured. The names carry the
// column (characters 6 and 7) and the level (character 8), so every shape is found by its
// name.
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

// The flat pseudo-perspective: rows further back stand higher, shorter, further right and
// closer together. Row y = 0 is the front.
inline constexpr int Stabbreite = 9;
constexpr int StabLinks(int x, int y) {
  return 80 * x + 40 * y - 4 * x * y + 40;
}
constexpr int StabFuss(int y) {  // the pixel row just below the rod
  return 285 - 60 * y;
}
constexpr int StabHoehe(int y) {
  return 105 - 12 * y;
}
constexpr int Kugelgroesse(int y) {
  return 25 - 2 * y;
}
// Each ball sits z + 1 steps above the rod's foot.
constexpr int KugelOben(int y, int z) {
  return StabFuss(y) - (25 - 3 * y) * (z + 1);
}
constexpr int StueckHoehe(int y) {
  return 10 - y;
}

inline TColor Kugelfarbe(std::uint8_t Spieler) {
  return Spieler == Spieler1 ? clBlue : clRed;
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
