#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "game/analyse.h"
#include "game/zufall.h"
#include "tests/game/referenzsuche.h"
#include "tests/game/stellungen.h"

namespace {

// Player 1 has three of the row (k, 0, 0) and is to move; (3, 0) completes it.
TBrett DreiInEinerReihe() {
  return Stellung({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {{0, 3, 0}, {1, 3, 0}, {3, 3, 0}}, 1);
}

bool IstEcke(int Saeule) {
  return Saeule == 0 || Saeule == 3 || Saeule == 12 || Saeule == 15;
}
bool IstMitte(int Saeule) {
  return Saeule == 5 || Saeule == 6 || Saeule == 9 || Saeule == 10;
}

// Positions reached by random legal moves, none of them over, from the opening to a
// nearly full board, and a few that fill up to a draw within the search.
std::vector<TBrett> Pruefstellungen() {
  std::vector<TBrett> Liste;
  TSpiel Spiel(0, 0, 1);
  std::mt19937 Zufall(2024);
  for (int Partie = 0; Partie < 20; ++Partie) {
    TBrett B;
    B.AmZug = 1;
    for (int Zug = 0; !Spiel.Ende(B); ++Zug) {
      if (Zug % 3 == Partie % 3) Liste.push_back(B);
      TZug z;
      do z = {static_cast<std::int32_t>(Zufall() % 4), static_cast<std::int32_t>(Zufall() % 4)};
      while (!Spiel.ZugMoeglich(B, z));
      B = Spiel.Ziehe(B, z);
    }
  }
  for (int Offen = 1; Offen <= 3; ++Offen) {
    TBrett B = AusText(VollesRemis, static_cast<std::uint8_t>(Offen % 2 + 1));
    for (int s = 0; s < Offen; ++s)
      B.Feld[s * 20 + 3] = Leer;  // tops of columns (0,0), (1,1), (2,2)
    Liste.push_back(B);
  }
  return Liste;
}

struct Ergebnis {
  std::int32_t Wert;
  TZug Zug;
  TZufall Generator;
};

enum TZugwertvergleich { OhneZugwerte, MitZugwerten };

// Runs the literal search, the counting analysis and the game's search from the same seed
// and expects the same value, move, counts and numbers drawn from all three.
void VergleicheMitDerWoertlichenSuche(TSpiel& Spiel, const TBrett& B, std::int32_t Tiefe,
                                      std::uint64_t Saat, TZugwertvergleich Zugwerte) {
  RandSeed(Saat);
  TReferenzsuche Referenz{Spiel};
  Ergebnis Soll{};
  Soll.Wert = Referenz.Suche(Tiefe, B, Soll.Zug);
  Soll.Generator = Zufallsgenerator();

  RandSeed(Saat);
  const TAnalyse A = Analysiere(Spiel, B, Tiefe);
  EXPECT_EQ(A.Wert, Soll.Wert);
  EXPECT_EQ(A.Zug, Soll.Zug);
  if (Zugwerte == MitZugwerten) {
    EXPECT_EQ(A.Zugwerte, Referenz.Zugwerte);
  }
  EXPECT_EQ(A.Besucht, Referenz.Besucht);
  EXPECT_EQ(A.Blaetter, Referenz.Blaetter);
  EXPECT_EQ(Zufallsgenerator(), Soll.Generator);

  RandSeed(Saat);
  Ergebnis Ist{};
  Ist.Wert = Spiel.Suche(Tiefe, B, Ist.Zug);
  EXPECT_EQ(Ist.Wert, Soll.Wert);
  EXPECT_EQ(Ist.Zug, Soll.Zug);
  EXPECT_EQ(Zufallsgenerator(), Soll.Generator);
}

}  // namespace

TEST(Suche, EmptyBoardDepthTwoPrefersTheCorners) {
  TSpiel Spiel(0, 0, 2);
  RandSeed(1);
  const TAnalyse A = Analysiere(Spiel, TBrett{.Feld = {}, .AmZug = 1});
  EXPECT_EQ(A.Wert, 6);
  for (int s = 0; s < 16; ++s) EXPECT_EQ(A.Zugwerte[s], IstEcke(s) ? 6 : 0) << "column " << s;
  EXPECT_TRUE(IstEcke(A.Zug.X * 4 + A.Zug.Y));
  EXPECT_EQ(A.Blaetter, 256U);
}

TEST(Suche, EmptyBoardDepthThreeValuesCornersBorderAndCentre) {
  TSpiel Spiel(0, 0, 3);
  const TAnalyse A = Analysiere(Spiel, TBrett{.Feld = {}, .AmZug = 1});
  EXPECT_EQ(A.Wert, 50);
  for (int s = 0; s < 16; ++s)
    EXPECT_EQ(A.Zugwerte[s], IstEcke(s) ? 50 : IstMitte(s) ? 46 : 44) << "column " << s;
  EXPECT_EQ(A.Blaetter, 4096U);
}

TEST(Suche, CountsPositionsFromTheEmptyBoard) {
  struct Fall {
    std::int32_t Tiefe;
    std::uint64_t Besucht;
    std::uint64_t Blaetter;
  };
  // At ply 5, the sixteen lines of play that filled one column have only fifteen moves.
  const Fall Faelle[] = {
      {1, 17, 16}, {2, 273, 256}, {3, 4369, 4096}, {4, 69905, 65536}, {5, 1118465, 1048560}};
  for (const Fall& f : Faelle) {
    TSpiel Spiel(0, 0, f.Tiefe);
    const TAnalyse A = Analysiere(Spiel, Spiel.Brett);
    EXPECT_EQ(A.Besucht, f.Besucht) << "depth " << f.Tiefe;
    EXPECT_EQ(A.Blaetter, f.Blaetter) << "depth " << f.Tiefe;
  }
}

TEST(Suche, CompletesItsOwnLineWithTheOnlyBestMove) {
  for (std::int32_t Tiefe : {2, 3}) {
    TSpiel Spiel(0, 0, Tiefe);
    for (std::uint64_t Saat = 0; Saat < 20; ++Saat) {
      RandSeed(Saat);
      const TAnalyse A = Analysiere(Spiel, DreiInEinerReihe());
      EXPECT_EQ(A.Wert, 48993);
      EXPECT_EQ(A.Zug, (TZug{3, 0})) << "depth " << Tiefe << ", seed " << Saat;
      for (int s = 0; s < 16; ++s) {
        if (s == 12) continue;
        EXPECT_LT(A.Zugwerte[s], 48993) << "column " << s;
      }
    }
    if (Tiefe == 2) {
      EXPECT_EQ(Analysiere(Spiel, DreiInEinerReihe()).Blaetter, 240U);
      EXPECT_EQ(Analysiere(Spiel, DreiInEinerReihe()).Besucht, 1U + 16U + 240U);
    }
  }
}

TEST(Suche, ComputerZugSearchesTheGamesOwnBoardWithoutChangingIt) {
  TSpiel Spiel(Computer, Computer, 2);
  Spiel.Brett = DreiInEinerReihe();
  std::int32_t Wert = 0;
  TZug Zug = KeinZug;
  Spiel.ComputerZug(Wert, Zug);
  EXPECT_EQ(Wert, 48993);
  EXPECT_EQ(Zug, (TZug{3, 0}));
  EXPECT_EQ(Spiel.Brett, DreiInEinerReihe());
}

TEST(Suche, TakesTheOnlyColumnWithRoom) {
  TSpiel Spiel(0, 0, 3);
  TBrett B = AusText(VollesRemis, 2);
  B.Zelle(2, 3, 3) = Leer;
  TZug Zug = KeinZug;
  const std::int32_t Wert = Spiel.Suche(0, B, Zug);
  EXPECT_EQ(Zug, (TZug{2, 3}));
  EXPECT_EQ(Wert, -Spiel.Bewertung(Spiel.Ziehe(B, Zug)));
}

TEST(Suche, EvaluatesWithoutSearchingAtFullDepthOrWhenOver) {
  struct Fall {
    const char* Name;
    std::int32_t Tiefe;
    TBrett B;
  };
  const Fall Faelle[] = {
      {"at full depth", 2, DreiInEinerReihe()},
      {"beyond full depth", 3, DreiInEinerReihe()},
      {"line of four", 0, Stellung({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, {}, 2)},
      {"full board", 0, AusText(VollesRemis, 1)},
  };
  for (const Fall& f : Faelle) {
    TSpiel Spiel(0, 0, 2);
    RandSeed(3);
    TZug Zug{7, 7};
    EXPECT_EQ(Spiel.Suche(f.Tiefe, f.B, Zug), Spiel.Bewertung(f.B)) << f.Name;
    EXPECT_EQ(Zug, (TZug{7, 7})) << f.Name;
    EXPECT_EQ(Zufallsgenerator(), TZufall(3)) << f.Name << ": drew a number";
  }
}

// The fast search must agree with the literal one in everything it shows: the value, each
// move's value, the move chosen, the positions counted and every number drawn.
TEST(Suche, AgreesWithTheLiteralSearchOnRandomPositions) {
  const std::vector<TBrett> Stellungen = Pruefstellungen();
  ASSERT_GT(Stellungen.size(), 100U);
  std::uint64_t Saat = 0;
  for (std::size_t i = 0; i < Stellungen.size(); ++i) {
    const TBrett& B = Stellungen[i];
    for (std::int32_t Tiefe = 1; Tiefe <= (i % 10 == 0 ? 4 : 3); ++Tiefe) {
      ++Saat;
      SCOPED_TRACE(testing::Message() << "position " << i << ", depth " << Tiefe);
      TSpiel Spiel(0, 0, Tiefe);
      VergleicheMitDerWoertlichenSuche(Spiel, B, 0, Saat, MitZugwerten);
    }
  }
}

// A search that starts below the root looks only as far as the remaining plies.
TEST(Suche, StartedBelowTheRootSearchesTheRemainingPlies) {
  struct Fall {
    std::int32_t Tiefe;
    std::int32_t Suchtiefe;
  };
  const Fall Faelle[] = {{1, 2}, {1, 3}, {2, 3}, {1, 4}, {3, 4}};
  const std::vector<TBrett> Stellungen = Pruefstellungen();
  std::uint64_t Saat = 0;
  for (std::size_t i = 0; i < Stellungen.size(); i += 7) {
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

// Of the four corners, worth 6 each, every later one replaces the earlier with chance one
// half: (3,3) 1/2, (3,0) 1/4, (0,3) and (0,0) 1/8 each.
TEST(Suche, TieBreakFavoursLaterEqualMovesByHalves) {
  TSpiel Spiel(0, 0, 2);
  RandSeed(20240601);
  constexpr int Runden = 8000;
  std::array<int, 16> Gewaehlt{};
  for (int r = 0; r < Runden; ++r) {
    TZug Zug = KeinZug;
    Spiel.Suche(0, Spiel.Brett, Zug);
    ++Gewaehlt[Zug.X * 4 + Zug.Y];
  }
  const std::pair<int, double> Erwartet[] = {{15, 0.5}, {12, 0.25}, {3, 0.125}, {0, 0.125}};
  double ChiQuadrat = 0;
  int Summe = 0;
  for (const auto& [Saeule, p] : Erwartet) {
    const double e = Runden * p;
    ChiQuadrat += (Gewaehlt[Saeule] - e) * (Gewaehlt[Saeule] - e) / e;
    Summe += Gewaehlt[Saeule];
  }
  EXPECT_EQ(Summe, Runden) << "a column other than a corner was chosen";
  EXPECT_LT(ChiQuadrat, 16.27) << "3 degrees of freedom, p = 0.001";
}
