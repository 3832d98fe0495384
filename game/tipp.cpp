#include "game/tipp.h"

TAnalyse Tippsuche(const TBrett& B, int Tiefe, TZufall& Zufall) {
  // The search draws from the shared generator; lend it the hint's state and take both back.
  TZufall& Geteilt = Zufallsgenerator();
  const TZufall Gemerkt = Geteilt;
  Geteilt = Zufall;
  const TAnalyse A = Durchsuche(B, Tiefe);
  Zufall = Geteilt;
  Geteilt = Gemerkt;
  return A;
}
