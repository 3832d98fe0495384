// SPDX-License-Identifier: GPL-3.0-or-later
// What the parity of the columns proves. Every column has four cells, so a player who answers
// each ball of the other on top of it in the same column (follow-up) gets every other cell
// of that column: the exact bounds this strategy gives, without a search. The lines it leaves
// the other player are refuted further in loeser_widerlegung.h.
#pragma once

#include "game/bitbrett.h"
#include "game/loeser_paarung.h"
#include "game/loeser_suche.h"
#include "game/loeser_widerlegung.h"

// The cells at and above the given ones in their columns.
inline TBits UndDarueber(TBits Felder) {
  return Felder | Darueber(Felder);
}

// The cells under the opponent's threats (SeineDrohungen) that close their columns to the
// mover, so that the columns' open parts still hold an even number of cells after the pairs;
// Paare: the lowest empty cells that go in pairs.
// Vorbehalt: a pair cell under a threat of the opponent's (see Sperren), which the mover
// plays only as the last of a line.
struct TSperren {
  TBits Zellen = 0;
  TBits Paare = 0;
  TBits Vorbehalt = 0;
};

// A cell under a threat of the opponent's closes its column to the mover from there up: a
// ball there lets the opponent win. Below a cell at an even height, the open part of the
// column holds an even number of cells (after its pair, if of an odd fill); so does it below
// the playable cell at height 1. Over an empty column, a threat at height 2 closes it from
// height 1 and leaves the bottom cell, which joins the pairs. The opponent closes such columns
// only where the pairs are an odd number otherwise, and an odd number of them, to make the
// pairs even. Extra: further cells that join the pairs.
inline TSperren Sperren(TBits Alle, TBits SeineDrohungen, TBits Extra = 0) {
  const TBits Leer = ~Alle;
  const TBits Sp = Spielbar(Alle);
  const TBits Ungerade = Sp & ~GeradeHoehe;  // of the columns of an odd fill
  const TBits Unter = Darunter(SeineDrohungen) & Leer;
  TSperren S;
  S.Zellen = Unter & (GeradeHoehe | (Ungerade & Hoehe1));
  S.Paare = (Ungerade & ~UndDarueber(S.Zellen)) | Extra;
  if (UngeradeViele(S.Paare)) {
    TBits Wahl = Unter & Hoehe1 & ((Sp & Boden) << 1) & ~(S.Zellen << 1);
    if (!UngeradeViele(Wahl)) Wahl &= Wahl - 1;  // one fewer to make the pairs even
    S.Zellen |= Wahl;
    S.Paare |= Wahl >> 1;
  }
  // Still odd: one column of an odd fill closed at height 1 goes back to the pairs, its cell
  // at height 1 as the opponent's answer to a ball on another pair's cell. The mover must then
  // block the threat at height 2, and the opponent takes the top cell: both columns are full
  // or of an even fill again, with the mover to move. The mover never plays that cell himself
  // but to win at once, as the opponent would complete his line on top of it: so the
  // opponent surely gets it, and the top cell.
  if (const TBits Offen = S.Zellen & Ungerade & Hoehe1; UngeradeViele(S.Paare) && Offen != 0) {
    S.Vorbehalt = Offen & (~Offen + 1);
    S.Zellen ^= S.Vorbehalt;
    S.Paare |= S.Vorbehalt;
  }
  return S;
}

// The follow-up where the mover's threat at height 2 (Drohung) stands over the empty cell at
// height 1 of a column (c): Unendlich unless a column whose playable cell at height 1 lies
// under a threat of the opponent's (e) proves a bound with it.
//
// The opponent never plays under the mover's threat. A ball of the mover's there lets the
// opponent block on top (the mover must block a threat of the opponent's above, if any), and
// the top cell is left: the mover's ball on it hands the opponent the move, one cell too many
// for the follow-up. The opponent answers it in e, with his ball at height 1 under his own
// threat: the mover must block on top, the opponent takes the top cell, and the mover is to
// move again, both columns full. So the mover gets c's cells at heights 1 and 3 and e's at
// height 2, the opponent the others; e's cell at height 1 the mover plays only as a line's
// last, as a lowest closed cell. c's bottom cell, if empty, joins the pairs: once it is full,
// either player's ball, c is as above. The other columns are closed and paired as without c
// and e (Sperren), the pairs even. Every cell the opponent gets is his answer as soon as it
// is playable, so a line of the mover's that could force another answer lies within the
// mover's cells: with none there, nor one completed on a lowest closed cell, the follow-up
// holds, and the bounds are those of Nachzuggrenze. (Refuting the lines left, as there, saves
// few nodes for its cost.) The exchange itself is not inlined (Tauschversuch): the search
// around it runs faster without its code. The first tests, which mostly end it, are, so that
// those cases cost no call.
[[gnu::noinline]] inline int Tauschversuch(const TBitbrett& P, TBits SeineDrohungen,
                                           TBits Drohung) {
  const TBits Leer = ~P.Alle;
  const TBits Sp = Spielbar(P.Alle);
  const TBits c1 = Drohung >> 1;
  const TBits c0 = Darunter(c1) & Leer;
  for (TBits Wahl = Darunter(SeineDrohungen) & Sp & Hoehe1; Wahl != 0; Wahl &= Wahl - 1) {
    const TBits e1 = Wahl & (~Wahl + 1);
    const TBits Tausch = SaeulenDer(c1 | e1);
    const TSperren S = Sperren(P.Alle | Tausch, SeineDrohungen, c0);
    if (UngeradeViele(S.Paare)) continue;
    const TBits Geschlossen = UndDarueber(S.Zellen);
    const TBits Zutritt = (Geschlossen & ~((Geschlossen << 1) & ~Boden)) | S.Vorbehalt | e1;
    const TBits Offen = Leer & ~Geschlossen & ~Tausch;
    const TBits Mein =
        P.Eigen | (Offen & GeradeHoehe) | (S.Paare ^ S.Vorbehalt) | c1 | c1 << 2 | e1 << 1;
    if (VollendetAuf(Zutritt, Mein) || HatLinieIn(Mein)) continue;
    if (Geschlossen != 0) return -SiegMit(Felder - Bitzahl(Geschlossen) + 2);
    const TBits Seine =
        P.Fremd() | S.Vorbehalt | (Offen & ~GeradeHoehe & ~S.Paare) | Drohung | e1 | e1 << 2;
    return HatLinieIn(Seine) ? -SiegMit(Felder) : 0;
  }
  return Unendlich;
}
inline int Tauschgrenze(const TBitbrett& P, TBits SeineDrohungen, TBits Drohung) {
  if ((Drohung & (Drohung - 1)) != 0 || ((Drohung >> 1) & ~P.Alle & Hoehe1) == 0 ||
      (Drohung & SeineDrohungen) != 0 ||
      (Darunter(SeineDrohungen) & Spielbar(P.Alle) & Hoehe1) == 0)
    return Unendlich;
  return Tauschversuch(P, SeineDrohungen, Drohung);
}

// An upper bound on the score of the player to move, who cannot win at once; Unendlich if
// the rule says nothing. SeineDrohungen: the empty cells that would complete a line of the
// opponent.
//
// The opponent answers every ball on top of it (follow-up). The mover then gets the empty
// cells at even heights and the opponent those at odd ones, in every column of an even fill,
// up to a cell under an opposing threat: a ball there lets the opponent win, so the mover
// may play it only to win at once, and the column is closed from there on (see Sperren). The
// lowest empty cells of the columns of an odd fill go in pairs, unless closed: the opponent
// answers a ball on one with a ball on the other, after which both columns hold an even
// number; so the mover may get any of them, the opponent none for sure, and an odd number of
// them breaks the answering. If no line can be made of the mover's balls and the cells the
// mover may get, with at most one lowest closed cell as its last, the mover cannot win. With
// a closed column the opponent then wins, at the latest when the open cells are full and the
// mover must play into a closed column; without, if the opponent's balls and the cells at
// odd heights he surely gets make a line. Where lines of the mover's remain, side pairs and
// the opponent's own lines may still refute them (see AllesWiderlegt); MitWiderlegung: try.
// MitTausch: where a threat of the mover's breaks the follow-up, try Tauschgrenze.
// MeineDrohungen: the empty cells that would complete a line of the mover's.
inline int Nachzuggrenze(const TBitbrett& P, TBits MeineDrohungen, TBits SeineDrohungen,
                         bool MitWiderlegung = true, bool MitTausch = true) {
  const TBits Leer = ~P.Alle;
  const TSperren S = Sperren(P.Alle, SeineDrohungen);
  if (UngeradeViele(S.Paare)) return Paarungsgrenze(P, MeineDrohungen, SeineDrohungen);
  const TBits Geschlossen = UndDarueber(S.Zellen);
  // The lowest closed cells, and the pair cell under a threat: the mover's only as a line's last.
  const TBits Zutritt = (Geschlossen & ~((Geschlossen << 1) & ~Boden)) | S.Vorbehalt;
  TNachzug N{.Erreichbar = P.Eigen | (Leer & GeradeHoehe & ~Geschlossen) | (S.Paare ^ S.Vorbehalt),
             .Seine = P.Fremd() | S.Vorbehalt | (Leer & ~GeradeHoehe & ~S.Paare & ~Geschlossen),
             .Zutritt = Zutritt,
             .Leer = Leer,
             .Paare = S.Paare};
  // A line of the mover's that lacks one ball, on a cell he may get, stays open: neither
  // pairs nor Zutritt refute it (it has one empty cell), nor a line of the opponent's, which
  // would need all its empty cells below that one (none is complete), so just one, under the
  // opponent's balls: a threat of his below it. The pairing rule then says nothing either,
  // but the exchange may (Tauschgrenze).
  const TBits Offen = N.Erreichbar | Zutritt;
  if (const TBits Drohung = MeineDrohungen & Offen & ~Darueber(SeineDrohungen); Drohung != 0)
    return MitTausch ? Tauschgrenze(P, SeineDrohungen, Drohung) : Unendlich;
  if ((VollendetAuf(Zutritt, N.Erreichbar) || HatLinieIn(N.Erreichbar)) &&
      (!MitWiderlegung ||
       !AllesWiderlegt(N, Spielbar(P.Alle) & GeradeHoehe & ~Geschlossen & ~S.Paare))) {
    const int g = Paarungsgrenze(P, MeineDrohungen, SeineDrohungen);
    // The mover's threats not named: found here, for the same bound, where the exchange has a
    // column of the opponent's to answer in.
    if (g != Unendlich || !MitTausch || MeineDrohungen != 0 ||
        (Darunter(SeineDrohungen) & Spielbar(P.Alle) & Hoehe1) == 0)
      return g;
    const TBits Drohung = Vollender(P.Eigen) & ~P.Alle & Offen & ~Darueber(SeineDrohungen);
    return Drohung != 0 ? Tauschgrenze(P, SeineDrohungen, Drohung) : g;
  }
  if (Geschlossen != 0) return -SiegMit(Felder - Bitzahl(Geschlossen) + 2);
  return HatLinieIn(N.Seine) ? -SiegMit(Felder) : 0;
}

// The same where the mover's threats are not known yet.
inline int Nachzuggrenze(const TBitbrett& P, TBits SeineDrohungen, bool MitWiderlegung = true) {
  return Nachzuggrenze(P, Vollender(P.Eigen) & ~P.Alle, SeineDrohungen, MitWiderlegung);
}
