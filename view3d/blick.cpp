// SPDX-License-Identifier: GPL-3.0-or-later
#include "view3d/blick.h"

TBlick Blickrichtung(std::int32_t X, std::int32_t Y, std::int32_t Breite, std::int32_t Hoehe) {
  // 2X - W stays a 32-bit integer; the quotient is extended and then truncated toward
  // zero, so a pointer just left of the middle still gives 0, not -1.
  const std::int32_t Versatz = 2 * X - Breite;
  TBlick Blick;
  Blick.WinkelY = static_cast<std::int32_t>(static_cast<long double>(Versatz) / Breite * 180);
  Blick.WinkelX = static_cast<std::int32_t>(static_cast<long double>(Y) / Hoehe * 180);
  return Blick;
}
