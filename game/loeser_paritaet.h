// SPDX-License-Identifier: GPL-3.0-or-later
// What the parity of the columns proves. Every column has four cells, so a player who answers
// each ball of the other on top of it in the same column (follow-up) gets every other cell
// of that column: the exact bounds this strategy gives, without a search.
#pragma once

#include <algorithm>

#include "game/bitbrett.h"
#include "game/loeser_suche.h"

// An upper bound on the score of the player to move, Unendlich if the rule says nothing.
// SeineDrohungen: the empty cells that would complete a line of the opponent.
//
// The opponent plays follow-up if every column holds an even number of balls, or an odd one
// but then a single ball with the opponent's threat at height 2, which forbids the cell
// below it to the mover. The mover then gets the empty cells at even heights of the other
// columns and the opponent those at odd heights, until only the forbidden columns are left
// and the mover must play under a threat. If no line can be made of the mover's balls and
// those cells, the mover cannot win; and the opponent wins once the other columns are full
// at the latest, or, without forbidden columns, if a line can be made of the opponent's
// balls and the cells at odd heights.
inline int Nachzuggrenze(const TBitbrett& P, TBits SeineDrohungen) {
  const TBits Leer = ~P.Alle;
  const TBits Ungerade = Spielbar(P.Alle) & ~GeradeHoehe;  // the columns of an odd fill
  if ((Ungerade & ~Hoehe1) != 0 || ((Ungerade << 1) & ~SeineDrohungen) != 0) return Unendlich;
  const TBits Verboten = SaeulenDer(Ungerade);
  if (HatLinieIn(P.Eigen | (Leer & GeradeHoehe & ~Verboten))) return Unendlich;
  if (Ungerade != 0) return -SiegMit(Felder - 3 * Bitzahl(Ungerade) + 2);
  return HatLinieIn(P.Fremd() | (Leer & ~GeradeHoehe)) ? -SiegMit(Felder) : 0;
}
