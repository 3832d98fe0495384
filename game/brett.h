// SPDX-License-Identifier: GPL-3.0-or-later
// The board's vocabulary, named once: cells and columns and their coordinates, the cell
// codes, the players, positions and moves, and the sums a line of four cells can have.
#pragma once

#include <array>
#include <cstdint>

// The grid is Seite cells along each edge. A column (rod) is numbered x*4 + y, a cell
// x*16 + y*4 + z, z being the height with 0 at the bottom.
inline constexpr int Seite = 4;
inline constexpr int Saeulen = Seite * Seite;
inline constexpr int Felder = Saeulen * Seite;
inline constexpr int Oberste = Seite - 1;  // the height of a column's top cell

constexpr int Saeulennummer(int x, int y) {
  return x * Seite + y;
}
constexpr int SaeuleX(int Saeule) {
  return Saeule / Seite;
}
constexpr int SaeuleY(int Saeule) {
  return Saeule % Seite;
}
constexpr int Feldnummer(int x, int y, int z) {
  return Saeulennummer(x, y) * Seite + z;
}
constexpr int FeldIn(int Saeule, int z) {
  return Saeule * Seite + z;
}
constexpr int SaeuleVon(int Feld) {
  return Feld / Seite;
}
constexpr int HoeheVon(int Feld) {
  return Feld % Seite;
}

// Cell codes: 0 empty, 1 ball of player 1 (blue), 5 ball of player 2 (red); 2 and 4 mark
// the winning line of a finished game won by player 2 or player 1.
inline constexpr std::uint8_t Leer = 0;
inline constexpr std::uint8_t MarkeSiegRot = 2;
inline constexpr std::uint8_t MarkeSiegBlau = 4;

// Players 1 and 2; player 1 moves first.
inline constexpr std::uint8_t Spieler1 = 1;
inline constexpr std::uint8_t Spieler2 = 2;
constexpr std::uint8_t Gegner(std::uint8_t Spieler) {
  return Spieler == Spieler1 ? Spieler2 : Spieler1;
}
// Cell code of each player's balls, indexed by player number 1..2 (index 0 unused).
inline constexpr std::array<std::uint8_t, 3> Kugelwert{0, 1, 5};

// A line holding k balls of one player and nothing else sums to k times that player's code:
// 4 is a line of four of player 1, 20 one of player 2. Sums run from 0 to GroessteSumme.
inline constexpr int Linienlaenge = Seite;
inline constexpr int GroessteSumme = Linienlaenge * Kugelwert[Spieler2];
constexpr int VierSumme(std::uint8_t Spieler) {
  return Linienlaenge * Kugelwert[Spieler];
}

// A position: the cell codes in the flat order above, and the player to move.
struct TBrett {
  std::array<std::uint8_t, Felder> Feld{};
  std::uint8_t AmZug = 0;

  static constexpr int Index(int x, int y, int z) { return Feldnummer(x, y, z); }
  std::uint8_t& Zelle(int x, int y, int z) { return Feld[Index(x, y, z)]; }
  std::uint8_t Zelle(int x, int y, int z) const { return Feld[Index(x, y, z)]; }

  friend bool operator==(const TBrett&, const TBrett&) = default;
};

// A move: the column a ball is dropped into. KeinZug, (-1, -1), means no column at all.
struct TZug {
  std::int32_t X = 0;
  std::int32_t Y = 0;

  friend bool operator==(const TZug&, const TZug&) = default;
};
inline constexpr TZug KeinZug{-1, -1};

constexpr TZug ZugIn(int Saeule) {
  return {SaeuleX(Saeule), SaeuleY(Saeule)};
}
constexpr int SaeuleVon(TZug Zug) {
  return Saeulennummer(Zug.X, Zug.Y);
}
constexpr bool AufDemBrett(TZug Zug) {
  return Zug.X >= 0 && Zug.X < Seite && Zug.Y >= 0 && Zug.Y < Seite;
}

// A cell by its coordinates.
struct TFeld {
  std::uint8_t X = 0;
  std::uint8_t Y = 0;
  std::uint8_t Z = 0;

  friend bool operator==(const TFeld&, const TFeld&) = default;
};

constexpr TFeld FeldVon(int Feld) {
  return {static_cast<std::uint8_t>(SaeuleX(SaeuleVon(Feld))),
          static_cast<std::uint8_t>(SaeuleY(SaeuleVon(Feld))),
          static_cast<std::uint8_t>(HoeheVon(Feld))};
}
constexpr int Feldnummer(TFeld f) {
  return Feldnummer(f.X, f.Y, f.Z);
}

// The census: how many of the 76 lines have each sum of cell codes.
using TLinienZahl = std::array<std::int32_t, GroessteSumme + 1>;
// The four cells of a line of four, in the line's own order.
using TSiegerlinie = std::array<TFeld, Linienlaenge>;
