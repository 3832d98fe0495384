// SPDX-License-Identifier: GPL-3.0-or-later
// The game object's search, on the search of analyse.h: below the root the kernel, at the
// root the ties drawn from the shared generator.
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

TAnalyse Analysiere(TSpiel& Spiel, TBrett B, std::int32_t Tiefe) {
  return Analysiere(Spiel, B, Tiefe, TSuchart{});
}

TAnalyse Analysiere(TSpiel& Spiel, TBrett B, std::int32_t Tiefe, const TSuchart& Art) {
  if (Tiefe >= Spiel.Suchtiefe) {
    TAnalyse A;
    A.Wert = Spiel.Bewertung(B);
    A.Besucht = A.Blaetter = 1;
    return A;
  }
  if (Spiel.Ende(B)) {
    TAnalyse A;
    A.Wert = Spiel.Bewertung(B);
    A.Besucht = 1;
    return A;
  }
  return Durchsuche(B, Spiel.Suchtiefe - Tiefe, Art);
}
