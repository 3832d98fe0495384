// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/loeser_wurzel.h"

#include <thread>

#include "game/regeln.h"

namespace loeserwurzel {
namespace {

// The loop of one thread: it takes tasks by the shared counter, and once the row is used up it
// joins the first task not yet finished. It returns when Genug is set, when no task is left open,
// or when its searcher was halted with its task still open.
void Arbeite(TPhase& Ph, TArbeit Arbeit, TLoesersuche& S, const TBitbrett& P,
             const TStopp& Gesamt) {
  for (;;) {
    if (Gesamt.Genug != nullptr && Gesamt.Genug->load()) return;
    // The counter hands each index to one thread only. It keeps growing past the end of the row,
    // so every later round of the loop goes looking for a task to join.
    const int i = Ph.Naechste.fetch_add(1);
    TAufgabe* A = nullptr;
    if (i < static_cast<int>(Ph.Reihe.size())) {
      A = Ph.Reihe[i];
    } else {
      for (TAufgabe* B : Ph.Reihe)
        if (!B->Erledigt.load()) {
          A = B;
          break;
        }
      if (A == nullptr) return;
    }
    if (A->Erledigt.load()) continue;
    TStopp St = Gesamt;
    // The task's own flag becomes one of the stop conditions, so that threads sharing a task give
    // up once one of them has finished it.
    St.Erledigt = &A->Erledigt;
    Arbeit(S, P, *A, St);
    if (S.Angehalten() && !A->Erledigt.load()) return;  // out of time or cancelled
  }
}

// The signs of the bounds decide the outcome, the plies are known only where the bounds meet: 3
// and 7 give a win with -1 for the plies, 0 and 5 settle nothing.
TLoeserwert Wertvon(const TAufgabe& A, int Baelle) {
  if (A.Unten > 0) return {TAusgang::Sieg, A.Unten == A.Oben ? EndballVon(A.Unten) - Baelle : -1};
  if (A.Oben < 0)
    return {TAusgang::Niederlage, A.Unten == A.Oben ? EndballVon(A.Oben) - Baelle : -1};
  if (A.Unten == 0 && A.Oben == 0) return {TAusgang::Remis, Felder - Baelle};
  return {};
}

}  // namespace

// Sucher must not be empty, since the calling thread works with Sucher[0]. The helpers hold
// references to the arguments, which stay valid because all are joined before the return.
void Verteile(TPhase& Ph, TArbeit Arbeit, std::vector<TLoesersuche>& Sucher, const TBitbrett& P,
              const TStopp& Gesamt) {
  std::vector<std::thread> Helfer;
  for (std::size_t t = 1; t < Sucher.size(); ++t)
    Helfer.emplace_back([&, t] { Arbeite(Ph, Arbeit, Sucher[t], P, Gesamt); });
  Arbeite(Ph, Arbeit, Sucher[0], P, Gesamt);
  for (std::thread& h : Helfer) h.join();
}

void Fasse(TLoesung& L, const std::vector<TAufgabe>& Aufgaben, int Baelle) {
  const TAufgabe* Sieg = nullptr;
  const TAufgabe* Remis = nullptr;
  const TAufgabe* Niederlage = nullptr;
  bool AlleBekannt = true, SiegeGenau = true, NiederlagenGenau = true, KeinSieg = true;
  for (const TAufgabe& A : Aufgaben) {
    // Judged by the upper bound, not by the outcome: a move bounded by -5 and 0 is still unknown,
    // yet it cannot win and so does not stand in the way of a draw.
    KeinSieg &= A.Oben <= 0;
    const TLoeserwert W = Wertvon(A, Baelle);
    L.Zugwerte[A.Saeule] = W;
    switch (W.Ausgang) {
      case TAusgang::Sieg:
        SiegeGenau &= W.Halbzuege >= 0;
        if (Sieg == nullptr || A.Unten > Sieg->Unten) Sieg = &A;
        break;
      case TAusgang::Remis:
        if (Remis == nullptr) Remis = &A;
        break;
      case TAusgang::Niederlage:
        NiederlagenGenau &= W.Halbzuege >= 0;
        // The loss that may last longest: without the plies, a move that loses at once has
        // the lowest upper bound, while its lower bound is the only one known.
        if (Niederlage == nullptr || A.Oben > Niederlage->Oben ||
            (A.Oben == Niederlage->Oben && A.Unten > Niederlage->Unten))
          Niederlage = &A;
        break;
      case TAusgang::Unbekannt:
        AlleBekannt = false;
        break;
    }
  }
  const TAufgabe* Bester = nullptr;
  if (Sieg != nullptr) {
    Bester = Sieg;
    // One win with open bounds could still be the faster one, so the plies are given only if those
    // of every winning move are exact.
    L.Wert = {TAusgang::Sieg, SiegeGenau ? L.Zugwerte[Sieg->Saeule].Halbzuege : -1};
  } else if (KeinSieg && Remis != nullptr) {
    Bester = Remis;
    L.Wert = {TAusgang::Remis, Felder - Baelle};
  } else if (AlleBekannt && Niederlage != nullptr) {
    // An undecided move might still save the game, so a loss needs every move known.
    Bester = Niederlage;
    L.Wert = {TAusgang::Niederlage,
              NiederlagenGenau ? L.Zugwerte[Niederlage->Saeule].Halbzuege : -1};
  }
  // With no case proven, say a draw beside a move that may yet win, the value and best move in L
  // stay as they came.
  if (Bester != nullptr) L.BesterZug = ZugIn(Bester->Saeule);
}

}  // namespace loeserwurzel
