// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the positions of the solver's benchmark: games of the computer player at depth 3
// against itself after four random opening moves, each game giving at most one position to
// each set, and no position twice; a position counts when the game is not over and the player to
// move neither wins at once nor has to block. One line per position: the balls, the board, the
// player to move.
//   turmelo-loeserstellungen > bench/loeserstellungen.txt
#include <algorithm>
#include <iostream>
#include <map>
#include <random>
#include <vector>

#include "game/analyse.h"
#include "game/bitbrett.h"
#include "game/brettext.h"
#include "game/regeln.h"

namespace {

constexpr int ProSatz = 20;
constexpr int Eroeffnungszuege = 4;
constexpr int Tiefe = 3;
const std::vector<int> Saetze{24, 28, 32, 36, 40};

bool Frei(const TBrett& B) {
  if (Vorbei(B)) return false;
  const TBitbrett P = Bitbrett(B);
  const TBits Sp = Spielbar(P.Alle);
  return (Vollender(P.Eigen) & Sp) == 0 && (Vollender(P.Fremd()) & Sp) == 0;
}

}  // namespace

int main() {
  std::map<int, std::vector<TBrett>> Gefunden;
  std::mt19937 Eroeffnung(2026);
  TZufall Zufall(1216);
  TSuchart Art;
  Art.Threads = 1;
  auto Voll = [&] {
    for (int n : Saetze)
      if (Gefunden[n].size() < ProSatz) return false;
    return true;
  };
  while (!Voll()) {
    TBrett B;
    B.AmZug = Spieler1;
    for (int Ball = 0; Ball < Felder && !Vorbei(B); ++Ball) {
      for (int n : Saetze)
        if (Ball == n && Frei(B) && Gefunden[n].size() < ProSatz &&
            std::find(Gefunden[n].begin(), Gefunden[n].end(), B) == Gefunden[n].end())
          Gefunden[n].push_back(B);
      int Saeule;
      if (Ball < Eroeffnungszuege) {
        do Saeule = std::uniform_int_distribution<int>(0, Saeulen - 1)(Eroeffnung);
        while (!HatPlatz(B, Saeule));
      } else {
        Saeule = SaeuleVon(Durchsuche(B, Tiefe, Zufall, Art).Zug);
      }
      B = Fallen(B, Saeule);
    }
  }
  for (int n : Saetze)
    for (const TBrett& B : Gefunden[n])
      std::cout << n << ' ' << Brettext(B) << ' ' << int{B.AmZug} << '\n';
}
