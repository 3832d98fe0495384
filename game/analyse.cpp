#include "game/analyse.h"

#include "game/suchkern.h"

TAnalyse Analysiere(TSpiel& Spiel, TBrett B, std::int32_t Tiefe) {
  TAnalyse A;
  A.Besucht = 1;
  if (Tiefe >= Spiel.Suchtiefe) {
    A.Blaetter = 1;
    A.Wert = Spiel.Bewertung(B);
    return A;
  }
  if (Spiel.Ende(B)) {
    A.Wert = Spiel.Bewertung(B);
    return A;
  }
  suchkern::TZaehler Z;
  std::array<std::int32_t, 16> Werte{};
  const suchkern::TStand S = suchkern::Aufbau(B);
  A.Wert = suchkern::Durchsuche<true, true>(S, Spiel.Suchtiefe - Tiefe, A.Zug, Z, &Werte);
  for (int Saeule = 0; Saeule < 16; ++Saeule)
    if (S.Hoehe[Saeule] < 4) A.Zugwerte[Saeule] = Werte[Saeule];
  A.Besucht += Z.Besucht;
  A.Blaetter = Z.Blaetter;
  return A;
}
