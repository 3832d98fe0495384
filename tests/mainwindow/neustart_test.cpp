// SPDX-License-Identifier: GPL-3.0-or-later
// "Neues Spiel starten" chosen while a game runs: the old game goes at once, the new one is
// played to its end, and chosen again and again it leaves the stack and the heap as they were.
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "tests/mainwindow/hauptfenster.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's count of the bytes in use; GCC ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Bytes in use on the heap now (freed blocks that the sanitizer still holds back not counted).
std::size_t Heap() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 Info = mallinfo2();
  return Info.uordblks + Info.hblkhd;
#endif
}

// How far apart the stack may lie at two choices: a few frames of the message pump, far less
// than one game loop nested inside another.
constexpr std::uintptr_t StapelSpielraum = 16 * 1024;
// Choices before the heap is first measured, so that caches of the platform are filled.
constexpr int Anlauf = 1000;

// Chooses "Neues Spiel starten" from inside the pumps of the running game, each time as a
// click on the entry does, and notes where the stack is and how much heap is in use.
class TDauerstart {
 public:
  // Pause: pumps of the game loop let pass between two choices.
  TDauerstart(TForm1& Form, int Anzahl, int Pause, std::function<void()> Danach)
      : form_(Form), anzahl_(Anzahl), pause_(Pause), danach_(std::move(Danach)) {
    Weiter();
  }

  int Gewaehlt = 0;
  std::uintptr_t StapelTief = std::numeric_limits<std::uintptr_t>::max();
  std::uintptr_t StapelHoch = 0;
  std::size_t HeapNachAnlauf = 0;
  std::size_t HeapAmEnde = 0;

 private:
  void Weiter() {
    QTimer::singleShot(0, &kontext_, [this] { Pumpe(); });
  }
  void Pumpe() {
    if (gepumpt_++ < pause_) {
      Weiter();
      return;
    }
    gepumpt_ = 0;
    volatile char Marke = 0;
    const auto Stelle = reinterpret_cast<std::uintptr_t>(&Marke);
    StapelTief = std::min(StapelTief, Stelle);
    StapelHoch = std::max(StapelHoch, Stelle);
    if (Gewaehlt == Anlauf) HeapNachAnlauf = Heap();
    // A stack that grows ends the run early, before it can overflow.
    if (Gewaehlt == anzahl_ || StapelHoch - StapelTief > StapelSpielraum) {
      HeapAmEnde = Heap();
      danach_();
      return;
    }
    ++Gewaehlt;
    Weiter();
    form_.Starten1->Click();
  }

  TForm1& form_;
  const int anzahl_;
  const int pause_;
  std::function<void()> danach_;
  int gepumpt_ = 0;
  QObject kontext_;
};

struct TDauerCase {
  const char* Name;
  TMenuItem* TForm1::*Modus;
  TMenuItem* TForm1::*Staerke;
  int Pause;
};

class ManyNewGames : public Hauptfenster, public ::testing::WithParamInterface<TDauerCase> {};

// With two humans every choice falls into the wait for a click (one pump after the start of
// the game); with two computers into the pump before the first computer's move.
TEST_P(ManyNewGames, InARowKeepStackAndHeapFlatAndTheLastGameIsPlayedAndClosed) {
  const TDauerCase& C = GetParam();
  constexpr int Anzahl = 100000;
  ((*Form).*C.Modus)->Click();
  ((*Form).*C.Staerke)->Click();
  const bool Menschen = Form->MI_sp_sp->Checked;
  TDauerstart Starter(*Form, Anzahl, C.Pause, [&] {
    if (!Menschen) return;
    Zuege({{0, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 0}});
    Skript.Start();
  });
  Form->Starten1->Click();

  const std::uintptr_t Spanne = Starter.StapelHoch - Starter.StapelTief;
  const auto Wachstum =
      static_cast<long long>(Starter.HeapAmEnde) - static_cast<long long>(Starter.HeapNachAnlauf);
  RecordProperty("StackSpreadBytes", std::to_string(Spanne));
  RecordProperty("HeapGrowthBytes", std::to_string(Wachstum));
  EXPECT_LE(Spanne, StapelSpielraum) << "after " << Starter.Gewaehlt << " choices";
  ASSERT_EQ(Starter.Gewaehlt, Anzahl);
  EXPECT_LT(Wachstum, 256 * 1024) << "heap after " << Anlauf
                                  << " choices: " << Starter.HeapNachAnlauf;

  EXPECT_TRUE(Skript.Fertig());
  EXPECT_TRUE(SpielVorbei());
  EXPECT_TRUE(Form->Ti_Siegerehrung->Enabled || !Menschen);
  EXPECT_EQ(Form->Spiel->Spielerart[1], KeinSpieler);
  EXPECT_FALSE(Form->Abbruch);

  CloseAsTheWindowSystem(*Form);
  EXPECT_TRUE(Form->Abbruch);
  EXPECT_TRUE(Application->Terminated());
  EXPECT_FALSE(Form->Window()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(BothKindsOfPump, ManyNewGames,
                         ::testing::Values(TDauerCase{"HumansWaitingForAClick", &TForm1::MI_sp_sp,
                                                      &TForm1::MI_staerke1, 1},
                                           TDauerCase{"ComputersAtTheHighestStrength",
                                                      &TForm1::MI_co_co, &TForm1::MI_staerke4, 0}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

struct TNeuCase {
  const char* Name;
  TMenuItem* TForm1::*Modus;
};

class NewGameDuringAGame : public Hauptfenster, public ::testing::WithParamInterface<TNeuCase> {};

TEST_P(NewGameDuringAGame, ReplacesItAtOnceWithTheMenusChoicesAndPlaysItToTheEnd) {
  ((*Form).*GetParam().Modus)->Click();
  const bool Menschen = Form->MI_sp_sp->Checked;
  if (Menschen) Zuege({{0, 0}, {1, 1}, {2, 2}});
  Skript.Wenn([&] { return Belegt() == 3 && (!Menschen || Skript.WartetAufMensch()); },
              [&] {
                Form->MI_co_co->Click();
                Form->mi_staerke2->Click();
                Form->Starten1->Click();
                EXPECT_TRUE(KugelnUndStuecke().empty());
                EXPECT_EQ(Belegt(), 0);
                EXPECT_EQ(Form->Spiel->Spielerart[1], Computer);
                EXPECT_EQ(Form->Spiel->Spielerart[2], Computer);
                EXPECT_EQ(Form->Spiel->Suchtiefe, 3);
              });
  Skript.Start();
  Form->Starten1->Click();
  ASSERT_TRUE(Skript.Fertig());
  EXPECT_TRUE(SpielVorbei());
  PruefeAbgleich();
  EXPECT_EQ(Form->Spiel->Spielerart[1], KeinSpieler);
  EXPECT_FALSE(Form->Abbruch);
}

INSTANTIATE_TEST_SUITE_P(InEitherWait, NewGameDuringAGame,
                         ::testing::Values(TNeuCase{"WhileAHumanIsToMove", &TForm1::MI_sp_sp},
                                           TNeuCase{"WhileTheComputerIsToMove", &TForm1::MI_co_co}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

using NewGame = Hauptfenster;

TEST_F(NewGame, ClickAndNewGameInOnePumpLeavesTheNewGameEmpty) {
  Form->MI_sp_sp->Click();
  Zuege({{0, 0}, {1, 1}});
  Skript.BeiMensch([&] {
    Spiele(2, 2);  // ends the wait, but the game it was meant for is gone before it counts
    Form->Starten1->Click();
  });
  Skript.BeiMensch([&] {
    EXPECT_EQ(Belegt(), 0);
    EXPECT_TRUE(KugelnUndStuecke().empty());
    Form->Beenden1->Click();
  });
  Skript.Start();
  Form->Starten1->Click();
  EXPECT_TRUE(Skript.Fertig());
  EXPECT_EQ(Belegt(), 0);
}

}  // namespace
