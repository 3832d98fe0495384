#include "game/spiel.h"
#include "game/suchkern.h"

std::int32_t TSpiel::Suche(std::int32_t Tiefe, TBrett B, TZug& Zug) {
  if (Tiefe >= Suchtiefe || Ende(B)) return Bewertung(B);
  suchkern::TZaehler Ungezaehlt;
  return suchkern::Durchsuche<false, false>(suchkern::Aufbau(B), Suchtiefe - Tiefe, Zug, Ungezaehlt,
                                            nullptr);
}

void TSpiel::ComputerZug(std::int32_t& Wert, TZug& Zug) {
  Wert = Suche(0, Brett, Zug);
}
