// SPDX-License-Identifier: GPL-3.0-or-later
// Readable failure messages for the geometry's value types.
#pragma once

#include <ostream>

#include "view3d/grafik.h"

inline void PrintTo(const TPunkt& P, std::ostream* os) {
  *os << "(" << P.X << ", " << P.Y << ")";
}
inline void PrintTo(const TVektor& V, std::ostream* os) {
  *os << "(" << V.X << ", " << V.Y << ", " << V.Z << ")";
}
