// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/referenz/referenzsuche.h"

#include "game/zufall.h"

std::int32_t TReferenzsuche::Suche(std::int32_t Tiefe, TBrett B, TZug& Zug) {
  ++Besucht;
  if (Tiefe >= Spiel.Suchtiefe) {
    ++Blaetter;
    return Spiel.Bewertung(B);
  }
  if (Spiel.Ende(B)) return Spiel.Bewertung(B);
  std::int32_t Best = -1000000;
  for (std::int32_t X = 0; X < Seite; ++X)
    for (std::int32_t Y = 0; Y < Seite; ++Y) {
      if (!Spiel.ZugMoeglich(B, {X, Y})) continue;
      TZug Egal;
      const std::int32_t v = -Suche(Tiefe + 1, Spiel.Ziehe(B, {X, Y}), Egal);
      if (Tiefe == 0) Zugwerte[Saeulennummer(X, Y)] = v;
      if (v > Best) {
        Best = v;
        Zug = {X, Y};
      } else if (v == Best && ZufallsBit() == 0) {
        Zug = {X, Y};
      }
    }
  return Best;
}
