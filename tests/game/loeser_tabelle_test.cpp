// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's table: an entry comes back as it was written, field for field, and only under
// its own key, also in a table far too small for all that is written to it.
#include "game/loeser_tabelle.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <random>
#include <utility>

namespace {

// Each field at its ends, for exact entries and for estimates.
constexpr TEintrag Faelle[] = {
    {.Unten = -57, .Oben = 57, .Saeule = 0, .Aufwand = 63},
    {.Unten = 0, .Oben = 0, .Saeule = KeineSaeule, .Aufwand = 0},
    {.Unten = -64, .Oben = -64, .Saeule = 15, .Aufwand = 1},
    {.Unten = 61, .Oben = 64, .Saeule = 9, .Aufwand = 33},
    {.Schaetzung = true, .Wert = -32768, .Grenze = Obergrenze, .Saeule = 7, .Aufwand = 40},
    {.Schaetzung = true,
     .Wert = 32767,
     .Grenze = Untergrenze,
     .Saeule = KeineSaeule,
     .Aufwand = 63},
    {.Schaetzung = true, .Wert = -1, .Grenze = Genau, .Saeule = 3, .Aufwand = 0},
};

constexpr std::uint64_t HochBis = std::uint64_t{1} << 48;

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
    const int Bit = static_cast<int>(Zufall() % 112);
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
  Tabelle.Leere();
  for (const auto& [S, F] : Geschrieben) EXPECT_FALSE(Tabelle.Lies(S, E));
}

}  // namespace
