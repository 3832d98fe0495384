// SPDX-License-Identifier: GPL-3.0-or-later
// The 76 lines of the grid in scan order, each as the flat index of its first cell and the
// fixed step to the next, and for every cell the lines through it.
#pragma once

#include <array>
#include <cstdint>

#include "game/brett.h"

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
  constexpr int dx = Feldnummer(1, 0, 0);
  constexpr int dy = Feldnummer(0, 1, 0);
  constexpr int dz = Feldnummer(0, 0, 1);
  constexpr int o = Oberste;
  for (int a = 0; a < Seite; ++a)
    for (int b = 0; b < Seite; ++b) add(Feldnummer(a, b, 0), dz);  // columns (x, y)
  for (int a = 0; a < Seite; ++a)
    for (int b = 0; b < Seite; ++b) add(Feldnummer(0, a, b), dx);  // rows along x at (y, z)
  for (int a = 0; a < Seite; ++a)
    for (int b = 0; b < Seite; ++b) add(Feldnummer(a, 0, b), dy);  // rows along y at (x, z)
  for (int a = 0; a < Seite; ++a) add(Feldnummer(a, 0, 0), dy + dz);
  for (int a = 0; a < Seite; ++a) add(Feldnummer(a, 0, o), dy - dz);
  for (int a = 0; a < Seite; ++a) add(Feldnummer(0, a, 0), dx + dz);
  for (int a = 0; a < Seite; ++a) add(Feldnummer(0, a, o), dx - dz);
  for (int a = 0; a < Seite; ++a) add(Feldnummer(0, 0, a), dx + dy);
  for (int a = 0; a < Seite; ++a) add(Feldnummer(0, o, a), dx - dy);
  add(Feldnummer(0, 0, 0), dx + dy + dz);
  add(Feldnummer(0, 0, o), dx + dy - dz);
  add(Feldnummer(0, o, 0), dx - dy + dz);
  add(Feldnummer(0, o, o), dx - dy - dz);
  return t;
}();

// Corners and the eight inner cells lie on seven lines, every other cell on four.
inline constexpr int MaxLinienProFeld = 7;

struct TFeldLinien {
  std::uint8_t Anzahl = 0;
  std::array<std::uint8_t, MaxLinienProFeld> Linie{};

  constexpr const std::uint8_t* begin() const { return Linie.data(); }
  constexpr const std::uint8_t* end() const { return Linie.data() + Anzahl; }
};

inline constexpr std::array<TFeldLinien, Felder> LinienDurchFeld = [] {
  std::array<TFeldLinien, Felder> t{};
  for (int l = 0; l < AnzahlLinien; ++l)
    for (int k = 0; k < Linienlaenge; ++k) {
      auto& f = t[Linientabelle[l].Feld(k)];
      f.Linie[f.Anzahl++] = static_cast<std::uint8_t>(l);
    }
  return t;
}();
