// SPDX-License-Identifier: GPL-3.0-or-later
// What the 3D view shows once it has drawn its start view.
#pragma once

#include <QImage>

// The base plate of the start view spans the quadrilateral through (331, 150), (121, 453),
// (447, 578) and (657, 276); its middle is plate, the top right corner is background.
inline bool AnsichtGezeichnet(const QImage& bild) {
  constexpr QRgb Silber = qRgb(192, 192, 192);
  constexpr QRgb Grau = qRgb(128, 128, 128);
  if (bild.width() < 660 || bild.height() < 400) return false;
  int grau = 0;
  for (int dx = -3; dx <= 3; ++dx) grau += bild.pixel(389 + dx, 364 + dx) == Grau;
  return bild.pixel(640, 40) == Silber && grau >= 5;
}
