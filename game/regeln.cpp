// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/regeln.h"

#include "game/linien.h"

// Answers each question from the board passed in: the fill by climbing a column to its first empty
// cell, the end and the score from one pass over the lines.
int Fuellung(const TBrett& B, int Saeule) {
  int h = 0;
  while (h < Seite && B.Feld[FeldIn(Saeule, h)] != Leer) ++h;
  return h;
}

TBrett Fallen(const TBrett& B, int Saeule) {
  TBrett Ergebnis = B;
  Ergebnis.Feld[FeldIn(Saeule, Fuellung(B, Saeule))] = Kugelwert[B.AmZug];
  Ergebnis.AmZug = Gegner(B.AmZug);
  return Ergebnis;
}

TZensus Zensus(const TBrett& B) {
  TZensus Z;
  for (const TLinie& L : Linientabelle) {
    int s = 0;
    for (int k = 0; k < Linienlaenge; ++k) s += B.Feld[L.Feld(k)];
    // Lines are counted by the sum of their cells, so the end test and the evaluation need only
    // look at these counts.
    ++Z.Anzahl[s];
    if (s == VierSumme(Spieler1) || s == VierSumme(Spieler2)) {
      TSiegerlinie Linie;
      for (int k = 0; k < Linienlaenge; ++k) Linie[k] = FeldVon(L.Feld(k));
      Z.Viererlinie = Linie;
    }
  }
  return Z;
}

bool Voll(const TBrett& B) {
  for (std::uint8_t Zelle : B.Feld)
    if (Zelle == Leer) return false;
  return true;
}

// For callers that already hold a census of B; the overload below makes its own.
bool Vorbei(const TZensus& Z, const TBrett& B) {
  return Z.HatVier(Spieler1) || Z.HatVier(Spieler2) || Voll(B);
}

bool Vorbei(const TBrett& B) {
  return Vorbei(Zensus(B), B);
}

std::int32_t Wertung(const TLinienZahl& Anzahl, std::uint8_t AmZug) {
  // Players count from 1, the table's rows from 0.
  const auto& Werte = Linienwerte[AmZug - 1];
  std::int32_t Wert = 0;
  for (int s = 0; s <= GroessteSumme; ++s) Wert += Anzahl[s] * Werte[s];
  return Wert;
}

std::int32_t Wertung(const TBrett& B) {
  return Wertung(Zensus(B).Anzahl, B.AmZug);
}
