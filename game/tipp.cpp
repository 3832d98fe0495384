#include "game/tipp.h"

TAnalyse Tippsuche(const TBrett& B, int Tiefe, TZufall& Zufall) {
  return Durchsuche(B, Tiefe, Zufall);
}
