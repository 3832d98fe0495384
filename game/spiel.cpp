// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/spiel.h"

#include <algorithm>

// Wraps the rules for a game object; the methods take the board as an argument and leave the
// member Brett alone.
TSpiel::TSpiel(std::uint8_t Art1, std::uint8_t Art2, std::int32_t Tiefe) {
  Brett.Feld.fill(Leer);
  Brett.AmZug = Spieler1;
  Spielerart[Spieler1] = Art1;
  Spielerart[Spieler2] = Art2;
  Suchtiefe = Tiefe;
}

std::int32_t TSpiel::Hoehe(TBrett B, TZug Zug) const {
  // A full column is capped at Oberste, so ask ZugMoeglich whether there is room.
  return std::min(Fuellung(B, SaeuleVon(Zug)), Oberste);
}

bool TSpiel::ZugMoeglich(TBrett B, TZug Zug) const {
  return HatPlatz(B, SaeuleVon(Zug));
}

TBrett TSpiel::Ziehe(TBrett B, TZug Zug) const {
  return Fallen(B, SaeuleVon(Zug));
}

// Siegerlinie is not cleared when B has no line of four; it then still holds the last one found.
TZensus TSpiel::Aufgezeichnet(const TBrett& B) {
  TZensus Z = Zensus(B);
  if (Z.Viererlinie) Siegerlinie = *Z.Viererlinie;
  return Z;
}

TLinienZahl TSpiel::Linien(TBrett B) {
  return Aufgezeichnet(B).Anzahl;
}

bool TSpiel::Ende(TBrett B) {
  return Vorbei(Aufgezeichnet(B), B);
}

std::int32_t TSpiel::Bewertung(TBrett B) {
  return Wertung(Aufgezeichnet(B).Anzahl, B.AmZug);
}
