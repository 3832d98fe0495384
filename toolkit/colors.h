// SPDX-License-Identifier: GPL-3.0-or-later
// Colours as the game's forms know them: $00BBGGRR values and the named constants.
#pragma once

#include <QColor>
#include <cstdint>

using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clGray = 0x808080;
// A system colour: the high bit marks it, and it is looked up in the current palette
// whenever something is painted with it.
inline constexpr TColor clBtnFace = 0x8000000F;

constexpr TColor RGB(int R, int G, int B) {
  return static_cast<TColor>((B & 0xFF) << 16 | (G & 0xFF) << 8 | (R & 0xFF));
}

QColor ColorToQColor(TColor Color);
