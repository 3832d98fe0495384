#include "game/verlauf.h"

TBrett TVerlauf::StellungNach(std::size_t n) const {
  const TSpiel Regeln(KeinSpieler, KeinSpieler, 0);
  TBrett B = Regeln.Brett;
  for (std::size_t i = 0; i < n && i < zuege_.size(); ++i) B = Regeln.Ziehe(B, zuege_[i]);
  return B;
}

TZugfehler TVerlauf::Pruefe(TZug Zug) const {
  if (Zug.X < 0 || Zug.X > 3 || Zug.Y < 0 || Zug.Y > 3) return TZugfehler::KeineSaeule;
  // The end test records a line of four in its object; this one is thrown away.
  TSpiel Regeln(KeinSpieler, KeinSpieler, 0);
  if (Regeln.Ende(stellung_)) return TZugfehler::SpielVorbei;
  if (!Regeln.ZugMoeglich(stellung_, Zug)) return TZugfehler::SaeuleVoll;
  return TZugfehler::Keiner;
}

void TVerlauf::Ziehe(TZug Zug) {
  const TSpiel Regeln(KeinSpieler, KeinSpieler, 0);
  ebenen_.push_back(Regeln.Hoehe(stellung_, Zug));
  zuege_.push_back(Zug);
  stellung_ = Regeln.Ziehe(stellung_, Zug);
}

void TVerlauf::KuerzeAuf(std::size_t n) {
  if (n >= zuege_.size()) return;
  zuege_.resize(n);
  ebenen_.resize(n);
  stellung_ = StellungNach(n);
}
