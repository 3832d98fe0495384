// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/tipp.h"

TAnalyse Tippsuche(const TBrett& B, int Tiefe, TZufall& Zufall) {
  return Durchsuche(B, Tiefe, Zufall);
}
