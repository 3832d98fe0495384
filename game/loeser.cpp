// SPDX-License-Identifier: GPL-3.0-or-later
// The root of a solve. First every move's outcome, each move a task for the threads (see
// loeser_wurzel.h). Then the plies of the decided moves, by asking "does the game end
// by ball t" for growing t. Every answer is exact, so it matters not which thread gives it.
#include "game/loeser.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <vector>

#include "game/bitbrett.h"
#include "game/loeser_suche.h"
#include "game/loeser_wurzel.h"
#include "game/regeln.h"

namespace {

using loeserwurzel::Fasse;
using loeserwurzel::TAufgabe;
using loeserwurzel::TFrage;
using loeserwurzel::TPhase;
using loeserwurzel::Verteile;
using TUhr = std::chrono::steady_clock;

// The bounds a search gives: the score if it lies inside (alpha, beta), else a bound.
void Grenzen(int r, int alpha, int beta, int& Unten, int& Oben) {
  if (r <= alpha)
    Oben = r;
  else if (r >= beta)
    Unten = r;
  else
    Unten = Oben = r;
}

// What a search of the child with the window (alpha, alpha + 1) proves about the move,
// for the player making it; false once the solve is stopped.
bool Teste(const TFrage& F, const TBitbrett& Kind, int alpha, int& Unten, int& Oben,
           bool Alle = false) {
  const std::optional<int> r = F.Wert(Kind, alpha, Alle);
  if (!r) return false;
  int u = -Unendlich, o = Unendlich;
  Grenzen(*r, alpha, alpha + 1, u, o);
  Unten = std::max(Unten, -o);
  Oben = std::min(Oben, -u);
  return true;
}

// Hands the bounds to the task unless another thread finished it first.
void Melde(TAufgabe& A, int Unten, int Oben, bool Fertig) {
  bool Frei = false;
  if (A.Erledigt.compare_exchange_strong(Frei, true)) {
    A.Unten = Unten;
    A.Oben = Oben;
    if (A.Genug != nullptr && Fertig) A.Genug->store(true);
  }
}

// The outcome of a move: does it draw at least (the child searched with the window (0, 1)),
// and if so, does it win (with (-1, 0)).
void Ausgang(const TFrage& F, const TBitbrett& P, TAufgabe& A) {
  int Unten = -Unendlich, Oben = Unendlich;
  const TBitbrett Kind = P.Nach(A.Feld);
  if (!Teste(F, Kind, 0, Unten, Oben)) return;
  if (Unten >= 0 && !Teste(F, Kind, -1, Unten, Oben)) return;
  Melde(A, Unten, Oben, Unten > 0);
}

// For the position's value alone: whether the move draws at least, unless another move is
// known to draw, and if so, whether it wins. A losing move needs no second search, nor a move
// that does not win once another draws. The move first in the order is the likeliest to win:
// it is asked whether it wins first, which settles a win with one search instead of two, and
// its test is shared by every thread before they take other moves.
void Wertbeitrag(const TFrage& F, const TBitbrett& P, TAufgabe& A) {
  int Unten = -Unendlich, Oben = Unendlich;
  const TBitbrett Kind = P.Nach(A.Feld);
  if (A.SiegZuerst && !Teste(F, Kind, -1, Unten, Oben, true)) return;
  if (!A.Remis->load() && Unten < 0 && !Teste(F, Kind, 0, Unten, Oben)) return;
  if (Oben > 0 && Unten <= 0 && !Teste(F, Kind, -1, Unten, Oben)) return;
  if (Unten == 0 && Oben == 0) A.Remis->store(true);
  Melde(A, Unten, Oben, Unten > 0);
}

// The stop of a look of Knoten nodes on F's thread: the solve's, and the look's own node limit,
// Grenze.
TStopp Gedeckelt(const TFrage& F, std::uint64_t Knoten, std::uint64_t& Grenze) {
  TStopp St = F.Stopp;
  Grenze = F.Sucher.Knoten() + Knoten;
  St.Knotengrenze = St.Knotengrenze == 0 ? Grenze : std::min(St.Knotengrenze, Grenze);
  return St;
}

// Whether a look stopped because it spent its nodes, not because the solve was stopped.
bool Ausgeschoepft(const TFrage& F, std::uint64_t Grenze) {
  const std::uint64_t k = F.Sucher.Knoten();
  return k >= Grenze && (F.Stopp.Knotengrenze == 0 || k < F.Stopp.Knotengrenze);
}

// Nodes of a move's first look: enough for a win that the rules or the table show after a few
// plies, too few to matter beside a solve that needs more.
constexpr std::uint64_t Probeknoten = 2048;

// For the position's value alone, before the moves' full tests: is the move a win that a
// search of a few nodes proves? A position's first move may need millions of nodes to prove a
// win where another's takes a handful. What a probe finds beyond that stays in the table.
// The probe's task is a copy, finished whatever it found unless the solve was stopped.
void Probe(const TFrage& F, const TBitbrett& P, TAufgabe& A) {
  TLoesersuche& S = F.Sucher;
  std::uint64_t Grenze = 0;
  const TStopp St = Gedeckelt(F, Probeknoten, Grenze);
  const int r = S.Wert(P.Nach(A.Feld), -1, 0, St);
  if (!S.Angehalten())
    Melde(A, r <= -1 ? -r : -Unendlich, Unendlich, r <= -1);
  else if (Ausgeschoepft(F, Grenze))
    Melde(A, -Unendlich, Unendlich, false);
}

// Where every move's value is wanted, the looks go round the moves not known yet before their
// full tests, with Blickfaktor times the nodes each round: one move may take millions of nodes
// where the others take thousands, and a full test of it first would leave them unknown.
// What a look proves below the root stays in the table for the next.
constexpr std::uint64_t ErsteBlickknoten = 1024;
constexpr std::uint64_t LetzteBlickknoten = std::uint64_t{1} << 22;
constexpr std::uint64_t Blickfaktor = 4;

// A move's outcome, if a search of A.Blickknoten nodes on the thread alone proves it. The
// look's task is a copy, finished whatever it found unless the solve was stopped.
void Blick(const TFrage& F, const TBitbrett& P, TAufgabe& A) {
  std::uint64_t Grenze = 0;
  const TStopp St = Gedeckelt(F, A.Blickknoten, Grenze);
  Ausgang(TFrage{.Sucher = F.Sucher, .Aufgabe = A, .Stopp = St}, P, A);
  if (!A.Erledigt.load() && Ausgeschoepft(F, Grenze)) Melde(A, -Unendlich, Unendlich, false);
}

// The rounds of looks, while more moves are open than threads to take them: beyond that the
// full tests, shared by the threads, go faster.
void Blicke(const TPhase& Ph1, std::vector<TLoesersuche>& Sucher, TLoesertabelle& Tabelle,
            const TBitbrett& P, const TStopp& Gesamt) {
  for (std::uint64_t Knoten = ErsteBlickknoten; Knoten <= LetzteBlickknoten;
       Knoten *= Blickfaktor) {
    std::vector<TAufgabe*> Offen;
    for (TAufgabe* A : Ph1.Reihe)
      if (!A->Erledigt.load()) Offen.push_back(A);
    if (Offen.size() <= Sucher.size()) return;
    std::vector<TAufgabe> Kopien(Offen.size());
    TPhase Ph;
    for (std::size_t i = 0; i < Offen.size(); ++i) {
      Kopien[i].Feld = Offen[i]->Feld;
      Kopien[i].Blickknoten = Knoten;
      Ph.Reihe.push_back(&Kopien[i]);
    }
    Verteile(Ph, &Blick, Sucher, Tabelle, P, Gesamt);
    bool Angehalten = false;
    for (std::size_t i = 0; i < Offen.size(); ++i) {
      const TAufgabe& K = Kopien[i];
      Angehalten |= !K.Erledigt.load();
      if (K.Unten == -Unendlich && K.Oben == Unendlich) continue;
      Offen[i]->Unten = K.Unten;
      Offen[i]->Oben = K.Oben;
      Offen[i]->Erledigt = true;
    }
    if (Angehalten) return;
  }
}

// The exact score of a decided move: the first ball t (of the winner's) by which the game
// can be shown to end.
void Abstand(const TFrage& F, const TBitbrett& P, TAufgabe& A) {
  const bool Gewinnt = A.Gewinnt;
  const TBitbrett Kind = P.Nach(A.Feld);
  // The winner's first possible ball: the child's mover (the opponent) plays ball b + 2.
  int t = Gewinnt ? P.Baelle + 3 : P.Baelle + 2;
  int Wert = 0;
  for (; t <= Felder; t += 2) {
    // Kind's score is Ziel or beyond it on the winner's side if the game ends by ball t.
    const int Ziel = Gewinnt ? -SiegMit(t) : SiegMit(t);
    const int alpha = Gewinnt ? Ziel : Ziel - 1;
    const std::optional<int> r = F.Wert(Kind, alpha);
    if (!r) return;
    if (Gewinnt ? *r <= Ziel : *r >= Ziel) {
      Wert = -Ziel;
      break;
    }
    // A failed test bounds the end ball from below, perhaps beyond t + 2.
    if (Gewinnt ? *r < 0 : *r > 0) t = std::max(t, EndballVon(*r) - 2);
  }
  if (Wert == 0) return;  // cannot happen for a decided move
  bool Frei = false;
  if (A.Erledigt.compare_exchange_strong(Frei, true)) A.Unten = A.Oben = Wert;
}

// The order of the root's moves: those that threaten most first, then as in the search those
// that leave the opponent fewer replies, each weighing as much as four open lines; those under
// an opposing threat (lost at once) last.
int Vorrang(const TBitbrett& P, TBits m) {
  const TBits Leer = ~P.Alle;
  const TBits Neu = Vollender(P.Eigen | m) & Leer & ~m;
  int r = std::popcount(Neu) * 16 + OffeneLinienDurch(std::countr_zero(m), P.Fremd()) -
          4 * std::popcount(Antworten(P.Alle, m, Neu));
  if ((Darunter(Vollender(P.Fremd()) & Leer) & m) != 0) r -= 1000;
  return r;
}

}  // namespace

TLoeser::TLoeser(const TLoeserEinstellung& E) : Einstellung_(E), Tabelle_(E.Tabellengroesse) {}

TLoesung TLoeser::Loese(const TBrett& B, TBudget Budget, const std::atomic<bool>* Abbruch) {
  const TUhr::time_point Start = TUhr::now();
  TLoesung L;
  if (Vorbei(B)) return L;
  const TBitbrett P = Bitbrett(B);
  // A budget beyond the clock's range means no deadline at all.
  const auto Frist = Budget >= std::chrono::duration_cast<TBudget>(TUhr::time_point::max() - Start)
                         ? TUhr::time_point::max()
                         : Start + Budget;
  const TStopp Gesamt{
      .Abbruch = Abbruch, .Frist = Frist, .Knotengrenze = Einstellung_.Knotengrenze};

  std::vector<TAufgabe> Aufgaben(std::popcount(Spielbar(P.Alle)));
  TPhase Ph1;
  std::atomic<bool> Genug{false};  // a move wins, and the other moves are not wanted
  {
    int i = 0;
    const TBits Sieg = Vollender(P.Eigen);
    for (TBits z = Spielbar(P.Alle); z != 0; z &= z - 1, ++i) {
      TAufgabe& A = Aufgaben[i];
      A.Feld = z & (~z + 1);
      A.Saeule = SaeuleVon(std::countr_zero(A.Feld));
      if (!Einstellung_.AlleZuege) A.Genug = &Genug;
      if ((A.Feld & Sieg) != 0) {
        A.Unten = A.Oben = SiegMit(P.Baelle + 1);
        A.Erledigt = true;
        if (!Einstellung_.AlleZuege) Genug = true;
      } else {
        Ph1.Reihe.push_back(&A);
      }
    }
  }
  std::stable_sort(Ph1.Reihe.begin(), Ph1.Reihe.end(), [&](const TAufgabe* a, const TAufgabe* c) {
    return Vorrang(P, a->Feld) > Vorrang(P, c->Feld);
  });

  std::vector<TLoesersuche> Sucher;
  // Every thread orders the moves alike, each by its own history: the shared tops split the
  // work, and an order of a thread's own would only make its searches need more nodes.
  for (int t = 0; t < std::max(1, Einstellung_.Threads); ++t) Sucher.emplace_back(Tabelle_);
  TStopp Erste = Gesamt;
  Erste.Genug = &Genug;
  if (Einstellung_.AlleZuege) {
    Blicke(Ph1, Sucher, Tabelle_, P, Erste);
    Verteile(Ph1, &Ausgang, Sucher, Tabelle_, P, Erste);
  } else {
    std::atomic<bool> Remis{false};
    for (TAufgabe* A : Ph1.Reihe) A->Remis = &Remis;
    std::vector<TAufgabe> Proben(Ph1.Reihe.size());
    TPhase Ph0;
    for (std::size_t i = 0; i < Proben.size(); ++i) {
      Proben[i].Feld = Ph1.Reihe[i]->Feld;
      Proben[i].Genug = &Genug;
      Ph0.Reihe.push_back(&Proben[i]);
    }
    Verteile(Ph0, &Probe, Sucher, Tabelle_, P, Erste);
    for (std::size_t i = 0; i < Proben.size(); ++i)
      if (Proben[i].Unten > 0) {
        Ph1.Reihe[i]->Unten = Proben[i].Unten;
        Ph1.Reihe[i]->Erledigt = true;
      }
    if (!Ph1.Reihe.empty()) Ph1.Reihe.front()->SiegZuerst = Ph1.Reihe.front()->Vorab = true;
    Ph1.Gemeinsam = true;
    Verteile(Ph1, &Wertbeitrag, Sucher, Tabelle_, P, Erste);
    for (TAufgabe* A : Ph1.Reihe) A->Remis = nullptr;
  }

  if (Einstellung_.MitAbstand) {
    // The decided moves whose plies are still open; those that decide the choice first.
    bool Gewonnen = false;
    for (const TAufgabe& A : Aufgaben) Gewonnen |= A.Unten > 0;
    TPhase Ph2;
    for (int Runde = 0; Runde < 2; ++Runde)
      for (TAufgabe& A : Aufgaben) {
        const bool Offen = A.Unten != A.Oben && (A.Unten > 0 || A.Oben < 0);
        if (Offen && ((A.Unten > 0 || !Gewonnen) == (Runde == 0))) Ph2.Reihe.push_back(&A);
      }
    for (TAufgabe* A : Ph2.Reihe) {
      A->Gewinnt = A->Unten > 0;
      A->Erledigt = false;
    }
    Verteile(Ph2, &Abstand, Sucher, Tabelle_, P, Gesamt);
  }

  Fasse(L, Aufgaben, P.Baelle);
  for (const TLoesersuche& S : Sucher) L.Knoten += S.Knoten();
  L.Sekunden = std::chrono::duration<double>(TUhr::now() - Start).count();
  return L;
}

TLoesung Loese(const TBrett& B, TBudget Budget, const std::atomic<bool>* Abbruch) {
  TLoeser Loeser;
  return Loeser.Loese(B, Budget, Abbruch);
}

const char* Ausgangswort(TAusgang A) {
  switch (A) {
    case TAusgang::Sieg:
      return "win";
    case TAusgang::Remis:
      return "draw";
    case TAusgang::Niederlage:
      return "loss";
    case TAusgang::Unbekannt:
      break;
  }
  return "unknown";
}
