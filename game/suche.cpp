#include "game/analyse.h"
#include "game/spiel.h"

std::int32_t TSpiel::Suche(std::int32_t Tiefe, TBrett B, TZug& Zug) {
  if (Tiefe >= Suchtiefe || Ende(B)) return Bewertung(B);
  const TAnalyse A = Durchsuche(B, Suchtiefe - Tiefe);
  Zug = A.Zug;
  return A.Wert;
}

void TSpiel::ComputerZug(std::int32_t& Wert, TZug& Zug) {
  Wert = Suche(0, Brett, Zug);
}
