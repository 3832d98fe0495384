// SPDX-License-Identifier: GPL-3.0-or-later
// What the parity of the columns proves. Every column has four cells, so a player who answers
// each ball of the other on top of it in the same column (follow-up) gets every other cell
// of that column: the exact bounds this strategy gives, without a search.
#pragma once

#include "game/bitbrett.h"
#include "game/loeser_suche.h"

// The cells at and above the given ones in their columns.
inline TBits UndDarueber(TBits Felder) {
  Felder |= (Felder << 1) & ~Boden;
  Felder |= (Felder << 1) & ~Boden;
  return Felder | ((Felder << 1) & ~Boden);
}

// An upper bound on the score of the player to move, who cannot win at once; Unendlich if
// the rule says nothing. SeineDrohungen: the empty cells that would complete a line of the
// opponent.
//
// The opponent answers every ball on top of it (follow-up). The mover then gets the empty
// cells at even heights and the opponent those at odd ones, in every column of an even fill,
// up to a cell under an opposing threat: a ball there lets the opponent win, so the mover
// may play it only to win at once, and the column is closed from there on. A column of one
// ball must be closed at once, by the opponent's threat at height 2; other columns of an odd
// fill break the answering. If no line can be made of the mover's balls, the cells the
// mover gets and the lowest closed cells, the mover cannot win. With a closed column the
// opponent then wins, at the latest when the open cells are full and the mover must play
// into a closed column; without, if the opponent's balls and the cells at odd heights make a
// line.
inline int Nachzuggrenze(const TBitbrett& P, TBits SeineDrohungen) {
  const TBits Leer = ~P.Alle;
  const TBits Ungerade = Spielbar(P.Alle) & ~GeradeHoehe;  // the columns of an odd fill
  if ((Ungerade & ~Hoehe1) != 0) return Unendlich;
  const TBits Geschlossen = UndDarueber(Darunter(SeineDrohungen) & Leer & (GeradeHoehe | Ungerade));
  if ((Ungerade & ~Geschlossen) != 0) return Unendlich;
  const TBits Zutritt = Geschlossen & ~((Geschlossen << 1) & ~Boden);  // the lowest closed cells
  if (HatLinieIn(P.Eigen | (Leer & GeradeHoehe & ~Geschlossen) | Zutritt)) return Unendlich;
  if (Geschlossen != 0) return -SiegMit(Felder - Bitzahl(Geschlossen) + 2);
  return HatLinieIn(P.Fremd() | (Leer & ~GeradeHoehe)) ? -SiegMit(Felder) : 0;
}
