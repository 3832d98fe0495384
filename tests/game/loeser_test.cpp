// SPDX-License-Identifier: GPL-3.0-or-later
// The exact solver against the plain minimax of the tests: the outcome and the plies of the
// position and of every move, on late positions of a table and on random endgames; the same
// values on one thread and on two; and what a spent budget or a cancel leaves.
#include "game/loeser.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "game/brettext.h"
#include "game/loeser_suche.h"
#include "game/regeln.h"
#include "tests/game/minimax.h"
#include "tests/game/stellungen.h"
#include "tests/game/zufallsstellung.h"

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

// The solver's whole answer must be the minimax's: every move, the position, and a best
// move of the best value. The solver may keep its table from earlier positions.
void PruefeGegenMinimax(const TBrett& B, TLoeser& Loeser) {
  SCOPED_TRACE(Brettext(B) + " player " + std::to_string(B.AmZug));
  const TMinimax M = Minimax(B);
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

struct TEndspiel {
  const char* Text;
  std::uint8_t AmZug;
};

// Late positions of games between computer players, and near-full boards taken from a drawn
// one: wins and losses near and far.
constexpr TEndspiel Endspiele[] = {
    {"5500110055515511115555111551150015155115000015155511115155001151", Spieler1},
    {"1151155155115515500015110000115115551151115151151155551551505500", Spieler1},
    {"5515551511155000551551511151115011555111515015105500111515501115", Spieler2},
    {"1551111555515110111511511151551555155115500015151500550015515151", Spieler1},
    {"1100515111151500151511001155515551005111115155151155551055515500", Spieler2},
    {"1551551155005100111551511555155500005111551511155511115511551100", Spieler1},
    {"1115555111511151551100001515155150001150551551155515515155151151", Spieler1},
    {"5100555155101115555111511151500055155115115515511500000011155511", Spieler1},
    {"1151115155151100500050005115151511155155515155515515151111155000", Spieler2},
    {"1155551111151100551511515515115015505110511555151551500051511500", Spieler1},
    {"1100111555151500511155110000151555105551115155515500115511551115", Spieler2},
    {"5551550015115151500011150000551511151155515115115155111511505551", Spieler1},
    {"5511155055105110115551151151155551105550555111511115151051551151", Spieler1},
    {"5510155055115111115051101150155051155550555011511115151051551151", Spieler2},
    {"5510155555115110115051101150155551105551555011501110151551501151", Spieler1},
};

// Positions of games at 40 balls, player 1 to move, that take a good part of a second.
constexpr const char* Spielstellungen[] = {
    "5100555155101115550011501150000055155110115010001500000011155500",
    "1000115050001500551151551115000015005000155551551100000051511511",
    "1100111555151500500055100000100000005551115150005500115511551115",
};

TEST(Loeser, LatePositionsAgreeWithMinimax) {
  for (const TEndspiel& E : Endspiele) {
    TLoeser Loeser({.Threads = 2, .Tabellengroesse = Testtabelle});
    PruefeGegenMinimax(AusText(E.Text, E.AmZug), Loeser);
  }
}

TEST(Loeser, RandomEndgamesAgreeWithMinimax) {
  std::mt19937 Zufall(20261216);
  TLoeser Einer({.Threads = 1, .Tabellengroesse = Testtabelle});
  TLoeser Zwei({.Threads = 2, .Tabellengroesse = Testtabelle});
  for (int i = 0; i < 300; ++i)
    PruefeGegenMinimax(Zufallsstellung(Zufall, 50 + i % 9), i % 2 == 0 ? Einer : Zwei);
}

// Without the plies, a lost position's move is still one that holds out: never a move after
// which the opponent wins at once while another move lasts longer. The full solve, checked
// against the minimax above, tells each move's plies.
TEST(Loeser, WithoutPliesALostPositionsMoveDoesNotLoseAtOnce) {
  std::mt19937 Zufall(1216);
  TLoeser Voll({.Threads = 1, .Tabellengroesse = Testtabelle});
  TLoeser OhnePlies({.Threads = 1, .Tabellengroesse = Testtabelle, .MitAbstand = false});
  int Geprueft = 0;
  for (int i = 0; i < 2000; ++i) {
    // Random positions mostly offer a win at once; a slow loss is one of them, or follows the
    // winner's best move of a win that takes five plies or more.
    TBrett B = Zufallsstellung(Zufall, 40 + i % 14);
    TLoesung Genau = Voll.Loese(B, Ohne);
    if (Genau.Wert.Ausgang == TAusgang::Sieg && Genau.Wert.Halbzuege >= 5) {
      B = Fallen(B, SaeuleVon(Genau.BesterZug));
      Genau = Voll.Loese(B, Ohne);
    }
    if (Genau.Wert.Ausgang != TAusgang::Niederlage || Genau.Wert.Halbzuege <= 2) continue;
    SCOPED_TRACE(Brettext(B) + " player " + std::to_string(B.AmZug));
    const TLoesung L = OhnePlies.Loese(B, Ohne);
    ASSERT_TRUE(AufDemBrett(L.BesterZug));
    EXPECT_GT(Genau.Zugwerte[SaeuleVon(L.BesterZug)].Halbzuege, 2);
    ++Geprueft;
  }
  EXPECT_GE(Geprueft, 15) << "too few lost positions with a move that holds out";
}

// Values on two threads are those on one, on positions where the work is really shared.
TEST(Loeser, TwoThreadsGiveTheValuesOfOne) {
  for (const char* Text : Spielstellungen) {
    const TBrett B = AusText(Text, Spieler1);
    SCOPED_TRACE(Text);
    TLoeser Einer({.Threads = 1, .Tabellengroesse = Testtabelle});
    TLoeser Zwei({.Threads = 2, .Tabellengroesse = Testtabelle});
    const TLoesung L1 = Einer.Loese(B, Ohne);
    const TLoesung L2 = Zwei.Loese(B, Ohne);
    EXPECT_EQ(L1.Zugwerte, L2.Zugwerte);
    EXPECT_EQ(L1.Wert, L2.Wert);
    EXPECT_NE(L1.Wert.Ausgang, TAusgang::Unbekannt);
  }
}

// More threads than the machine has cores meet in the same tests more often: the full solve
// gives the values of one thread, and the value alone is its value with a move that keeps it.
TEST(Loeser, MoreThreadsGiveTheValuesOfOne) {
  for (const char* Text : Spielstellungen) {
    const TBrett B = AusText(Text, Spieler1);
    SCOPED_TRACE(Text);
    const TLoesung L1 = TLoeser({.Threads = 1, .Tabellengroesse = Testtabelle}).Loese(B, Ohne);
    for (int Threads : {3, 4}) {
      const TLoesung Voll =
          TLoeser({.Threads = Threads, .Tabellengroesse = Testtabelle}).Loese(B, Ohne);
      EXPECT_EQ(Voll.Zugwerte, L1.Zugwerte) << Threads << " threads";
      EXPECT_EQ(Voll.Wert, L1.Wert) << Threads << " threads";
      const TLoesung Wert =
          TLoeser({.Threads = Threads, .Tabellengroesse = Testtabelle, .AlleZuege = false})
              .Loese(B, Ohne);
      EXPECT_EQ(Wert.Wert.Ausgang, L1.Wert.Ausgang) << Threads << " threads, value only";
      ASSERT_TRUE(AufDemBrett(Wert.BesterZug));
      EXPECT_EQ(L1.Zugwerte[SaeuleVon(Wert.BesterZug)].Ausgang, L1.Wert.Ausgang);
    }
  }
}

// Asked for the position's value only, the solver may stop at the first win it proves; the
// value is that of the full solve and the move it names wins.
TEST(Loeser, ValueOnlyStopsAtAWinningMove) {
  std::vector<TBrett> Stellungen;
  for (const char* Text : Spielstellungen) Stellungen.push_back(AusText(Text, Spieler1));
  for (const TEndspiel& E : Endspiele) Stellungen.push_back(AusText(E.Text, E.AmZug));
  for (const TBrett& B : Stellungen) {
    SCOPED_TRACE(Brettext(B));
    const TLoesung Voll = TLoeser({.Tabellengroesse = Testtabelle}).Loese(B, Ohne);
    const TLoesung Wert =
        TLoeser({.Tabellengroesse = Testtabelle, .AlleZuege = false}).Loese(B, Ohne);
    EXPECT_EQ(Wert.Wert.Ausgang, Voll.Wert.Ausgang);
    ASSERT_TRUE(AufDemBrett(Wert.BesterZug));
    EXPECT_EQ(Voll.Zugwerte[SaeuleVon(Wert.BesterZug)].Ausgang, Voll.Wert.Ausgang);
  }
}

// Asked for the value only, the solver asks some moves "wins?" and others "draws?" first, and
// stops at the first win: on random endgames, won, drawn and lost, the outcome is the
// minimax's, the move it names keeps that outcome, and plies it gives are the minimax's.
TEST(Loeser, ValueOnlyAgreesWithMinimaxOnRandomEndgames) {
  std::mt19937 Zufall(1612);
  TLoeser Einer({.Threads = 1, .Tabellengroesse = Testtabelle, .AlleZuege = false});
  TLoeser Zwei({.Threads = 2, .Tabellengroesse = Testtabelle, .AlleZuege = false});
  std::array<int, 3> Gesehen{};  // wins, draws, losses
  for (int i = 0; i < 300; ++i) {
    const TBrett B = Zufallsstellung(Zufall, 50 + i % 9, true);
    SCOPED_TRACE(Brettext(B) + " player " + std::to_string(B.AmZug));
    const TMinimax M = Minimax(B);
    const TLoesung L = (i % 2 == 0 ? Einer : Zwei).Loese(B, Ohne);
    const TLoeserwert Erwartet = AlsLoeserwert(M.Wert, Baelle(B));
    EXPECT_EQ(L.Wert.Ausgang, Erwartet.Ausgang);
    // The plies of the position only if proven: a win found first need not be the fastest.
    if (L.Wert.Halbzuege >= 0) {
      EXPECT_EQ(L.Wert.Halbzuege, Erwartet.Halbzuege);
    }
    ASSERT_TRUE(AufDemBrett(L.BesterZug));
    const std::optional<int> Zug = M.Zugwerte[SaeuleVon(L.BesterZug)];
    ASSERT_TRUE(Zug.has_value());
    EXPECT_EQ(AlsLoeserwert(*Zug, Baelle(B)).Ausgang, Erwartet.Ausgang);
    ++Gesehen[M.Wert > 0 ? 0 : M.Wert == 0 ? 1 : 2];
  }
  for (int n : Gesehen)
    EXPECT_GE(n, 10) << "wins, draws, losses: " << Gesehen[0] << ", " << Gesehen[1] << ", "
                     << Gesehen[2] << ": too few of one to show a fault in it";
}

// However little time there is, what is reported as known is what a full solve finds.
TEST(Loeser, SpentBudgetLeavesUnknownNeverWrong) {
  bool Offen = false;
  for (const char* Text : Spielstellungen) {
    const TBrett B = AusText(Text, Spieler1);
    SCOPED_TRACE(Text);
    const TLoesung Voll = TLoeser({.Tabellengroesse = Testtabelle}).Loese(B, Ohne);
    for (int ms : {0, 1, 3, 10, 30}) {
      const TLoesung Kurz = TLoeser({.Tabellengroesse = Testtabelle}).Loese(B, TBudget(ms));
      for (int Saeule = 0; Saeule < Saeulen; ++Saeule) {
        const TLoeserwert& W = Kurz.Zugwerte[Saeule];
        Offen |= W.Ausgang == TAusgang::Unbekannt && HatPlatz(B, Saeule);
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
      if (Kurz.Wert.Halbzuege >= 0) {
        EXPECT_EQ(Kurz.Wert.Halbzuege, Voll.Wert.Halbzuege);
      }
    }
  }
  EXPECT_TRUE(Offen) << "every budget sufficed: the test shows nothing";
}

// Where every move's value is wanted, a move that a few thousand nodes prove on its own is
// known within a budget that a costlier move before it would use up alone: the nodes go round
// the moves before any move gets them all. A position of 24 balls where the first moves take
// millions of nodes; nodes counted, on one thread, so that the budget is the same everywhere.
TEST(Loeser, CheapMovesAreKnownBeforeACostlyOneTakesTheBudget) {
  const TBrett B =
      AusText("5510500010005000550051501000100010005000515010005000100010001100", Spieler1);
  constexpr std::uint64_t Allein = 20000;  // nodes for a move on its own
  std::array<TAusgang, Saeulen> Erwartet{};
  int Billig = 0, Zuege = 0;
  for (int Saeule = 0; Saeule < Saeulen; ++Saeule) {
    if (!HatPlatz(B, Saeule)) continue;
    ++Zuege;
    const TLoesung K = TLoeser({.Threads = 1,
                                .Tabellengroesse = Testtabelle,
                                .MitAbstand = false,
                                .AlleZuege = false,
                                .Knotengrenze = Allein})
                           .Loese(Fallen(B, Saeule), Ohne);
    constexpr TAusgang Umgekehrt[] = {TAusgang::Unbekannt, TAusgang::Niederlage, TAusgang::Remis,
                                      TAusgang::Sieg};
    Erwartet[Saeule] = Umgekehrt[static_cast<int>(K.Wert.Ausgang)];
    Billig += Erwartet[Saeule] != TAusgang::Unbekannt;
  }
  ASSERT_GE(Billig, 3) << "too few cheap moves to show a fault";
  const TLoesung L = TLoeser({.Threads = 1,
                              .Tabellengroesse = Testtabelle,
                              .MitAbstand = false,
                              .Knotengrenze = 8 * Allein * Zuege})
                         .Loese(B, Ohne);
  for (int Saeule = 0; Saeule < Saeulen; ++Saeule)
    if (Erwartet[Saeule] != TAusgang::Unbekannt) {
      EXPECT_EQ(L.Zugwerte[Saeule].Ausgang, Erwartet[Saeule]) << "column " << Saeule;
    }
}

// A win with the next ball is the fastest there is: the position's value and plies are known
// at once, though the budget leaves the other moves of a nearly empty board unknown.
TEST(Loeser, AWinAtOnceIsKnownWhateverTheOtherMoves) {
  std::string Text(Felder, '0');
  for (int f : {0, 16, 32}) Text[f] = '1';  // three on the ground along x
  for (int f : {12, 28, 60}) Text[f] = '5';
  const TBrett B = AusText(Text, Spieler1);
  for (const TLoeserEinstellung& E :
       {TLoeserEinstellung{.Threads = 1, .Tabellengroesse = Testtabelle},
        TLoeserEinstellung{.Threads = 2, .Tabellengroesse = Testtabelle},
        TLoeserEinstellung{.Threads = 2, .Tabellengroesse = Testtabelle, .AlleZuege = false}}) {
    const TLoesung L = TLoeser(E).Loese(B, TBudget(20));
    EXPECT_EQ(L.Wert, (TLoeserwert{TAusgang::Sieg, 1})) << E.Threads << " threads";
    EXPECT_EQ(L.BesterZug, ZugIn(SaeuleVon(48)));
  }
}

// A cancel, given before the solve starts or while it runs, ends it with nothing proven
// on a position too hard for the moment.
// A cut two empty cells higher weighs twice as much, and neither a nearly empty board nor a
// long solve pushes a history past what a move's rank can hold.
TEST(Loeser, HistoryWeighsHighCutsAndStopsAtTheRanksLimit) {
  constexpr std::uint32_t Voll = (std::uint32_t{1} << 24) - 1;
  struct TFall {
    std::uint32_t Vorher;
    int Leer;
    std::uint32_t Nachher;
  };
  for (const TFall& F :
       {TFall{0, 4, 4}, TFall{0, 5, 4}, TFall{0, 40, 1U << 20}, TFall{7, 22, 7 + (1U << 11)},
        TFall{0, 64, Voll}, TFall{Voll - 1, 4, Voll}, TFall{Voll, 64, Voll}})
    EXPECT_EQ(Historienzuwachs(F.Vorher, F.Leer), F.Nachher) << F.Vorher << " " << F.Leer;
}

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
