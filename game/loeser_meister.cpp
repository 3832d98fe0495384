// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/loeser_meister.h"

#include <algorithm>
#include <chrono>

#include "game/bitbrett.h"
#include "game/regeln.h"

namespace {

using TUhr = std::chrono::steady_clock;

// The solver's share of the budget by the balls on the board. Early in the game it proves
// little beyond a few lost moves, and the fallback needs the time more; from about 28 balls
// on it often finishes within a second, and where it does not, the fallback, deep as it
// gets with few columns left, still misjudges the end more often than the solver.
struct TAnteil {
  int AbBaellen;
  int Zaehler, Nenner;
};
constexpr TAnteil Anteile[] = {{0, 1, 8}, {20, 1, 4}, {28, 1, 2}, {32, 3, 4}};

TBudget Loeserzeit(int Baelle, TBudget Budget) {
  TAnteil A = Anteile[0];
  for (const TAnteil& a : Anteile)
    if (Baelle >= a.AbBaellen) A = a;
  return Budget / A.Nenner * A.Zaehler;  // no overflow however long the budget
}

}  // namespace

TZug MeisterZug(TLoeser& Loeser, const TBrett& B, TBudget Budget,
                const std::atomic<bool>* Abbruch) {
  const TUhr::time_point Start = TUhr::now();
  const int Baelle = Bitzahl(Bitbrett(B).Alle);
  const TLoesung L = Loeser.Loese(B, Loeserzeit(Baelle, Budget), Abbruch);
  if (Vorbei(B)) return L.BesterZug;
  // A proven win is played as proven, and so is a proven loss once the plies of every move
  // are known, the slowest; without them the solver's choice may be a loss at once, while
  // the fallback keeps the game going where the opponent may still go wrong. A proven draw
  // leaves the choice among the drawing moves to the fallback, for the same reason.
  const TAusgang Wert = L.Wert.Ausgang;
  const bool Remis = Wert == TAusgang::Remis;
  const bool Verloren = Wert == TAusgang::Niederlage;
  if (AufDemBrett(L.BesterZug) && (Wert == TAusgang::Sieg || (Verloren && L.Wert.Halbzuege >= 0)))
    return L.BesterZug;
  std::uint16_t Erlaubt = Verloren ? AlleSaeulen : 0;
  for (int Saeule = 0; Saeule < Saeulen; ++Saeule) {
    const TAusgang A = L.Zugwerte[Saeule].Ausgang;
    if (Remis ? A == TAusgang::Remis : A != TAusgang::Niederlage) Erlaubt |= 1U << Saeule;
  }
  const auto Verbraucht = std::chrono::duration_cast<TBudget>(TUhr::now() - Start);
  const TRueckfall R = Rueckfallzug(Loeser.Tabelle(), B, std::max(Budget - Verbraucht, TBudget(0)),
                                    Abbruch, Erlaubt);
  // Cancelled before the fallback finished a depth: the solver's draw still stands.
  return AufDemBrett(R.Zug) ? R.Zug : L.BesterZug;
}

TZug MeisterZug(const TBrett& B, TBudget Budget, const std::atomic<bool>* Abbruch) {
  TLoeser Loeser;
  return MeisterZug(Loeser, B, Budget, Abbruch);
}
