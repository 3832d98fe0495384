// The computer player's search at every strength, from the opening and from the middle
// game, and the census on its own.
#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "game/analyse.h"
#include "game/spiel.h"
#include "game/zufall.h"

namespace {

struct TStellung {
  const char* Name;
  std::string_view Feld;  // 64 cell codes in flat order
  std::uint8_t AmZug;
};

// Positions after 10, 16 and 24 moves of games between two computer players.
constexpr std::array<TStellung, 4> Stellungen{{
    {"leer", "0000000000000000000000000000000000000000000000000000000000000000", 1},
    {"zug10", "5000000000001100000050000000000050005100000010001000000000005000", 1},
    {"zug16", "1500100000005000510051001500100000005000000000005500000000001100", 1},
    {"zug24", "5100000000001115000051000000000055515150150010001500150000005100", 1},
}};

TBrett Brett(const TStellung& S) {
  TBrett B;
  for (std::size_t i = 0; i < B.Feld.size(); ++i)
    B.Feld[i] = static_cast<std::uint8_t>(S.Feld[i] - '0');
  B.AmZug = S.AmZug;
  return B;
}

void Suche(benchmark::State& state) {
  const TStellung& S = Stellungen[static_cast<std::size_t>(state.range(0))];
  TSpiel Spiel(Computer, Computer, static_cast<std::int32_t>(state.range(1)));
  const TBrett B = Brett(S);
  RandSeed(1);
  const TAnalyse A = Analysiere(Spiel, B);
  for (auto _ : state) {
    TZug Zug = KeinZug;
    benchmark::DoNotOptimize(Spiel.Suche(0, B, Zug));
    benchmark::DoNotOptimize(Zug);
  }
  state.SetLabel(S.Name);
  state.counters["visited"] = static_cast<double>(A.Besucht);
  state.counters["leaves"] = static_cast<double>(A.Blaetter);
  state.counters["positions/s"] = benchmark::Counter(static_cast<double>(A.Besucht),
                                                     benchmark::Counter::kIsIterationInvariantRate);
}

void Zensus(benchmark::State& state) {
  TSpiel Spiel(Computer, Computer, 2);
  TBrett B = Brett(Stellungen[3]);
  for (auto _ : state) {
    benchmark::DoNotOptimize(B);
    benchmark::DoNotOptimize(Spiel.Linien(B));
  }
  state.counters["censuses/s"] =
      benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(Suche)
    ->ArgNames({"position", "depth"})
    ->ArgsProduct({{0, 1, 2, 3}, {2, 3, 4, 5}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Zensus);

BENCHMARK_MAIN();
