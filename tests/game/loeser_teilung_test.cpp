// SPDX-License-Identifier: GPL-3.0-or-later
// One test of the solver's root shared by several threads, split far deeper than the solver
// splits it, against the plain minimax: whichever thread settles a node, and however the
// threads meet in the tree, the bound the test gives lies on the side of the minimax's score
// it claims; and a cancelled test gives none.
#include "game/loeser_teilung.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "game/brettext.h"
#include "game/regeln.h"
#include "tests/game/minimax.h"
#include "tests/game/stellungen.h"
#include "tests/game/zufallsstellung.h"

namespace {

using loeserwurzel::TKnoten;
using loeserwurzel::TTeilung;

constexpr std::size_t Testtabelle = std::size_t{1} << 20;

// The minimax's score of a move, for the player making it, as the solver counts it: by the
// ball of the game that ends it.
int AlsLoeserwert(int Minimax, int Baelle) {
  if (Minimax > 0) return SiegMit(Baelle + Minimaxsieg - Minimax);
  if (Minimax < 0) return -SiegMit(Baelle + Minimaxsieg + Minimax);
  return 0;
}

struct TTeilungsart {
  int Threads;
  int Blattleer;
  int Blatttiefe;
};

// One test of Kind, started by the first thread and joined by the others as soon as it runs.
std::optional<int> GemeinsamerTest(const TBitbrett& Kind, int alpha, bool Alle,
                                   const TTeilungsart& Art, TLoesertabelle& Tabelle,
                                   const std::atomic<bool>* Abbruch = nullptr) {
  std::vector<TLoesersuche> Sucher;
  for (int t = 0; t < Art.Threads; ++t) Sucher.emplace_back(Tabelle);
  TTeilung T(Tabelle, Sucher, Art.Blattleer, Art.Blatttiefe);
  const TStopp St{.Abbruch = Abbruch};
  TKnoten* Laufend = nullptr;
  bool Beendet = false;
  std::vector<std::thread> Helfer;
  for (int t = 1; t < Art.Threads; ++t)
    Helfer.emplace_back([&, t] {
      std::unique_lock L(T.Sperre);
      T.Wecker.wait(L, [&] { return Laufend != nullptr || Beendet; });
      if (Laufend != nullptr) T.Hilf(t, *Laufend, St, L);
    });
  std::optional<int> r;
  {
    std::unique_lock L(T.Sperre);
    r = T.Teste(0, Kind, alpha, Alle, St, L, Laufend);
    Beendet = true;
    T.Wecker.notify_all();
  }
  for (std::thread& h : Helfer) h.join();
  return r;
}

// Every move of random endgames, each asked whether it wins, whether it draws at least, and
// whether its score is above or below the exact one, on a table shared with the position's
// earlier tests, expected to pass and expected to fail. What the tests leave in the table is
// exact as well: a search on it afterwards finds every move's score.
TEST(LoeserTeilung, SharedTestsBoundTheMinimaxScore) {
  // Split at nearly every node, in a few nodes only, and as the solver splits.
  constexpr TTeilungsart Arten[] = {{2, 1, 64}, {3, 1, 64}, {4, 4, 3}, {2, 12, 4}};
  std::mt19937 Zufall(2611);
  int Geteilt = 0;
  for (const TTeilungsart& Art : Arten) {
    for (int i = 0; i < 16; ++i) {
      const TBrett B = Zufallsstellung(Zufall, 50 + i % 6, true);
      SCOPED_TRACE(Brettext(B) + " player " + std::to_string(B.AmZug) + ", threads " +
                   std::to_string(Art.Threads) + ", leaves below " + std::to_string(Art.Blattleer));
      const TMinimax M = Minimax(B);
      const TBitbrett P = Bitbrett(B);
      TLoesertabelle Tabelle(Testtabelle);
      for (int Saeule = 0; Saeule < Saeulen; ++Saeule) {
        if (!M.Zugwerte[Saeule] || Vorbei(Fallen(B, Saeule))) continue;
        const TBitbrett Kind = P.Nach(FeldDerSaeule(P.Alle, Saeule));
        const int Genau = -AlsLoeserwert(*M.Zugwerte[Saeule], P.Baelle);
        for (const int alpha : {-1, 0, Genau - 1, Genau}) {
          const std::optional<int> r =
              GemeinsamerTest(Kind, alpha, (i + Saeule) % 2 == 0, Art, Tabelle);
          ASSERT_TRUE(r.has_value());
          if (*r <= alpha) {
            EXPECT_LE(Genau, *r) << "column " << Saeule << ", alpha " << alpha;
          } else {
            EXPECT_GE(Genau, *r) << "column " << Saeule << ", alpha " << alpha;
          }
        }
        Geteilt += Felder - Kind.Baelle > Art.Blattleer;
      }
      TLoesersuche Danach(Tabelle);
      for (int Saeule = 0; Saeule < Saeulen; ++Saeule) {
        if (!M.Zugwerte[Saeule] || Vorbei(Fallen(B, Saeule))) continue;
        const int Genau = -AlsLoeserwert(*M.Zugwerte[Saeule], P.Baelle);
        EXPECT_EQ(Danach.Wert(P.Nach(FeldDerSaeule(P.Alle, Saeule)), Genau - 1, Genau + 1, {}),
                  Genau)
            << "column " << Saeule << " searched on the table afterwards";
      }
    }
  }
  EXPECT_GE(Geteilt, 100) << "too few tests split at their root";
}

// Larger positions, where a search that another thread's bound makes useless is stopped in the
// middle: the shared tests' bounds, and a search on their table afterwards, agree with the
// exact score one thread finds on a table of its own.
TEST(LoeserTeilung, SharedTestsOfLargerPositionsAgreeWithOneThread) {
  // As the solver splits, at the root only, and two levels down, where threads that find the
  // replies taken join a child searched whole.
  constexpr TTeilungsart Arten[] = {{2, 12, 4}, {4, 12, 1}, {3, 12, 2}};
  std::mt19937 Zufall(1126);
  for (const TTeilungsart& Art : Arten) {
    for (int i = 0; i < 8; ++i) {
      const TBrett B = Zufallsstellung(Zufall, 34 + i % 4, true);
      SCOPED_TRACE(Brettext(B) + " player " + std::to_string(B.AmZug) + ", threads " +
                   std::to_string(Art.Threads));
      const TBitbrett P = Bitbrett(B);
      TLoesertabelle Tabelle(Testtabelle), Eigene(Testtabelle);
      TLoesersuche Einer(Eigene);
      std::vector<std::pair<TBitbrett, int>> Kinder;
      for (int Saeule = 0; Saeule < Saeulen; ++Saeule) {
        if (!HatPlatz(B, Saeule) || Vorbei(Fallen(B, Saeule))) continue;
        const TBitbrett Kind = P.Nach(FeldDerSaeule(P.Alle, Saeule));
        const int Genau = Einer.Wert(Kind, -Unendlich, Unendlich, {});
        Kinder.emplace_back(Kind, Genau);
        for (const int alpha : {-1, 0, Genau - 1, Genau}) {
          const std::optional<int> r = GemeinsamerTest(Kind, alpha, true, Art, Tabelle);
          ASSERT_TRUE(r.has_value());
          if (*r <= alpha) {
            EXPECT_LE(Genau, *r) << "column " << Saeule << ", alpha " << alpha;
          } else {
            EXPECT_GE(Genau, *r) << "column " << Saeule << ", alpha " << alpha;
          }
        }
      }
      TLoesersuche Danach(Tabelle);
      for (const auto& [Kind, Genau] : Kinder)
        EXPECT_EQ(Danach.Wert(Kind, Genau - 1, Genau + 1, {}), Genau);
    }
  }
}

// Cancelled before or while it runs, a shared test of a position far too hard proves nothing.
TEST(LoeserTeilung, CancelledTestGivesNoBound) {
  const TBitbrett Eroeffnung = Bitbrett(AusText(std::string(Felder, '0'), Spieler1));
  TLoesertabelle Tabelle(Testtabelle);
  std::atomic<bool> Vorher{true};
  EXPECT_FALSE(GemeinsamerTest(Eroeffnung.Nach(BitVon(0)), 0, true, {2, 12, 4}, Tabelle, &Vorher));

  std::atomic<bool> Spaeter{false};
  std::optional<int> Waehrend;
  std::thread Test([&] {
    Waehrend = GemeinsamerTest(Eroeffnung.Nach(BitVon(0)), 0, true, {3, 1, 64}, Tabelle, &Spaeter);
  });
  Spaeter = true;
  Test.join();
  EXPECT_FALSE(Waehrend.has_value());
}

}  // namespace
