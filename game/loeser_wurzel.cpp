// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/loeser_wurzel.h"

#include <algorithm>
#include <thread>

#include "game/regeln.h"

namespace loeserwurzel {
namespace {

bool Genug(const TStopp& St) {
  return St.Genug != nullptr && St.Genug->load();
}

// On one thread: the tasks in their order.
void Allein(TPhase& Ph, TArbeit Arbeit, TLoesersuche& S, const TBitbrett& P, const TStopp& Gesamt) {
  for (TAufgabe* A : Ph.Reihe) {
    if (Genug(Gesamt)) return;
    if (A->Erledigt.load()) continue;
    Arbeit(TFrage{.Sucher = S, .Aufgabe = *A, .Stopp = Gesamt}, P, *A);
    if (S.Angehalten() && !A->Erledigt.load()) return;  // out of time or cancelled
  }
}

// What a thread of several takes up next: a task of its own, or a test of another's to join,
// or nothing for now, or nothing at all.
struct TWahl {
  TAufgabe* Eigen = nullptr;
  TKnoten* Test = nullptr;
  bool Warten = false;
};

// A test expected to pass first, and the task whose first test all threads share, taken or
// else waited for; then the first task nobody has taken and the first test running, in the
// phase's turn (Gemeinsam: the test first). Moves in different columns commute, so the root's
// moves soon lead to the same positions: tested one after another, the later finds the entries
// the earlier left in the table, where two tests side by side would each search those
// positions themselves.
TWahl Naechstes(const TPhase& Ph) {
  TWahl W;
  TKnoten* Laufend = nullptr;
  for (TAufgabe* A : Ph.Reihe) {
    if (A->Erledigt.load()) continue;
    TKnoten* T = A->Laufend != nullptr && !A->Laufend->Fertig ? A->Laufend : nullptr;
    if (T != nullptr && T->Alle) return {.Test = T};
    if (A->Vorab) return A->Besitzer < 0 ? TWahl{.Eigen = A} : TWahl{.Warten = true};
    if (A->Besitzer < 0 && W.Eigen == nullptr) W.Eigen = A;
    if (T != nullptr && Laufend == nullptr) Laufend = T;
    W.Warten = true;
  }
  if (Laufend != nullptr && (Ph.Gemeinsam || W.Eigen == nullptr)) return {.Test = Laufend};
  if (W.Eigen != nullptr) return {.Eigen = W.Eigen};
  return W;
}

// One of several threads, until every task is finished or its searches are stopped.
void Arbeite(TPhase& Ph, TArbeit Arbeit, TTeilung& T, int Faden, TLoesersuche& S,
             const TBitbrett& P, const TStopp& Gesamt) {
  std::unique_lock L(T.Sperre);
  while (!Genug(Gesamt)) {
    const TWahl W = Naechstes(Ph);
    if (W.Eigen != nullptr) {
      W.Eigen->Besitzer = Faden;
      L.unlock();
      Arbeit({.Sucher = S, .Aufgabe = *W.Eigen, .Stopp = Gesamt, .Teilung = &T, .Faden = Faden}, P,
             *W.Eigen);
      L.lock();
      T.Wecker.notify_all();
      if (!W.Eigen->Erledigt.load()) {
        // Stopped: another thread may still take it up, if it is not stopped as well.
        W.Eigen->Besitzer = -1;
        return;
      }
    } else if (W.Test != nullptr) {
      if (!T.Hilf(Faden, *W.Test, Gesamt, L)) return;
    } else if (W.Warten) {
      T.Wecker.wait(L);
    } else {
      return;
    }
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

std::optional<int> TFrage::Wert(const TBitbrett& Kind, int alpha, bool Alle) const {
  if (Teilung == nullptr) {
    const int r = Sucher.Wert(Kind, alpha, alpha + 1, Stopp);
    if (Sucher.Angehalten()) return std::nullopt;
    return r;
  }
  std::unique_lock L(Teilung->Sperre);
  const std::optional<int> r = Teilung->Teste(Faden, Kind, alpha, Alle, Stopp, L, Aufgabe.Laufend);
  if (Alle) {
    Aufgabe.Vorab = false;
    Teilung->Wecker.notify_all();
  }
  return r;
}

void Verteile(TPhase& Ph, TArbeit Arbeit, std::vector<TLoesersuche>& Sucher,
              TLoesertabelle& Tabelle, const TBitbrett& P, const TStopp& Gesamt) {
  if (Sucher.size() == 1) {
    Allein(Ph, Arbeit, Sucher[0], P, Gesamt);
    return;
  }
  TTeilung T(Tabelle, Sucher);
  for (TAufgabe* A : Ph.Reihe) A->Besitzer = -1;
  std::vector<std::thread> Helfer;
  for (std::size_t t = 1; t < Sucher.size(); ++t)
    Helfer.emplace_back(
        [&, t] { Arbeite(Ph, Arbeit, T, static_cast<int>(t), Sucher[t], P, Gesamt); });
  Arbeite(Ph, Arbeit, T, 0, Sucher[0], P, Gesamt);
  for (std::thread& h : Helfer) h.join();
}

void Fasse(TLoesung& L, const std::vector<TAufgabe>& Aufgaben, int Baelle) {
  const TAufgabe* Sieg = nullptr;
  const TAufgabe* Remis = nullptr;
  const TAufgabe* Niederlage = nullptr;
  bool AlleBekannt = true, NiederlagenGenau = true, KeinSieg = true;
  for (const TAufgabe& A : Aufgaben) {
    KeinSieg &= A.Oben <= 0;
    const TLoeserwert W = Wertvon(A, Baelle);
    L.Zugwerte[A.Saeule] = W;
    switch (W.Ausgang) {
      case TAusgang::Sieg:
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
    // The position's plies are its fastest win's: known once no other move may win faster.
    bool Genau = Sieg->Unten == Sieg->Oben;
    // No move wins faster than with the next ball, proven or not.
    for (const TAufgabe& A : Aufgaben)
      Genau &= std::min(A.Oben, SiegMit(Baelle + 1)) <= Sieg->Unten;
    L.Wert = {TAusgang::Sieg, Genau ? L.Zugwerte[Sieg->Saeule].Halbzuege : -1};
  } else if (KeinSieg && Remis != nullptr) {
    Bester = Remis;
    L.Wert = {TAusgang::Remis, Felder - Baelle};
  } else if (AlleBekannt && Niederlage != nullptr) {
    Bester = Niederlage;
    L.Wert = {TAusgang::Niederlage,
              NiederlagenGenau ? L.Zugwerte[Niederlage->Saeule].Halbzuege : -1};
  }
  if (Bester != nullptr) L.BesterZug = ZugIn(Bester->Saeule);
}

}  // namespace loeserwurzel
