// The rules of 3D-Turmelo and the computer player: positions, moves, the census of the
// 76 lines, the end test, the evaluation and the fixed-depth negamax search.
// No window code lives here.
#pragma once

#include <array>
#include <cstdint>

// A position: 64 cell codes, cell (x, y, z) at x*16 + y*4 + z (z is the height, 0 at the
// bottom), and the player to move.
struct TBrett {
  std::array<std::uint8_t, 64> Feld{};
  std::uint8_t AmZug = 0;

  static constexpr int Index(int x, int y, int z) { return x * 16 + y * 4 + z; }
  std::uint8_t& Zelle(int x, int y, int z) { return Feld[Index(x, y, z)]; }
  std::uint8_t Zelle(int x, int y, int z) const { return Feld[Index(x, y, z)]; }

  friend bool operator==(const TBrett&, const TBrett&) = default;
};

// A move: the column a ball is dropped into. (-1, -1) means no column at all.
struct TZug {
  std::int32_t X = 0;
  std::int32_t Y = 0;

  friend bool operator==(const TZug&, const TZug&) = default;
};
inline constexpr TZug KeinZug{-1, -1};

// Cell codes: 0 empty, 1 ball of player 1, 5 ball of player 2; 2 and 4 mark the winning
// line of a finished game won by player 2 or player 1.
inline constexpr std::uint8_t Leer = 0;
inline constexpr std::uint8_t MarkeSiegRot = 2;
inline constexpr std::uint8_t MarkeSiegBlau = 4;

// Player kinds.
inline constexpr std::uint8_t KeinSpieler = 0;
inline constexpr std::uint8_t Mensch = 1;
inline constexpr std::uint8_t Computer = 2;

// Cell code of each player's balls, indexed by player number 1..2 (index 0 unused).
inline constexpr std::array<std::uint8_t, 3> Kugelwert{0, 1, 5};

// The census: how many of the 76 lines have each sum of cell codes 0..20.
using TLinienZahl = std::array<std::int32_t, 21>;

struct TFeld {
  std::uint8_t X = 0;
  std::uint8_t Y = 0;
  std::uint8_t Z = 0;

  friend bool operator==(const TFeld&, const TFeld&) = default;
};
// The four cells of the last line of four the census found, in the line's own order.
using TSiegerlinie = std::array<TFeld, 4>;

// Weights of the evaluation, in the order: one opponent ball, one own ball, two opponent
// balls, two own, three opponent, three own, four opponent, four own.
inline constexpr std::array<std::int32_t, 8> Gewichte{1, 2, 50, 150, 500, 1000, 50000, 100000};

class TSpiel {
 public:
  TSpiel(std::uint8_t Art1, std::uint8_t Art2, std::int32_t Tiefe);

  TBrett Brett;
  std::array<std::uint8_t, 3> Spielerart{};  // indexed by player number 1..2
  std::int32_t Suchtiefe = 0;
  TSiegerlinie Siegerlinie{};

  bool ZugMoeglich(TBrett B, TZug Zug) const;
  std::int32_t Hoehe(TBrett B, TZug Zug) const;
  TBrett Ziehe(TBrett B, TZug Zug) const;

  // Counts the lines by sum; records a line of four in Siegerlinie (the last one in scan
  // order wins).
  TLinienZahl Linien(TBrett B);
  bool Ende(TBrett B);
  std::int32_t Bewertung(TBrett B);

  // Negamax value of B for the player to move in it; Zug receives the chosen move.
  std::int32_t Suche(std::int32_t Tiefe, TBrett B, TZug& Zug);
  void ComputerZug(std::int32_t& Wert, TZug& Zug);
};
