// SPDX-License-Identifier: GPL-3.0-or-later
// What the parity of the columns proves. Every column has four cells, so a player who answers
// each ball of the other on top of it in the same column (follow-up) gets every other cell
// of that column: the exact bounds this strategy gives, without a search.
#pragma once

#include <array>
#include <utility>

#include "game/bitbrett.h"
#include "game/loeser_suche.h"

// The cells at and above the given ones in their columns.
inline TBits UndDarueber(TBits Felder) {
  Felder |= (Felder << 1) & ~Boden;
  Felder |= (Felder << 1) & ~Boden;
  return Felder | ((Felder << 1) & ~Boden);
}

// The cells under the opponent's threats (SeineDrohungen) that close their columns to the
// mover, so that the columns' open parts still hold an even number of cells after the pairs;
// Paare: the lowest empty cells that go in pairs.
struct TSperren {
  TBits Zellen = 0;
  TBits Paare = 0;
};

// A cell under a threat of the opponent's closes its column to the mover from there up: a
// ball there lets the opponent win. Below a cell at an even height, the open part of the
// column holds an even number of cells (after its pair, if of an odd fill); so does it below
// the playable cell at height 1. Over an empty column, a threat at height 2 closes it from
// height 1 and leaves the bottom cell, which joins the pairs: the opponent takes that only
// when it turns an odd number of pairs into an even one, one such column for every extra pair.
inline TSperren Sperren(TBits Alle, TBits SeineDrohungen) {
  const TBits Leer = ~Alle;
  const TBits Sp = Spielbar(Alle);
  const TBits Ungerade = Sp & ~GeradeHoehe;  // of the columns of an odd fill
  const TBits Unter = Darunter(SeineDrohungen) & Leer;
  TSperren S;
  S.Zellen = Unter & (GeradeHoehe | (Ungerade & Hoehe1));
  S.Paare = Ungerade & ~UndDarueber(S.Zellen);
  if ((Bitzahl(S.Paare) & 1) != 0) {
    TBits Wahl = Unter & Hoehe1 & ((Sp & Boden) << 1) & ~(S.Zellen << 1);
    if ((Bitzahl(Wahl) & 1) == 0) Wahl &= Wahl - 1;  // one fewer to make the pairs even
    S.Zellen |= Wahl;
    S.Paare |= Wahl >> 1;
  }
  return S;
}

namespace paritaet_detail {
inline constexpr int MaxLinien = 4;  // more open lines of the mover's: the pairs are not tried

struct TLinien {
  std::array<TBits, MaxLinien> Maske{};
  int Anzahl = 0;  // MaxLinien + 1 for more
};

template <int r>
inline void SammleIn(TBits F, TLinien& L) {
  constexpr int s = Richtungen[r].Schritt;
  constexpr TBits Muster = TBits{1} | TBits{1} << s | TBits{1} << 2 * s | TBits{1} << 3 * s;
  for (TBits a = bitbrett_detail::LinienIn<r>(F); a != 0 && L.Anzahl <= MaxLinien; a &= a - 1) {
    if (L.Anzahl < MaxLinien) L.Maske[L.Anzahl] = (a & (~a + 1)) * Muster;
    ++L.Anzahl;
  }
}
template <int... r>
inline TLinien Sammle(TBits F, std::integer_sequence<int, r...>) {
  TLinien L;
  (SammleIn<r>(F, L), ...);
  return L;
}
}  // namespace paritaet_detail

// The lines within Frei, up to MaxLinien of them; Anzahl says if there are more.
inline paritaet_detail::TLinien LinienIn(TBits Frei) {
  return paritaet_detail::Sammle(Frei, std::make_integer_sequence<int, AnzahlRichtungen>());
}

// Side pairs: two playable cells at an even height. The opponent answers a ball on one with a
// ball on the other instead of on top of it; both columns are then of an odd fill, and their
// next cells join the pairs of the columns of an odd fill. So the mover gets one of the two
// at most, but may now get the cells above them. Each pair is chosen for a line of the
// mover's that would otherwise remain, from its cells in Paarbar. Whether pairs refute every
// line within Erreichbar, or with one lowest closed cell (Zutritt) as its last; Erreichbar
// grows by the cells above the pairs, Seite gets their cells.
inline bool Seitenpaare(TBits& Erreichbar, TBits& Seite, TBits Zutritt, TBits Paarbar) {
  std::array<TBits, paritaet_detail::MaxLinien> Paar{};
  int n = 0;
  for (;;) {
    const paritaet_detail::TLinien L = LinienIn(Erreichbar | Zutritt);
    if (L.Anzahl > paritaet_detail::MaxLinien) return false;
    TBits Offen = 0;  // a line no pair refutes
    for (int i = 0; i < L.Anzahl && Offen == 0; ++i) {
      const TBits Z = L.Maske[i] & Zutritt;
      if ((Z & (Z - 1)) != 0) continue;  // a ball on one lets the opponent win at once
      bool Widerlegt = false;
      for (int k = 0; k < n; ++k) Widerlegt |= (L.Maske[i] & Paar[k]) == Paar[k];
      if (!Widerlegt) Offen = L.Maske[i];
    }
    if (Offen == 0) return true;
    const TBits c = Offen & Paarbar & ~Seite;
    if (n == paritaet_detail::MaxLinien || (c & (c - 1)) == 0) return false;
    const TBits x = c & (~c + 1);
    const TBits y = (c ^ x) & (~(c ^ x) + 1);
    Paar[n++] = x | y;
    Seite |= x | y;
    Erreichbar |= (x | y) << 1;
  }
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
// odd heights he surely gets make a line.
inline int Nachzuggrenze(const TBitbrett& P, TBits SeineDrohungen, bool MitSeitenpaaren = true) {
  const TBits Leer = ~P.Alle;
  const TSperren S = Sperren(P.Alle, SeineDrohungen);
  if ((Bitzahl(S.Paare) & 1) != 0) return Unendlich;
  const TBits Geschlossen = UndDarueber(S.Zellen);
  const TBits Zutritt = Geschlossen & ~((Geschlossen << 1) & ~Boden);  // the lowest closed cells
  TBits Erreichbar = P.Eigen | (Leer & GeradeHoehe & ~Geschlossen) | S.Paare;
  TBits Seite = 0;
  if ((HatLinieIn(Erreichbar) || (Vollender(Erreichbar) & Zutritt) != 0) &&
      (!MitSeitenpaaren || !Seitenpaare(Erreichbar, Seite, Zutritt,
                                        Spielbar(P.Alle) & GeradeHoehe & ~Geschlossen & ~S.Paare)))
    return Unendlich;
  if (Geschlossen != 0) return -SiegMit(Felder - Bitzahl(Geschlossen) + 2);
  const TBits SeineZellen = Leer & ~GeradeHoehe & ~S.Paare & ~(Seite << 1);
  return HatLinieIn(P.Fremd() | SeineZellen) ? -SiegMit(Felder) : 0;
}
