// SPDX-License-Identifier: GPL-3.0-or-later
// A position as the search carries it: every line's sum, the columns' heights and both
// players' scores, kept up to date ball by ball; the tables that say what a ball changes on
// a line; and what a subtree of the search reports to its parent.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "game/brett.h"
#include "game/linien.h"
#include "game/regeln.h"

namespace suchkern {

// Players inside the search are indices 0 and 1, for player 1 and player 2.
constexpr int Code(int p) {
  return Kugelwert[p + 1];
}

inline constexpr int Tabellenbreite = 32;  // every sum, with room for one more ball of red
using TTabelle = std::array<std::int32_t, Tabellenbreite>;

// Zuwachs[p][q][s]: how player q's score changes when player p drops a ball into a line of
// sum s.
inline constexpr auto Zuwachs = [] {
  std::array<std::array<TTabelle, 2>, 2> t{};
  for (int p = 0; p < 2; ++p)
    for (int q = 0; q < 2; ++q)
      for (int s = 0; s <= GroessteSumme; ++s)
        t[p][q][s] = Linienwert(Code(q), s + Code(p)) - Linienwert(Code(q), s);
  return t;
}();

// Korrektur[d][m][v][s]: how Zuwachs[m][v] of a line of sum s changes once player d has
// dropped a ball into that line.
inline constexpr auto Korrektur = [] {
  std::array<std::array<std::array<std::array<std::int32_t, Tabellenbreite>, 2>, 2>, 2> t{};
  for (int d = 0; d < 2; ++d)
    for (int m = 0; m < 2; ++m)
      for (int v = 0; v < 2; ++v)
        for (int s = 0; s <= GroessteSumme; ++s)
          t[d][m][v][s] = Zuwachs[m][v][s + Code(d)] - Zuwachs[m][v][s];
  return t;
}();

struct TStand {
  std::array<std::uint8_t, AnzahlLinien> Summe{};
  std::array<std::uint8_t, Saeulen> Hoehe{};  // balls in each column, 0..Seite
  std::array<std::int32_t, 2> Wert{};         // the evaluation with p to move
  std::int32_t Baelle = 0;
  std::int32_t Am = 0;  // the player to move
};

// The position must keep the gravity rule and hold no display marks.
inline TStand Aufbau(const TBrett& B) {
  TStand S;
  for (int l = 0; l < AnzahlLinien; ++l) {
    int s = 0;
    for (int k = 0; k < Linienlaenge; ++k) s += B.Feld[Linientabelle[l].Feld(k)];
    S.Summe[l] = static_cast<std::uint8_t>(s);
    S.Wert[0] += Linienwerte[0][s];
    S.Wert[1] += Linienwerte[1][s];
  }
  for (int Saeule = 0; Saeule < Saeulen; ++Saeule)
    S.Hoehe[Saeule] = static_cast<std::uint8_t>(Fuellung(B, Saeule));
  for (std::uint8_t Zelle : B.Feld) S.Baelle += Zelle != Leer;
  S.Am = B.AmZug == Spieler2 ? 1 : 0;
  return S;
}

// Drops the mover's ball into the cell; tells whether it completes a line of four. The
// position before held none, so only the lines through this cell can have become one.
inline bool Setze(TStand& S, int Feld) {
  const int p = S.Am;
  const int c = Code(p);
  bool Vier = false;
  for (int l : LinienDurchFeld[Feld]) {
    const int s = S.Summe[l];
    S.Wert[0] += Zuwachs[p][0][s];
    S.Wert[1] += Zuwachs[p][1][s];
    S.Summe[l] = static_cast<std::uint8_t>(s + c);
    Vier |= s + c == Linienlaenge * c;
  }
  ++S.Hoehe[SaeuleVon(Feld)];
  ++S.Baelle;
  S.Am = 1 - p;
  return Vier;
}

inline std::uint32_t FreieSaeulen(const TStand& S) {
  std::uint32_t Frei = 0;
  for (int Saeule = 0; Saeule < Saeulen; ++Saeule)
    Frei |= static_cast<std::uint32_t>(S.Hoehe[Saeule] < Seite) << Saeule;
  return Frei;
}

// For each column, the sum of Zu over the lines through the cell k above its top: what a
// ball there would change. 0 where the column has no such cell.
inline std::array<std::int32_t, Saeulen> Oben(const TStand& S, const TTabelle& Zu, int k) {
  std::array<std::int32_t, Saeulen> W{};
  for (int Saeule = 0; Saeule < Saeulen; ++Saeule) {
    const int z = S.Hoehe[Saeule] + k;
    if (z >= Seite) continue;
    for (int l : LinienDurchFeld[FeldIn(Saeule, z)]) W[Saeule] += Zu[S.Summe[l]];
  }
  return W;
}

// What a subtree reports: its value for the player to move at its top, the tie draws made
// inside it, the positions visited (its top included) and those evaluated at full depth.
struct TErgebnis {
  std::int32_t Wert = 0;
  std::uint64_t Ziehungen = 0;
  std::uint64_t Besucht = 0;
  std::uint64_t Blaetter = 0;
};

// The children of a node, one lane per column; lanes of full columns hold nothing.
struct TKinder {
  std::array<std::int32_t, Saeulen> Wert{};        // each child's value for its own mover
  std::array<std::uint64_t, Saeulen> Ziehungen{};  // tie draws inside each child's subtree
  std::uint32_t Frei = 0;                          // the columns with room
  std::uint64_t Besucht = 0;                       // over all children's subtrees
  std::uint64_t Blaetter = 0;
};

// A column without room; lies above every value.
inline constexpr std::int32_t Unerreichbar = std::numeric_limits<std::int32_t>::max();

// The node's value is the best of its children's negated values: minus the least child
// value. A child whose value equals the least of those before it is a tie and costs a draw.
inline TErgebnis Zusammen(const TKinder& K) {
  TErgebnis E{.Wert = 0, .Ziehungen = 0, .Besucht = 1 + K.Besucht, .Blaetter = K.Blaetter};
  std::int32_t Kleinster = Unerreichbar;
  for (int Saeule = 0; Saeule < Saeulen; ++Saeule) {
    if ((K.Frei >> Saeule & 1U) == 0) continue;
    E.Ziehungen += K.Ziehungen[Saeule] + (K.Wert[Saeule] == Kleinster);
    Kleinster = std::min(Kleinster, K.Wert[Saeule]);
  }
  E.Wert = -Kleinster;
  return E;
}

}  // namespace suchkern
