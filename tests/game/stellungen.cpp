#include "tests/game/stellungen.h"

TBrett Stellung(std::initializer_list<TFeld> Blau, std::initializer_list<TFeld> Rot,
                std::uint8_t AmZug) {
  TBrett B;
  for (const TFeld& f : Blau) B.Zelle(f.X, f.Y, f.Z) = Kugelwert[1];
  for (const TFeld& f : Rot) B.Zelle(f.X, f.Y, f.Z) = Kugelwert[2];
  B.AmZug = AmZug;
  return B;
}

TBrett AusText(std::string_view Text, std::uint8_t AmZug) {
  TBrett B;
  for (std::size_t i = 0; i < B.Feld.size() && i < Text.size(); ++i)
    B.Feld[i] = static_cast<std::uint8_t>(Text[i] - '0');
  B.AmZug = AmZug;
  return B;
}
