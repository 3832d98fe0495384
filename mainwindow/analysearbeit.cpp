// SPDX-License-Identifier: GPL-3.0-or-later
// Estimates by the deepening search restricted to one rod, proofs by the solver on the
// position after the rod's move, with budgets that grow round by round.
#include "mainwindow/analysearbeit.h"

#include <algorithm>
#include <numeric>

#include "game/loeser_meister.h"
#include "game/regeln.h"

namespace {

// A short look at each rod before any proof: the window has something to show at once.
constexpr TBudget Schaetzzeit{30};
// The solver's budget per rod in the first round; each round has four times as much, up
// to the last.
constexpr TBudget ErsteBeweiszeit{100};
constexpr TBudget LetzteBeweiszeit{6400};
// One thread, so that a computer thinking in the window at the same time keeps its share.
constexpr TLoeserEinstellung Analyseloeser{.Threads = 1, .Tabellengroesse = std::size_t{32} << 20};

// A value of the position after the move, for the opponent, as the mover's value of the
// move, plies counted from before it.
TLoeserwert AlsZugwert(const TLoeserwert& Kind) {
  TLoeserwert W;
  switch (Kind.Ausgang) {
    case TAusgang::Sieg:
      W.Ausgang = TAusgang::Niederlage;
      break;
    case TAusgang::Niederlage:
      W.Ausgang = TAusgang::Sieg;
      break;
    default:
      W.Ausgang = Kind.Ausgang;
  }
  W.Halbzuege = Kind.Halbzuege < 0 ? -1 : Kind.Halbzuege + 1;
  return W;
}

}  // namespace

bool Ausgespielt(const TBrett& B) {
  return Vorbei(B) || std::any_of(B.Feld.begin(), B.Feld.end(), [](std::uint8_t c) {
           return c == MarkeSiegRot || c == MarkeSiegBlau;
         });
}

std::string Werttext(const TSaeulenwert& W) {
  switch (W.Art) {
    case TSaeulenwert::Offen:
      return "…";
    case TSaeulenwert::Voll:
      return "voll";
    case TSaeulenwert::Schaetzung:
      return "≈ " + std::string(W.Schaetzwert > 0 ? "+" : "") + std::to_string(W.Schaetzwert) +
             " (Schätzung)";
    case TSaeulenwert::Bewiesen:
      break;
  }
  const int p = W.Wert.Halbzuege;
  switch (W.Wert.Ausgang) {
    case TAusgang::Sieg:
      // The winner's own balls, this one the first.
      return p < 0 ? "Gewinn" : "Gewinn in " + std::to_string((p + 1) / 2);
    case TAusgang::Niederlage:
      return p < 0 ? "Verlust" : "Verlust in " + std::to_string(p / 2);
    case TAusgang::Remis:
      return "Remis";
    case TAusgang::Unbekannt:
      break;
  }
  return "…";
}

TAnalysearbeit::TAnalysearbeit() : loeser_(Analyseloeser) {}

TAnalysearbeit::~TAnalysearbeit() {
  Stoppe();
}

void TAnalysearbeit::Stoppe() {
  abbruch_ = true;
  if (arbeiter_.joinable()) arbeiter_.join();
  abbruch_ = false;
}

void TAnalysearbeit::Starte(const TBrett& B) {
  Stoppe();
  {
    const std::lock_guard Lock(mutex_);
    werte_ = {};
    fertig_ = Ausgespielt(B);
  }
  if (!Ausgespielt(B)) arbeiter_ = std::thread([this, B] { Arbeite(B); });
}

TSaeulenwerte TAnalysearbeit::Werte() const {
  const std::lock_guard Lock(mutex_);
  return werte_;
}

bool TAnalysearbeit::Fertig() const {
  const std::lock_guard Lock(mutex_);
  return fertig_;
}

void TAnalysearbeit::Melde(int Saeule, const TSaeulenwert& W) {
  const std::lock_guard Lock(mutex_);
  werte_[static_cast<std::size_t>(Saeule)] = W;
}

void TAnalysearbeit::Arbeite(TBrett B) {
  std::array<int, Saeulen> Schaetzung{};
  std::array<bool, Saeulen> Offen{};
  for (int s = 0; s < Saeulen && !abbruch_; ++s) {
    if (!HatPlatz(B, s)) {
      Melde(s, {.Art = TSaeulenwert::Voll, .Wert = {}, .Schaetzwert = 0});
      continue;
    }
    const TBrett Kind = Fallen(B, s);
    if (Vorbei(Kind)) {
      // A line of four of the mover, or the last cell filled without one.
      const bool Sieg = Zensus(Kind).HatVier(B.AmZug);
      Melde(s, {.Art = TSaeulenwert::Bewiesen,
                .Wert = {Sieg ? TAusgang::Sieg : TAusgang::Remis, 1},
                .Schaetzwert = 0});
      continue;
    }
    const TRueckfall R = Rueckfallzug(loeser_.Tabelle(), B, Schaetzzeit, &abbruch_,
                                      static_cast<std::uint16_t>(1U << s));
    Schaetzung[static_cast<std::size_t>(s)] = R.Wert;
    Offen[static_cast<std::size_t>(s)] = true;
    Melde(s, {.Art = TSaeulenwert::Schaetzung, .Wert = {}, .Schaetzwert = R.Wert});
  }
  std::array<int, Saeulen> Reihenfolge{};
  std::iota(Reihenfolge.begin(), Reihenfolge.end(), 0);
  std::stable_sort(Reihenfolge.begin(), Reihenfolge.end(), [&](int a, int b) {
    return Schaetzung[static_cast<std::size_t>(a)] > Schaetzung[static_cast<std::size_t>(b)];
  });
  for (TBudget Budget = ErsteBeweiszeit; Budget <= LetzteBeweiszeit && !abbruch_; Budget *= 4) {
    for (int s : Reihenfolge) {
      if (abbruch_) break;
      if (!Offen[static_cast<std::size_t>(s)]) continue;
      const TLoesung L = loeser_.Loese(Fallen(B, s), Budget, &abbruch_);
      if (L.Wert.Ausgang == TAusgang::Unbekannt) continue;
      // The plies wanted too: a known outcome without them is shown, then proven further.
      if (L.Wert.Halbzuege >= 0) Offen[static_cast<std::size_t>(s)] = false;
      Melde(s, {.Art = TSaeulenwert::Bewiesen, .Wert = AlsZugwert(L.Wert), .Schaetzwert = 0});
    }
    if (std::none_of(Offen.begin(), Offen.end(), [](bool o) { return o; })) break;
  }
  if (abbruch_) return;
  const std::lock_guard Lock(mutex_);
  fertig_ = true;
}
