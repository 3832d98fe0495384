// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/zufall.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
std::vector<int> Bits(int n) {
  std::vector<int> v;
  for (int i = 0; i < n; ++i) v.push_back(ZufallsBit());
  return v;
}
}  // namespace

TEST(Zufall, SameSeedRepeatsTheDrawsEvenAfterAPartlyUsedWord) {
  RandSeed(99);
  const std::vector<int> Erste = Bits(200);
  RandSeed(99);
  EXPECT_EQ(Bits(200), Erste);
  RandSeed(100);
  EXPECT_NE(Bits(200), Erste);
}

TEST(Zufall, RandomizeLeavesAFixedSeedBehind) {
  RandSeed(0);
  Randomize();
  EXPECT_NE(Zufallsgenerator(), TZufall(0));
}

// Zeros and ones, and the four pairs of successive draws, are equally frequent.
TEST(Zufall, DrawsAreUnbiasedAndUncorrelatedWithTheirNeighbour) {
  RandSeed(4711);
  constexpr int n = 200000;
  const std::vector<int> v = Bits(n);
  int Einsen = 0;
  std::array<int, 4> Paare{};
  for (int i = 0; i < n; ++i) {
    Einsen += v[i];
    if (i % 2 == 1) ++Paare[v[i - 1] * 2 + v[i]];
  }
  const double e = n / 2.0;
  EXPECT_LT((Einsen - e) * (Einsen - e) / e * 2, 10.83) << "1 degree of freedom, p = 0.001";
  double ChiQuadrat = 0;
  for (int k : Paare) ChiQuadrat += (k - n / 8.0) * (k - n / 8.0) / (n / 8.0);
  EXPECT_LT(ChiQuadrat, 16.27) << "3 degrees of freedom, p = 0.001";
}

// Skipping n draws leaves the generator exactly where n draws would, from any place in a
// word and across any number of words.
TEST(Zufall, SkippingDrawsEqualsDrawingThem) {
  for (int Vorher : {0, 1, 37, 63, 64, 65, 200})
    for (std::uint64_t n : {0, 1, 2, 26, 27, 63, 64, 65, 127, 128, 129, 1000, 4096, 100003}) {
      TZufall Gezogen(17);
      for (int i = 0; i < Vorher; ++i) Gezogen.Bit();
      TZufall Gesprungen = Gezogen;
      for (std::uint64_t i = 0; i < n; ++i) Gezogen.Bit();
      Gesprungen.Ueberspringe(n);
      EXPECT_EQ(Gesprungen, Gezogen) << Vorher << " drawn before, " << n << " skipped";
      EXPECT_EQ(Gesprungen.Bit(), Gezogen.Bit());
    }
}
