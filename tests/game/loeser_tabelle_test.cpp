// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's table: an entry comes back as it was written, field for field, and only under
// its own key, also in a table far too small for all that is written to it; a full bucket
// keeps the entries that cost most to find.
#include "game/loeser_tabelle.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <random>
#include <utility>
#include <vector>

namespace {

// Each field at its ends, for exact entries and for estimates.
constexpr TEintrag Faelle[] = {
    {.Unten = -57, .Oben = 57, .Saeule = 0, .Aufwand = 31},
    {.Unten = 0, .Oben = 0, .Saeule = KeineSaeule, .Aufwand = 0},
    {.Unten = -64, .Oben = -64, .Saeule = 15, .Aufwand = 1},
    {.Unten = 61, .Oben = 64, .Saeule = 9, .Aufwand = 17},
    {.Schaetzung = true, .Wert = -32768, .Grenze = Obergrenze, .Saeule = 7, .Aufwand = 30},
    {.Schaetzung = true,
     .Wert = 32767,
     .Grenze = Untergrenze,
     .Saeule = KeineSaeule,
     .Aufwand = 31},
    {.Schaetzung = true, .Wert = -1, .Grenze = Genau, .Saeule = 3, .Aufwand = 0},
};

constexpr std::uint64_t HochBis = std::uint64_t{1} << 50;

TEST(LoeserTabelle, EntriesComeBackAsWrittenUnderTheirOwnKeysOnly) {
  TLoesertabelle Tabelle(0);  // the smallest: 2^17 places
  TEintrag E;
  // The keys at the ends of their range; nothing is found before it is written.
  std::vector<TSchluessel> Schluessel{
      {0, 0}, {~std::uint64_t{0}, 0}, {0, HochBis - 1}, {~std::uint64_t{0}, HochBis - 1}};
  for (const TSchluessel& S : Schluessel) EXPECT_FALSE(Tabelle.Lies(S, E));
  std::mt19937_64 Zufall(5);
  while (Schluessel.size() < 400000) Schluessel.push_back({Zufall(), Zufall() % HochBis});

  auto Vergleiche = [](const auto& a, const auto& b) {
    return std::pair(a.Niedrig, a.Hoch) < std::pair(b.Niedrig, b.Hoch);
  };
  std::map<TSchluessel, TEintrag, decltype(Vergleiche)> Geschrieben(Vergleiche);
  for (std::size_t i = 0; i < Schluessel.size(); ++i) {
    const TEintrag& F = Faelle[i % std::size(Faelle)];
    Tabelle.Schreibe(Schluessel[i], F);
    Geschrieben.insert_or_assign(Schluessel[i], F);
    ASSERT_TRUE(Tabelle.Lies(Schluessel[i], E)) << i;
    EXPECT_EQ(E, F) << i;
  }
  // Every key finds what was written under it or nothing; so does every key one bit away.
  std::size_t Gefunden = 0;
  for (const auto& [S, F] : Geschrieben) {
    if (Tabelle.Lies(S, E)) {
      ++Gefunden;
      EXPECT_EQ(E, F);
    }
    const int Bit = static_cast<int>(Zufall() % 114);
    TSchluessel Nachbar = S;
    if (Bit < 64)
      Nachbar.Niedrig ^= std::uint64_t{1} << Bit;
    else
      Nachbar.Hoch ^= std::uint64_t{1} << (Bit - 64);
    if (Geschrieben.count(Nachbar) == 0) {
      EXPECT_FALSE(Tabelle.Lies(Nachbar, E)) << Bit;
    }
  }
  EXPECT_GT(Gefunden, std::size_t{100000});
  // More effort than an entry keeps comes back as the most it keeps.
  Tabelle.Schreibe(Schluessel[0], {.Aufwand = 63});
  ASSERT_TRUE(Tabelle.Lies(Schluessel[0], E));
  EXPECT_EQ(E.Aufwand, GroessterAufwand);
  Tabelle.Leere();
  for (const auto& [S, F] : Geschrieben) EXPECT_FALSE(Tabelle.Lies(S, E));
}

// Keys that all fall into one bucket of the smallest table.
std::vector<TSchluessel> SchluesselEinesFachs(std::size_t Anzahl) {
  constexpr std::uint64_t Maske = tabelle_detail::WenigsteFaecher - 1;
  std::mt19937_64 Zufall(11);
  std::vector<TSchluessel> S{{Zufall(), Zufall() % HochBis}};
  while (S.size() < Anzahl) {
    const TSchluessel K{Zufall(), Zufall() % HochBis};
    if ((tabelle_detail::Streuwert(K) & Maske) == (tabelle_detail::Streuwert(S[0]) & Maske))
      S.push_back(K);
  }
  return S;
}

TEintrag Exakt(int Aufwand) {
  return {.Unten = -3, .Oben = 5, .Saeule = 2, .Aufwand = static_cast<std::uint8_t>(Aufwand)};
}

// Four entries share a bucket. Each case fills one with Vorher (an entry of that cost for a key
// each, in this order), then writes Danach to further keys of the bucket; Bleiben says which
// keys of the Vorher ones are still found, and the last of Danach is always found: a new entry
// always takes the place of the cheapest, even if it is cheaper still.
struct TFall {
  const char* Name;
  std::vector<TEintrag> Vorher;
  std::vector<TEintrag> Danach;
  std::vector<bool> Bleiben;
};

TEST(LoeserTabelle, AFullBucketKeepsTheEntriesThatCostMost) {
  const TEintrag Schaetzung{.Schaetzung = true, .Wert = 7, .Grenze = Genau, .Aufwand = 10};
  const std::vector<TEintrag> Flut(20, Exakt(1));
  const TFall Faelle[] = {
      {"cheap ones flood the bucket",
       {Exakt(30), Exakt(20), Exakt(10), Exakt(5)},
       Flut,
       {true, true, true, false}},
      {"in any order",
       {Exakt(5), Exakt(10), Exakt(30), Exakt(20)},
       Flut,
       {false, true, true, true}},
      {"a costly one comes",
       {Exakt(30), Exakt(20), Exakt(10), Exakt(5)},
       {Exakt(1), Exakt(25)},
       {true, true, true, false}},
      {"an estimate goes before an exact entry of its cost",
       {Exakt(10), Schaetzung, Exakt(10), Exakt(10)},
       {Exakt(1)},
       {true, false, true, true}},
      {"one place was free", {Exakt(0), Exakt(20), Exakt(10)}, {Exakt(0)}, {true, true, true}},
  };
  for (const TFall& F : Faelle) {
    SCOPED_TRACE(F.Name);
    TLoesertabelle Tabelle(0);
    ASSERT_EQ(Tabelle.Bytes(), tabelle_detail::WenigsteFaecher * 64);  // four places a bucket
    const std::vector<TSchluessel> S = SchluesselEinesFachs(F.Vorher.size() + F.Danach.size());
    for (std::size_t i = 0; i < F.Vorher.size(); ++i) Tabelle.Schreibe(S[i], F.Vorher[i]);
    for (std::size_t i = 0; i < F.Danach.size(); ++i)
      Tabelle.Schreibe(S[F.Vorher.size() + i], F.Danach[i]);
    TEintrag E;
    for (std::size_t i = 0; i < F.Vorher.size(); ++i) {
      EXPECT_EQ(Tabelle.Lies(S[i], E), F.Bleiben[i]) << i;
      if (F.Bleiben[i]) {
        EXPECT_EQ(E, F.Vorher[i]) << i;
      }
    }
    ASSERT_TRUE(Tabelle.Lies(S.back(), E));
    EXPECT_EQ(E, F.Danach.back());
  }
}

// A key written again keeps its one place: the other entries of a full bucket stay, and the
// key finds the new entry.
TEST(LoeserTabelle, AKeyWrittenAgainTakesItsOwnPlace) {
  TLoesertabelle Tabelle(0);
  const std::vector<TSchluessel> S = SchluesselEinesFachs(4);
  for (int i = 0; i < 4; ++i) Tabelle.Schreibe(S[i], Exakt(30 - i));
  const TEintrag Neu{.Unten = 9, .Oben = 9, .Saeule = KeineSaeule, .Aufwand = 0};
  Tabelle.Schreibe(S[0], Neu);
  TEintrag E;
  ASSERT_TRUE(Tabelle.Lies(S[0], E));
  EXPECT_EQ(E, Neu);
  for (int i = 1; i < 4; ++i) {
    ASSERT_TRUE(Tabelle.Lies(S[i], E)) << i;
    EXPECT_EQ(E, Exakt(30 - i)) << i;
  }
}

}  // namespace
