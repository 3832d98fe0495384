#include "game/spiel.h"

std::int32_t TSpiel::Bewertung(TBrett B) {
  const TLinienZahl N = Linien(B);
  const int c = Kugelwert[B.AmZug];
  const int o = 6 - c;
  std::int32_t Wert = 0;
  for (int k = 1; k <= 4; ++k) {
    Wert -= Gewichte[2 * k - 2] * N[k * o];
    Wert += Gewichte[2 * k - 1] * N[k * c];
  }
  return Wert;
}
