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
// may play it only to win at once, and the column is closed from there on. The lowest empty
// cells of the columns of an odd fill go in pairs, unless closed: the opponent answers a ball
// on one with a ball on the other, after which both columns hold an even number; so the
// mover may get any of them, the opponent none for sure, and an odd number of them breaks
// the answering. If no line can be made of the mover's balls and the cells the mover may
// get, with at most one lowest closed cell as its last, the mover cannot win. With a closed column
// the opponent then wins, at the latest when the open cells are full and the mover must play into a
// closed column; without, if the opponent's balls and the cells at odd heights he surely gets make
// a line.
inline int Nachzuggrenze(const TBitbrett& P, TBits SeineDrohungen) {
  const TBits Leer = ~P.Alle;
  const TBits Ungerade = Spielbar(P.Alle) & ~GeradeHoehe;  // of the columns of an odd fill
  const TBits Geschlossen =
      UndDarueber(Darunter(SeineDrohungen) & Leer & (GeradeHoehe | (Ungerade & Hoehe1)));
  const TBits Paare = Ungerade & ~Geschlossen;
  if ((Bitzahl(Paare) & 1) != 0) return Unendlich;
  const TBits Zutritt = Geschlossen & ~((Geschlossen << 1) & ~Boden);  // the lowest closed cells
  const TBits Erreichbar = P.Eigen | (Leer & GeradeHoehe & ~Geschlossen) | Paare;
  if (HatLinieIn(Erreichbar) || (Vollender(Erreichbar) & Zutritt) != 0) return Unendlich;
  if (Geschlossen != 0) return -SiegMit(Felder - Bitzahl(Geschlossen) + 2);
  return HatLinieIn(P.Fremd() | (Leer & ~GeradeHoehe & ~Paare)) ? -SiegMit(Felder) : 0;
}
