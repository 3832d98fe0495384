// SPDX-License-Identifier: GPL-3.0-or-later
// The fallback's evaluation of a position the exact solver could not finish: lines open to
// one player only, by their balls, and the threat cells, weighed by who can expect to get
// them once the board fills up.
//
// Every column holds an even number of cells. The second player can always answer in the
// column the first player just played, and so takes every cell at an odd height: the first
// player's threats count at even heights (0 and 2), the second player's at odd heights (1
// and 3). In a column only the lowest threat cell counts in full: nobody fills the cell
// below it, so the threats above it, of either player, wait for it; and a player's threat
// with another of the same player right above it wins as soon as its column is played up to
// it. Who wins the filling up as a whole (Fuellsieger) counts once more: one threat that
// controls it is worth more than its count says.
#pragma once

#include <algorithm>

#include "game/bitbrett.h"

namespace rueckfall {

// A score within +-Schranke; the search's decided games lie beyond.
inline constexpr int Schranke = 20000;

// The weights, for one player; the evaluation is the player to move's less the opponent's.
inline constexpr int Liniengewicht[Linienlaenge + 1] = {0, 1, 4, 12, 0};
// More for a line whose empty cells all lie on the player's parity: filling the board up
// completes it.
inline constexpr int Paritaetsgewicht[Linienlaenge + 1] = {0, 2, 10, 0, 0};
inline constexpr int UntersteGut = 90;       // lowest in its column, on the player's parity
inline constexpr int UntersteSchlecht = 25;  // lowest in its column, on the other parity
inline constexpr int Wartend = 6;            // above another threat cell of its column
inline constexpr int Gestapelt = 140;        // lowest, with the same player's threat above
inline constexpr int Zugzwang = 150;         // for the player who wins the filling up

// The cells of the player who moves first, once the board fills up.
inline constexpr TBits ErsterSpielerFelder = GeradeHoehe;

// What one player's threat cells are worth: Drohungen the player's, Unterste the lowest
// threat cell of each column (of either player), Gut the cells of the player's parity.
inline int Drohungswert(TBits Drohungen, TBits Unterste, TBits Gut) {
  const TBits Unten = Drohungen & Unterste;
  const TBits Stapel = Unten & Darunter(Drohungen);
  return UntersteGut * Bitzahl(Unten & Gut) + UntersteSchlecht * Bitzahl(Unten & ~Gut) +
         Wartend * Bitzahl(Drohungen & ~Unterste) + Gestapelt * Bitzahl(Stapel);
}

// Who wins the filling up, by the lowest threat cells: +1 the first player, -1 the second,
// 0 nobody. Nobody plays the cell right under an opposing threat, nor willingly the one under
// a threat of the player's own, which the opponent then blocks. The second player, who can
// answer in every column, gets the cells at heights 1 and 3 unless the first player has more
// threats at heights 0 and 2 than the second player has there: each of the second player's
// takes one of them away, as the one who runs out of other cells there has to waste a threat.
// With the first player not in control, any threat of the second player's at heights 1 and 3
// wins; one of the first player's at those heights changes nothing.
inline int Fuellsieger(TBits Erste, TBits Zweite, TBits Unterste) {
  const int ErsteGut = Bitzahl(Erste & Unterste & ErsterSpielerFelder);
  const int ZweiteSchlecht = Bitzahl(Zweite & ~Erste & Unterste & ErsterSpielerFelder);
  if (ErsteGut > ZweiteSchlecht) return 1;
  return (Zweite & Unterste & ~ErsterSpielerFelder) != 0 ? -1 : 0;
}

// The same for the player to move, with his threat cells (Meine) and the opponent's.
inline int Fuellvorteil(const TBitbrett& P, TBits Meine, TBits Seine, TBits Unterste) {
  return (P.Baelle & 1) == 0 ? Fuellsieger(Meine, Seine, Unterste)
                             : -Fuellsieger(Seine, Meine, Unterste);
}

// For the player to move, in a position where neither player has a line of four, with the
// threat cells of both as the search has found them.
inline int Bewertung(const TBitbrett& P, TBits Meine, TBits Seine) {
  const TBits Gegner = P.Fremd(), Leer = ~P.Alle;
  // The player to move is the first player when the balls are even.
  const TBits Gut = (P.Baelle & 1) == 0 ? ErsterSpielerFelder : ~ErsterSpielerFelder;
  const TBits MeineLeer = Leer & Gut, SeineLeer = Leer & ~Gut;
  int w = 0;
  for (TBits L : Linienmasken) {
    if ((L & Gegner) == 0) {
      const int k = Bitzahl(L & P.Eigen);
      w += Liniengewicht[k];
      if ((L & SeineLeer) == 0) w += Paritaetsgewicht[k];
    } else if ((L & P.Eigen) == 0) {
      const int k = Bitzahl(L & Gegner);
      w -= Liniengewicht[k];
      if ((L & MeineLeer) == 0) w -= Paritaetsgewicht[k];
    }
  }
  const TBits Alle = Meine | Seine;
  const TBits Unterste = Alle & ~Darueber(Alle);
  w += Drohungswert(Meine, Unterste, Gut) - Drohungswert(Seine, Unterste, ~Gut);
  w += Zugzwang * Fuellvorteil(P, Meine, Seine, Unterste);
  return std::clamp(w, -Schranke, Schranke);
}

inline int Bewertung(const TBitbrett& P) {
  const TBits Leer = ~P.Alle;
  return Bewertung(P, Vollender(P.Eigen) & Leer, Vollender(P.Fremd()) & Leer);
}

}  // namespace rueckfall
