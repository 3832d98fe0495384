// SPDX-License-Identifier: GPL-3.0-or-later
// The exact solver against the plain minimax of the tests: the outcome and the plies of the
// position and of every move, on late positions of a table and on random endgames; the same
// values on one thread and on two; and what a spent budget or a cancel leaves.
#include "game/loeser.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "game/brettext.h"
#include "game/regeln.h"
#include "tests/game/minimax.h"
#include "tests/game/stellungen.h"

namespace {

constexpr std::size_t Testtabelle = std::size_t{4} << 20;
constexpr TBudget Ohne{std::chrono::hours(1)};

TLoeserwert AlsLoeserwert(int Wert, int Baelle) {
  if (Wert > 0) return {TAusgang::Sieg, Minimaxsieg - Wert};
  if (Wert < 0) return {TAusgang::Niederlage, Minimaxsieg + Wert};
  return {TAusgang::Remis, Felder - Baelle};
}

int Baelle(const TBrett& B) {
  int n = 0;
  for (std::uint8_t Zelle : B.Feld) n += Zelle != Leer;
  return n;
}

// A position of the given number of balls reached by random moves, not over.
TBrett Zufallsstellung(std::mt19937& Zufall, int Anzahl) {
  for (;;) {
    TBrett B;
    B.AmZug = Spieler1;
    int n = 0;
    while (n < Anzahl && !Vorbei(B)) {
      std::vector<int> Frei;
      for (int Saeule = 0; Saeule < Saeulen; ++Saeule)
        if (HatPlatz(B, Saeule)) Frei.push_back(Saeule);
      B = Fallen(B, Frei[std::uniform_int_distribution<std::size_t>(0, Frei.size() - 1)(Zufall)]);
      ++n;
    }
    if (n == Anzahl && !Vorbei(B)) return B;
  }
}

// The solver's whole answer must be the minimax's: every move, the position, and a best
// move of the best value.
void PruefeGegenMinimax(const TBrett& B, int Threads) {
  SCOPED_TRACE(Brettext(B) + " player " + std::to_string(B.AmZug));
  const TMinimax M = Minimax(B);
  TLoeser Loeser({.Threads = Threads, .Tabellengroesse = Testtabelle});
  const TLoesung L = Loeser.Loese(B, Ohne);
  const int n = Baelle(B);
  for (int Saeule = 0; Saeule < Saeulen; ++Saeule) {
    const TLoeserwert Erwartet =
        M.Zugwerte[Saeule] ? AlsLoeserwert(*M.Zugwerte[Saeule], n) : TLoeserwert{};
    EXPECT_EQ(L.Zugwerte[Saeule], Erwartet) << "column " << Saeule;
  }
  EXPECT_EQ(L.Wert, AlsLoeserwert(M.Wert, n));
  ASSERT_TRUE(AufDemBrett(L.BesterZug));
  EXPECT_EQ(M.Zugwerte[SaeuleVon(L.BesterZug)], M.Wert);
}

TEST(Loeser, RandomEndgamesAgreeWithMinimax) {
  std::mt19937 Zufall(20261216);
  for (int i = 0; i < 300; ++i) PruefeGegenMinimax(Zufallsstellung(Zufall, 50 + i % 9), 1 + i % 2);
}

// Values on two threads are those on one, on positions where the work is really shared.
TEST(Loeser, TwoThreadsGiveTheValuesOfOne) {
  std::mt19937 Zufall(7);
  for (int i = 0; i < 12; ++i) {
    const TBrett B = Zufallsstellung(Zufall, 34 + i % 4);
    SCOPED_TRACE(Brettext(B));
    TLoeser Einer({.Threads = 1, .Tabellengroesse = Testtabelle});
    TLoeser Zwei({.Threads = 2, .Tabellengroesse = Testtabelle});
    const TLoesung L1 = Einer.Loese(B, Ohne);
    const TLoesung L2 = Zwei.Loese(B, Ohne);
    EXPECT_EQ(L1.Zugwerte, L2.Zugwerte);
    EXPECT_EQ(L1.Wert, L2.Wert);
    EXPECT_NE(L1.Wert.Ausgang, TAusgang::Unbekannt);
  }
}

// However little time there is, what is reported as known is what a full solve finds.
TEST(Loeser, SpentBudgetLeavesUnknownNeverWrong) {
  std::mt19937 Zufall(11);
  for (int i = 0; i < 6; ++i) {
    const TBrett B = Zufallsstellung(Zufall, 30);
    SCOPED_TRACE(Brettext(B));
    const TLoesung Voll = TLoeser({.Tabellengroesse = Testtabelle}).Loese(B, Ohne);
    for (int ms : {0, 1, 3, 10}) {
      const TLoesung Kurz = TLoeser({.Tabellengroesse = Testtabelle}).Loese(B, TBudget(ms));
      for (int Saeule = 0; Saeule < Saeulen; ++Saeule) {
        const TLoeserwert& W = Kurz.Zugwerte[Saeule];
        if (W.Ausgang != TAusgang::Unbekannt) {
          EXPECT_EQ(W.Ausgang, Voll.Zugwerte[Saeule].Ausgang) << ms << " ms, column " << Saeule;
        }
        if (W.Halbzuege >= 0) {
          EXPECT_EQ(W.Halbzuege, Voll.Zugwerte[Saeule].Halbzuege) << ms << " ms";
        }
      }
      if (Kurz.Wert.Ausgang == TAusgang::Unbekannt) {
        EXPECT_EQ(Kurz.BesterZug, KeinZug);
      } else {
        EXPECT_EQ(Kurz.Wert.Ausgang, Voll.Wert.Ausgang);
      }
      if (Kurz.Wert.Halbzuege >= 0) EXPECT_EQ(Kurz.Wert.Halbzuege, Voll.Wert.Halbzuege);
    }
    if (HasFailure()) return;
  }
}

// A cancel, given before the solve starts or while it runs, ends it with nothing proven
// on a position too hard for the moment.
TEST(Loeser, CancelEndsTheSolve) {
  const TBrett Eroeffnung = AusText(std::string(Felder, '0'), Spieler1);
  std::atomic<bool> Abbruch{true};
  const TLoesung Vorher =
      TLoeser({.Tabellengroesse = Testtabelle}).Loese(Eroeffnung, Ohne, &Abbruch);
  EXPECT_EQ(Vorher.Wert.Ausgang, TAusgang::Unbekannt);
  EXPECT_EQ(Vorher.BesterZug, KeinZug);

  std::atomic<bool> Spaeter{false};
  TLoesung Waehrend;
  std::thread Loeser([&] {
    Waehrend = TLoeser({.Tabellengroesse = Testtabelle}).Loese(Eroeffnung, Ohne, &Spaeter);
  });
  Spaeter = true;
  Loeser.join();
  EXPECT_EQ(Waehrend.Wert.Ausgang, TAusgang::Unbekannt);
  EXPECT_EQ(Waehrend.BesterZug, KeinZug);
}

}  // namespace
