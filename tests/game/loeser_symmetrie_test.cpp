// SPDX-License-Identifier: GPL-3.0-or-later
// The board's symmetries: exactly the eight of the square of columns map lines to lines;
// a position's key is that of each of its images, and only of those; the solver values
// an image as the position itself, move for move.
#include "game/loeser_symmetrie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/brettext.h"
#include "game/loeser.h"
#include "game/regeln.h"
#include "tests/game/minimax.h"
#include "tests/game/stellungen.h"

namespace {

std::set<TBits> AlleLinien() {
  return {Linienmasken.begin(), Linienmasken.end()};
}

// The cells of a column permutation's image.
TBits Umgestellt(TBits b, const std::array<int, Saeulen>& Bild) {
  TBits Ergebnis = 0;
  for (int f = 0; f < Felder; ++f)
    if ((b >> f & 1U) != 0) Ergebnis |= BitVon(FeldIn(Bild[SaeuleVon(f)], HoeheVon(f)));
  return Ergebnis;
}

// Every permutation of the 16 columns under which all 76 lines stay lines, found by trying
// them all: columns are placed one by one, and a placement is dropped as soon as a line whose
// columns are all placed maps to no line. Zuletzt[c]: the lines whose last column is c.
void Suche(std::array<int, Saeulen>& Bild, int Naechste, std::uint32_t Belegt,
           const std::set<TBits>& Linien, const std::array<std::vector<TBits>, Saeulen>& Zuletzt,
           std::vector<std::array<int, Saeulen>>& Gefunden) {
  if (Naechste > 0)
    for (TBits L : Zuletzt[Naechste - 1])
      if (Linien.count(Umgestellt(L, Bild)) == 0) return;
  if (Naechste == Saeulen) {
    Gefunden.push_back(Bild);
    return;
  }
  for (int s = 0; s < Saeulen; ++s) {
    if ((Belegt >> s & 1U) != 0) continue;
    Bild[Naechste] = s;
    Suche(Bild, Naechste + 1, Belegt | 1U << s, Linien, Zuletzt, Gefunden);
  }
}

TEST(LoeserSymmetrie, OnlyTheSquaresEightMapLinesToLines) {
  const std::set<TBits> Linien = AlleLinien();
  std::array<int, Saeulen> Bild{};
  std::array<std::vector<TBits>, Saeulen> Zuletzt;
  for (TBits L : Linien) Zuletzt[SaeuleVon(Felder - 1 - std::countl_zero(L))].push_back(L);
  std::vector<std::array<int, Saeulen>> Gefunden;
  Suche(Bild, 0, 0, Linien, Zuletzt, Gefunden);

  std::vector<std::array<int, Saeulen>> Erwartet;
  for (int s = 0; s < AnzahlSymmetrien; ++s) {
    std::array<int, Saeulen> b{};
    for (int c = 0; c < Saeulen; ++c) b[c] = Saeulenbild[s][c];
    Erwartet.push_back(b);
    for (TBits L : Linien) EXPECT_EQ(Linien.count(Abbild(L, s)), 1U) << "symmetry " << s;
    for (int c = 0; c < Saeulen; ++c) EXPECT_EQ(Saeulenurbild[s][Saeulenbild[s][c]], c);
  }
  std::sort(Gefunden.begin(), Gefunden.end());
  std::sort(Erwartet.begin(), Erwartet.end());
  EXPECT_EQ(Gefunden, Erwartet);
}

// Random positions with some full columns, and a few with few balls, where keys of
// different positions could most easily meet.
std::vector<TBitbrett> Zufallsstellungen(int Anzahl) {
  std::mt19937 Zufall(99);
  std::vector<TBitbrett> Stellungen;
  for (int i = 0; i < Anzahl; ++i) {
    TBrett B;
    B.AmZug = Spieler1;
    const int Baelle = i % 2 == 0 ? i % 7 : 20 + i % 41;
    for (int n = 0; n < Baelle; ++n) {
      int Saeule;
      do Saeule = std::uniform_int_distribution<int>(0, Saeulen - 1)(Zufall);
      while (!HatPlatz(B, Saeule));
      B = Fallen(B, Saeule);
    }
    Stellungen.push_back(Bitbrett(B));
  }
  return Stellungen;
}

TBitbrett Bild(const TBitbrett& P, int s) {
  return {Abbild(P.Eigen, s), Abbild(P.Alle, s), P.Baelle};
}

TEST(LoeserSymmetrie, KeyIsTheSameForAllImagesAndOnlyForThem) {
  std::map<std::pair<TBits, std::uint16_t>, std::set<std::pair<TBits, TBits>>> Klassen;
  for (const TBitbrett& P : Zufallsstellungen(4000)) {
    const TKanon K = Kanon(P);
    // The key is the image of the position under the symmetry it names.
    const TBitbrett B = Bild(P, K.Symmetrie);
    EXPECT_EQ(K.Schluessel.Feldcode, B.Eigen | Spielbar(B.Alle));
    std::set<std::pair<TBits, TBits>> Bilder;
    for (int s = 0; s < AnzahlSymmetrien; ++s) {
      const TBitbrett Q = Bild(P, s);
      EXPECT_EQ(Kanon(Q).Schluessel, K.Schluessel) << "symmetry " << s;
      if (s != 0) {
        EXPECT_EQ((K.Eigensymmetrien >> s & 1U) != 0, Q == P) << "symmetry " << s;
      }
      Bilder.insert({Q.Eigen, Q.Alle});
    }
    auto [it, Neu] = Klassen.try_emplace({K.Schluessel.Feldcode, K.Schluessel.Voll}, Bilder);
    if (!Neu) {
      EXPECT_EQ(it->second, Bilder) << "two positions share a key";
    }
  }
}

// An image is solved as the position itself, its moves carried along with the columns.
TEST(LoeserSymmetrie, ImagesHaveTheSameValues) {
  const TBrett B =
      AusText("1100111555151500500055100000100000005551115150005500115511551115", Spieler1);
  const TLoesung Original =
      TLoeser({.Tabellengroesse = std::size_t{4} << 20}).Loese(B, TBudget::max());
  ASSERT_NE(Original.Wert.Ausgang, TAusgang::Unbekannt);
  for (int s = 1; s < AnzahlSymmetrien; ++s) {
    TBrett C;
    C.AmZug = B.AmZug;
    for (int f = 0; f < Felder; ++f)
      C.Feld[FeldIn(Saeulenbild[s][SaeuleVon(f)], HoeheVon(f))] = B.Feld[f];
    const TLoesung L = TLoeser({.Tabellengroesse = std::size_t{4} << 20}).Loese(C, TBudget::max());
    EXPECT_EQ(L.Wert, Original.Wert) << "symmetry " << s;
    for (int c = 0; c < Saeulen; ++c)
      EXPECT_EQ(L.Zugwerte[Saeulenbild[s][c]], Original.Zugwerte[c]) << "symmetry " << s;
  }
}

// A random endgame that symmetry s takes to itself, and the position one ball before it: the
// balls come in fours, a ball of each player and then their images, until Baelle. s must be
// its own inverse (a mirror or the half turn): a quarter turn needs four images of a ball.
std::pair<TBrett, TBrett> SymmetrischesEndspiel(std::mt19937& Zufall, int s, int Baelle) {
  for (;;) {
    TBrett B, Vorher;
    B.AmZug = Spieler1;
    std::array<int, 2> Saeule{};
    bool Weiter = true;
    for (int n = 0; n < Baelle && Weiter; ++n) {
      int c = Saeulenbild[s][Saeule[n % 2]];
      if (n % 4 < 2) {
        // A ball of its own: one that ends nothing, chosen at random.
        std::vector<int> Frei;
        for (int d = 0; d < Saeulen; ++d)
          if (HatPlatz(B, d) && !Vorbei(Fallen(B, d))) Frei.push_back(d);
        Weiter = !Frei.empty();
        if (!Weiter) break;
        c = Saeule[n % 2] =
            Frei[std::uniform_int_distribution<std::size_t>(0, Frei.size() - 1)(Zufall)];
      }
      Weiter = HatPlatz(B, c);
      if (!Weiter) break;
      Vorher = B;
      B = Fallen(B, c);
      Weiter = !Vorbei(B);
    }
    const TBitbrett P = Bitbrett(B);
    if (Weiter && Bild(P, s) == P) return {B, Vorher};
  }
}

// Where a position is its own image, the solver tries one move of each pair of images; the
// values stay those of the minimax, for the position itself and the one before it (whose
// search meets it inside the tree).
TEST(LoeserSymmetrie, SelfSymmetricPositionsAgreeWithMinimax) {
  std::mt19937 Zufall(1612);
  TLoeser Loeser({.Threads = 1, .Tabellengroesse = std::size_t{4} << 20});
  constexpr int Spiegelungen[] = {1, 2, 3, 4, 7};
  for (int i = 0; i < 60; ++i) {
    const int s = Spiegelungen[i % std::size(Spiegelungen)];
    const auto [B, Vorher] = SymmetrischesEndspiel(Zufall, s, 56);
    for (const TBrett& C : {B, Vorher}) {
      SCOPED_TRACE(Brettext(C) + " player " + std::to_string(C.AmZug));
      const TMinimax M = Minimax(C);
      const TLoesung L = Loeser.Loese(C, TBudget::max());
      for (int c = 0; c < Saeulen; ++c) {
        ASSERT_EQ(M.Zugwerte[c].has_value(), L.Zugwerte[c].Ausgang != TAusgang::Unbekannt);
        if (!M.Zugwerte[c]) continue;
        const int w = *M.Zugwerte[c];
        const TAusgang A = w > 0 ? TAusgang::Sieg : w < 0 ? TAusgang::Niederlage : TAusgang::Remis;
        EXPECT_EQ(L.Zugwerte[c].Ausgang, A) << "column " << c;
        if (w != 0) {
          EXPECT_EQ(L.Zugwerte[c].Halbzuege, Minimaxsieg - std::abs(w)) << "column " << c;
        }
      }
    }
  }
}

}  // namespace
