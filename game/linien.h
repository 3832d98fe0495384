// The 76 lines of the grid in scan order, each as the flat index of its first cell and the
// fixed step to the next, and for every cell the lines through it.
#pragma once

#include <array>
#include <cstdint>

struct TLinie {
  std::uint8_t Start = 0;
  std::uint8_t Schritt = 0;

  constexpr int Feld(int k) const { return Start + k * Schritt; }
};

inline constexpr int AnzahlLinien = 76;

inline constexpr std::array<TLinie, AnzahlLinien> Linientabelle = [] {
  std::array<TLinie, AnzahlLinien> t{};
  int n = 0;
  auto add = [&](int Start, int Schritt) {
    t[n++] = {static_cast<std::uint8_t>(Start), static_cast<std::uint8_t>(Schritt)};
  };
  for (int a = 0; a < 4; ++a)
    for (int b = 0; b < 4; ++b) add(16 * a + 4 * b, 1);  // columns (x, y)
  for (int a = 0; a < 4; ++a)
    for (int b = 0; b < 4; ++b) add(4 * a + b, 16);  // rows along x at (y, z)
  for (int a = 0; a < 4; ++a)
    for (int b = 0; b < 4; ++b) add(16 * a + b, 4);  // rows along y at (x, z)
  for (int a = 0; a < 4; ++a) add(16 * a, 5);
  for (int a = 0; a < 4; ++a) add(16 * a + 3, 3);
  for (int a = 0; a < 4; ++a) add(4 * a, 17);
  for (int a = 0; a < 4; ++a) add(4 * a + 3, 15);
  for (int a = 0; a < 4; ++a) add(a, 20);
  for (int a = 0; a < 4; ++a) add(a + 12, 12);
  add(0, 21);
  add(3, 19);
  add(12, 13);
  add(15, 11);
  return t;
}();

// Corners and the eight inner cells lie on seven lines, every other cell on four.
inline constexpr int MaxLinienProFeld = 7;

struct TFeldLinien {
  std::uint8_t Anzahl = 0;
  std::array<std::uint8_t, MaxLinienProFeld> Linie{};
};

inline constexpr std::array<TFeldLinien, 64> LinienDurchFeld = [] {
  std::array<TFeldLinien, 64> t{};
  for (int l = 0; l < AnzahlLinien; ++l)
    for (int k = 0; k < 4; ++k) {
      auto& f = t[Linientabelle[l].Feld(k)];
      f.Linie[f.Anzahl++] = static_cast<std::uint8_t>(l);
    }
  return t;
}();
