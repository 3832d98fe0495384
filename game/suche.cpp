#include "spiel.h"
#include "suchkern.h"
#include "zufall.h"

std::int32_t TSpiel::Suche(std::int32_t Tiefe, TBrett B, TZug& Zug) {
  if (Tiefe >= Suchtiefe || Ende(B)) return Bewertung(B);
  // A local copy of the generator stays in registers and cache; it goes back afterwards.
  TZufall& Generator = Zufallsgenerator();
  TZufall Zufall = Generator;
  suchkern::TZaehler Ungezaehlt;
  const std::int32_t Wert = suchkern::Knoten<false, false>(suchkern::Aufbau(B), Suchtiefe - Tiefe,
                                                           Zug, Zufall, Ungezaehlt, nullptr);
  Generator = Zufall;
  return Wert;
}

void TSpiel::ComputerZug(std::int32_t& Wert, TZug& Zug) {
  Wert = Suche(0, Brett, Zug);
}
