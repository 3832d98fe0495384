// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/game/minimax.h"

#include <algorithm>
#include <map>
#include <utility>

#include "game/regeln.h"

namespace {

using TGedaechtnis = std::map<std::pair<std::array<std::uint8_t, Felder>, std::uint8_t>, int>;

int Wert(const TBrett& B, TGedaechtnis& G);

// The score of dropping a ball into the column, for the player who drops it.
int Zugwert(const TBrett& B, int Saeule, TGedaechtnis& G) {
  const TBrett C = Fallen(B, Saeule);
  if (Zensus(C).HatVier(B.AmZug)) return Minimaxsieg - 1;
  if (Voll(C)) return 0;
  // The opponent's win in k plies is our loss in k + 1, and the other way round.
  const int w = Wert(C, G);
  if (w > 0) return -(w - 1);
  if (w < 0) return -(w + 1);
  return 0;
}

int Wert(const TBrett& B, TGedaechtnis& G) {
  const auto Schluessel = std::make_pair(B.Feld, B.AmZug);
  if (auto it = G.find(Schluessel); it != G.end()) return it->second;
  int Bester = -Minimaxsieg;
  for (int Saeule = 0; Saeule < Saeulen; ++Saeule)
    if (HatPlatz(B, Saeule)) Bester = std::max(Bester, Zugwert(B, Saeule, G));
  G.emplace(Schluessel, Bester);
  return Bester;
}

}  // namespace

TMinimax Minimax(const TBrett& B) {
  TGedaechtnis G;
  TMinimax M;
  M.Wert = -Minimaxsieg;
  for (int Saeule = 0; Saeule < Saeulen; ++Saeule) {
    if (!HatPlatz(B, Saeule)) continue;
    M.Zugwerte[Saeule] = Zugwert(B, Saeule, G);
    M.Wert = std::max(M.Wert, *M.Zugwerte[Saeule]);
  }
  return M;
}
