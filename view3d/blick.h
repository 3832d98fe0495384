// SPDX-License-Identifier: GPL-3.0-or-later
// The viewing direction that a drag with the left button sets from the pointer position.
#pragma once

#include <cstdint>

struct TBlick {
  std::int32_t WinkelX = 0;  // tilt about the horizontal screen axis, from Y
  std::int32_t WinkelY = 0;  // turn about the vertical screen axis, from X

  friend bool operator==(const TBlick&, const TBlick&) = default;
};

// X, Y: pointer in client pixels; Breite, Hoehe: the window's OUTER size. The middle of
// the width looks straight down; the left edge and the full height are 90 degrees off.
TBlick Blickrichtung(std::int32_t X, std::int32_t Y, std::int32_t Breite, std::int32_t Hoehe);
