// SPDX-License-Identifier: GPL-3.0-or-later
#include "view3d/grafik.h"

#include <cmath>
#include <numbers>

namespace {

// The angle is stored as a double before its sine and cosine are taken, so a turn is
// exactly the same whichever routine computes it.
double Bogenmass(std::int32_t Winkel) {
  return static_cast<double>(static_cast<long double>(Winkel) * std::numbers::pi_v<long double> /
                             360.0L);
}

std::int32_t Pixel(double Koordinate, double Mitte) {
  const long double Wert = static_cast<long double>(Koordinate) * Massstab + Mitte;
  return static_cast<std::int32_t>(Wert);  // truncates toward zero: -11.3 is -11
}

}  // namespace

TVektor Vektor(double X, double Y, double Z) {
  return TVektor{X, Y, Z};
}

TVektor Rotation(TVektor V, std::int32_t WinkelX, std::int32_t WinkelY, std::int32_t WinkelZ) {
  const long double a = Bogenmass(WinkelX);
  const long double b = Bogenmass(WinkelY);
  const long double c = Bogenmass(WinkelZ);
  const long double sa = std::sin(a), ca = std::cos(a);
  const long double sb = std::sin(b), cb = std::cos(b);
  const long double sc = std::sin(c), cc = std::cos(c);
  const long double x = V.X, y = V.Y, z = V.Z;

  // Everything stays in extended precision; each coordinate is rounded once when stored.
  TVektor Ergebnis;
  Ergebnis.X = static_cast<double>(cb * cc * x - (cc * sb * sa + sc * ca) * y -
                                   (cc * sb * ca - sc * sa) * z);
  Ergebnis.Y = static_cast<double>(sc * cb * x - (sc * sb * sa - cc * ca) * y -
                                   (sc * sb * ca + cc * sa) * z);
  Ergebnis.Z = static_cast<double>(sb * x + cb * sa * y + cb * ca * z);
  return Ergebnis;
}

TPunkt Projektion(TVektor V) {
  return TPunkt{Pixel(V.X, MitteX), Pixel(V.Y, MitteY)};
}
