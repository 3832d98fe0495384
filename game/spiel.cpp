#include "game/spiel.h"

#include "game/linien.h"

TSpiel::TSpiel(std::uint8_t Art1, std::uint8_t Art2, std::int32_t Tiefe) {
  Brett.Feld.fill(Leer);
  Brett.AmZug = 1;
  Spielerart[1] = Art1;
  Spielerart[2] = Art2;
  Suchtiefe = Tiefe;
}

std::int32_t TSpiel::Hoehe(TBrett B, TZug Zug) const {
  std::int32_t i = 0;
  while (B.Zelle(Zug.X, Zug.Y, i) != Leer && i < 3) ++i;
  return i;
}

bool TSpiel::ZugMoeglich(TBrett B, TZug Zug) const {
  return B.Zelle(Zug.X, Zug.Y, Hoehe(B, Zug)) == Leer;
}

TBrett TSpiel::Ziehe(TBrett B, TZug Zug) const {
  TBrett Ergebnis = B;
  Ergebnis.Zelle(Zug.X, Zug.Y, Hoehe(Ergebnis, Zug)) = Kugelwert[B.AmZug];
  Ergebnis.AmZug = B.AmZug == 1 ? 2 : 1;
  return Ergebnis;
}

TLinienZahl TSpiel::Linien(TBrett B) {
  TLinienZahl Anzahl{};
  for (const TLinie& L : Linientabelle) {
    int s = 0;
    for (int k = 0; k < 4; ++k) s += B.Feld[L.Feld(k)];
    ++Anzahl[s];
    if (s == 4 || s == 20) {
      for (int k = 0; k < 4; ++k) {
        const int f = L.Feld(k);
        Siegerlinie[k] = {static_cast<std::uint8_t>(f / 16), static_cast<std::uint8_t>(f / 4 % 4),
                          static_cast<std::uint8_t>(f % 4)};
      }
    }
  }
  return Anzahl;
}

bool TSpiel::Ende(TBrett B) {
  const TLinienZahl Anzahl = Linien(B);
  if (Anzahl[4] > 0 || Anzahl[20] > 0) return true;
  for (std::uint8_t Zelle : B.Feld)
    if (Zelle == Leer) return false;
  return true;
}
