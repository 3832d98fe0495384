// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/helfer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

struct TStrichliste {
  std::vector<std::atomic<int>> Striche;
  explicit TStrichliste(int n) : Striche(static_cast<std::size_t>(n)) {}

  void Zaehle(int i) { Striche[static_cast<std::size_t>(i)].fetch_add(1); }
  bool JedeEinmal() const {
    for (const auto& s : Striche)
      if (s.load() != 1) return false;
    return true;
  }
};

}  // namespace

TEST(Helfer, RunEveryTaskExactlyOnceForAnyNumberOfThreads) {
  for (int Threads : {1, 2, 3, 8})
    for (int Anzahl : {0, 1, 2, 5, 256}) {
      // Twice, so that the second round meets helpers parked by the first.
      for (int Runde = 0; Runde < 2; ++Runde) {
        TStrichliste Liste(Anzahl);
        Verteile(Threads, Anzahl, [&](int i) { Liste.Zaehle(i); });
        EXPECT_TRUE(Liste.JedeEinmal()) << Threads << " threads, " << Anzahl << " tasks";
      }
    }
}

// Two searches at once: one gets the helpers, the other works alone; both finish all tasks.
TEST(Helfer, CallersAtTheSameTimeEachGetAllTheirTasksDone) {
  constexpr int Anzahl = 2000;
  TStrichliste A(Anzahl);
  TStrichliste B(Anzahl);
  std::thread Zweiter([&] {
    for (int r = 0; r < 20; ++r) {
      TStrichliste Runde(Anzahl);
      Verteile(2, Anzahl, [&](int i) { Runde.Zaehle(i); });
      if (!Runde.JedeEinmal()) return;
    }
    Verteile(2, Anzahl, [&](int i) { B.Zaehle(i); });
  });
  for (int r = 0; r < 20; ++r) {
    TStrichliste Runde(Anzahl);
    Verteile(2, Anzahl, [&](int i) { Runde.Zaehle(i); });
    ASSERT_TRUE(Runde.JedeEinmal());
  }
  Verteile(2, Anzahl, [&](int i) { A.Zaehle(i); });
  Zweiter.join();
  EXPECT_TRUE(A.JedeEinmal());
  EXPECT_TRUE(B.JedeEinmal());
}
