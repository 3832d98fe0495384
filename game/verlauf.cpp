// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/verlauf.h"

#include "game/regeln.h"

TBrett TVerlauf::StellungNach(std::size_t n) const {
  TBrett B = Anfangsstellung();
  for (std::size_t i = 0; i < n && i < zuege_.size(); ++i) B = Fallen(B, SaeuleVon(zuege_[i]));
  return B;
}

TZugfehler TVerlauf::Pruefe(TZug Zug) const {
  if (!AufDemBrett(Zug)) return TZugfehler::KeineSaeule;
  if (Vorbei(stellung_)) return TZugfehler::SpielVorbei;
  if (!HatPlatz(stellung_, SaeuleVon(Zug))) return TZugfehler::SaeuleVoll;
  return TZugfehler::Keiner;
}

void TVerlauf::Ziehe(TZug Zug) {
  ebenen_.push_back(Fuellung(stellung_, SaeuleVon(Zug)));
  zuege_.push_back(Zug);
  stellung_ = Fallen(stellung_, SaeuleVon(Zug));
}

void TVerlauf::KuerzeAuf(std::size_t n) {
  if (n >= zuege_.size()) return;
  zuege_.resize(n);
  ebenen_.resize(n);
  stellung_ = StellungNach(n);
}
