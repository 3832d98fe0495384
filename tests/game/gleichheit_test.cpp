// SPDX-License-Identifier: GPL-3.0-or-later
// The fast search against the literal one of the rules, on every kernel path this processor
// runs and on one and two threads: the value, each move's value, the move chosen, the
// positions counted and every number drawn must be the same.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "game/analyse.h"
#include "game/brettext.h"
#include "game/zufall.h"
#include "tests/game/stellungen.h"
#include "tests/referenz/referenzsuche.h"
#include "tests/sanitizer.h"

namespace {

// ThreadSanitizer slows the literal search some fifty times. Under it the threads are what is
// tested, and every tenth position does for that.
constexpr std::size_t Ausduennung = UnterThreadSanitizer ? 10 : 1;

// Positions reached by random legal moves, none of them over, from the opening to a
// nearly full board, and a few that fill up to a draw within the search.
std::vector<TBrett> Pruefstellungen() {
  std::vector<TBrett> Liste;
  std::mt19937 Zufall(2024);
  for (int Partie = 0; Partie < 30; ++Partie) {
    TBrett B;
    B.AmZug = Spieler1;
    for (int Zug = 0; !Vorbei(B); ++Zug) {
      if (Zug % 3 == Partie % 3) Liste.push_back(B);
      int Saeule;
      do Saeule = static_cast<int>(Zufall() % Saeulen);
      while (!HatPlatz(B, Saeule));
      B = Fallen(B, Saeule);
    }
  }
  for (int Offen = 1; Offen <= 3; ++Offen) {
    TBrett B = AusText(VollesRemis, Offen % 2 == 0 ? Spieler1 : Spieler2);
    for (int s = 0; s < Offen; ++s)
      B.Feld[Feldnummer(s, s, Oberste)] = Leer;  // tops of columns (0,0), (1,1), (2,2)
    Liste.push_back(B);
  }
  return Liste;
}

// Every path this processor runs, on one thread and on two.
std::vector<TSuchart> AlleSucharten() {
  std::vector<TSuchart> Arten;
  for (TKernpfad Pfad : AlleKernpfade)
    if (Verfuegbar(Pfad))
      for (int Threads : {1, 2}) Arten.push_back({Pfad, Threads});
  return Arten;
}

std::string Name(const TSuchart& Art) {
  return std::string(Name(Art.Pfad)) + ", " + std::to_string(Art.Threads) + " thread(s)";
}

enum TZugwertvergleich { OhneZugwerte, MitZugwerten };

// Runs the literal search once, then the analysis on every path and the game's search from
// the same seed, and expects the same value, move, counts and numbers drawn from all.
void VergleicheMitDerWoertlichenSuche(TSpiel& Spiel, const TBrett& B, std::int32_t Tiefe,
                                      std::uint64_t Saat, TZugwertvergleich Zugwerte) {
  RandSeed(Saat);
  TReferenzsuche Referenz{Spiel};
  TZug SollZug;
  const std::int32_t SollWert = Referenz.Suche(Tiefe, B, SollZug);
  const TZufall SollGenerator = Zufallsgenerator();

  for (const TSuchart& Art : AlleSucharten()) {
    SCOPED_TRACE(Name(Art));
    RandSeed(Saat);
    const TAnalyse A = Analysiere(Spiel, B, Tiefe, Art);
    EXPECT_EQ(A.Wert, SollWert);
    EXPECT_EQ(A.Zug, SollZug);
    if (Zugwerte == MitZugwerten) {
      EXPECT_EQ(A.Zugwerte, Referenz.Zugwerte);
    }
    EXPECT_EQ(A.Besucht, Referenz.Besucht);
    EXPECT_EQ(A.Blaetter, Referenz.Blaetter);
    EXPECT_EQ(Zufallsgenerator(), SollGenerator);
  }

  RandSeed(Saat);
  TZug Zug;
  EXPECT_EQ(Spiel.Suche(Tiefe, B, Zug), SollWert);
  EXPECT_EQ(Zug, SollZug);
  EXPECT_EQ(Zufallsgenerator(), SollGenerator);
}

}  // namespace

// From depth 4 on the work is split among threads (at the root's children, from depth 5 at
// its grandchildren). Depth 5 runs on every tenth position, to keep the literal search short.
class Gleichheit : public testing::TestWithParam<std::int32_t> {};

TEST_P(Gleichheit, EveryPathAgreesWithTheLiteralSearchOnRandomPositions) {
  const std::int32_t Tiefe = GetParam();
  const std::vector<TBrett> Stellungen = Pruefstellungen();
  ASSERT_GT(Stellungen.size(), 250U);
  const std::size_t Schritt = (Tiefe == 5 ? 10 : 1) * Ausduennung;
  for (std::size_t i = 0; i < Stellungen.size(); i += Schritt) {
    const TBrett& B = Stellungen[i];
    SCOPED_TRACE(testing::Message() << "position " << i << " " << Brettext(B) << " " << int(B.AmZug)
                                    << ", depth " << Tiefe);
    TSpiel Spiel(0, 0, Tiefe);
    VergleicheMitDerWoertlichenSuche(Spiel, B, 0, i * 10 + Tiefe, MitZugwerten);
  }
}

INSTANTIATE_TEST_SUITE_P(Tiefen, Gleichheit, testing::Values(1, 2, 3, 4, 5));

// A search that starts below the root looks only as far as the remaining plies.
TEST(GleichheitUnterDerWurzel, SearchesTheRemainingPlies) {
  struct Fall {
    std::int32_t Tiefe;
    std::int32_t Suchtiefe;
  };
  const Fall Faelle[] = {{1, 2}, {1, 3}, {2, 3}, {1, 4}, {3, 4}, {1, 5}};
  const std::vector<TBrett> Stellungen = Pruefstellungen();
  std::uint64_t Saat = 0;
  for (std::size_t i = 0; i < Stellungen.size(); i += 11 * Ausduennung) {
    const TBrett& B = Stellungen[i];
    for (const Fall& f : Faelle) {
      ++Saat;
      SCOPED_TRACE(testing::Message()
                   << "position " << i << ", Tiefe " << f.Tiefe << ", Suchtiefe " << f.Suchtiefe);
      TSpiel Spiel(0, 0, f.Suchtiefe);
      VergleicheMitDerWoertlichenSuche(Spiel, B, f.Tiefe, Saat, OhneZugwerte);
    }
  }
}
