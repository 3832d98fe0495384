// SPDX-License-Identifier: GPL-3.0-or-later
// The geometry of the 3D view: points of the model, the turn of one point and the
// orthographic projection to a pixel of the view's client area. Needs no window.
#pragma once

#include <cstdint>

// A point of the model. X runs right on the screen, Y down, Z along the line of sight.
struct TVektor {
  double X = 0.0;
  double Y = 0.0;
  double Z = 0.0;

  friend bool operator==(const TVektor&, const TVektor&) = default;
};

// A pixel of the view's client area, origin top left, Y growing downwards.
struct TPunkt {
  std::int32_t X = 0;
  std::int32_t Y = 0;

  friend bool operator==(const TPunkt&, const TPunkt&) = default;
};

// Pixels per model unit, and the pixel on which the model's origin lands.
inline constexpr double Massstab = 100.0;
inline constexpr double MitteX = 340.0;
inline constexpr double MitteY = 250.0;

TVektor Vektor(double X, double Y, double Z);

// V turned about X by WinkelX, then about Y by -WinkelY, then about Z by WinkelZ.
// Angles count in units of pi/360 (half a degree): 720 units are a full turn.
TVektor Rotation(TVektor V, std::int32_t WinkelX, std::int32_t WinkelY, std::int32_t WinkelZ);

// The pixel on which V lands; Z is dropped, the pixel truncated toward zero.
TPunkt Projektion(TVektor V);
