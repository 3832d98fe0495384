// SPDX-License-Identifier: GPL-3.0-or-later
#include "view3d/szene.h"

void TSzene::Aufbauen() {
  // Y runs against the board's y, so row 0 lies at the top of the unturned picture.
  for (int x = 0; x < Seite; ++x) {
    for (int y = Seite - 1; y >= 0; --y) {
      const double X = x - 1.5;
      const double Y = 1.5 - y;
      for (int z = 0; z < Seite; ++z) {
        Punkte[KugelIndex(x, y, z)] = Vektor(X, Y, z / 2.0 - 1.5);
      }
      Punkte[FussIndex(x, y)] = Vektor(X, Y, -2.0);
      Punkte[KopfIndex(x, y)] = Vektor(X, Y, 0.5);
    }
  }
  for (int i = 0; i <= 1; ++i) {
    for (int j = 0; j <= 1; ++j) {
      Punkte[EckIndex(i, j)] = Vektor((i - 0.5) * 4, (j - 0.5) * 4, -2.0);
    }
  }
  Drehen(0, 0, 45);
}

void TSzene::Drehen(std::int32_t WinkelX, std::int32_t WinkelY, std::int32_t WinkelZ) {
  for (TVektor& Punkt : Punkte) {
    Punkt = Rotation(Punkt, WinkelX, WinkelY, WinkelZ);
  }
}
