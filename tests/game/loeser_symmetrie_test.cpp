// SPDX-License-Identifier: GPL-3.0-or-later
// The board's symmetries: exactly the eight of the square of columns map lines to lines; a
// position's key is that of every position of the same open lines, up to BilderBis balls also
// of their images, and only of those; the solver values an image as the position itself, move
// for move.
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
#include "tests/game/linienstand.h"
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

// What a key says, read back column by column: the balls, the mover's live ones, the dead ones.
struct TGelesen {
  TBits Alle = 0, MeineLebenden = 0, Tote = 0;
  friend bool operator==(const TGelesen&, const TGelesen&) = default;
};
TGelesen Gelesen(const TSchluessel& S) {
  const TBits Ungerade = S.Niedrig >> 56 | S.Hoch << 8;
  TGelesen G;
  for (int Saeule = 0; Saeule < Saeulen; ++Saeule) {
    int Zahl =
        static_cast<int>(((Saeule % 2 == 0 ? S.Niedrig : Ungerade) >> (7 * (Saeule / 2))) & 0x7F);
    // h balls: from (3^h - 1) / 2 on.
    int h = 0, Ab = 0;
    for (int Stufe = 1; h < Seite && Zahl >= Ab + Stufe; Stufe *= 3, ++h) Ab += Stufe;
    Zahl -= Ab;
    for (int z = 0; z < h; ++z, Zahl /= 3) {
      const TBits f = BitVon(FeldIn(Saeule, z));
      G.Alle |= f;
      if (Zahl % 3 == 1) G.MeineLebenden |= f;
      if (Zahl % 3 == 2) G.Tote |= f;
    }
    EXPECT_EQ(Zahl, 0) << "column " << Saeule;
  }
  return G;
}

// Beyond BilderBis balls, the empty cells of the columns whose empty cells all lie on closed
// lines only, if there are one to three of them: the key draws them as dead balls.
TBits Ersatzzuege(const TBitbrett& P) {
  if (P.Baelle <= BilderBis) return 0;
  const TBits Zellen = Ersatzzellen(P);
  return Bitzahl(Zellen) <= 3 ? Zellen : 0;
}

// The position with the balls of Wahl given the other colour.
TBitbrett Umgefaerbt(const TBitbrett& P, TBits Wahl) {
  return {P.Eigen ^ (Wahl & P.Alle), P.Alle, P.Baelle};
}

// The open lines of the positions a key stands for: of the eight images up to BilderBis
// balls, beyond of the position alone.
std::set<TLinienstand> Linienstaende(const TBitbrett& P) {
  std::set<TLinienstand> Bilder;
  const int Symmetrien = P.Baelle <= BilderBis ? AnzahlSymmetrien : 1;
  for (int s = 0; s < Symmetrien; ++s) Bilder.insert(Linienstand(Bild(P, s)));
  return Bilder;
}

// Random positions, and beside each the same with some of its balls, dead or not, of the
// other colour, which may or may not change its open lines. Two positions share a key exactly
// when they stand for the same open lines; the key says the balls, the live ones of the
// mover's and the dead ones of the image it names, and beyond BilderBis balls the spare moves
// it draws as dead balls (Ersatzzuege) and their number.
TEST(LoeserSymmetrie, PositionsShareAKeyExactlyWhenTheirOpenLinesAgree) {
  std::map<std::pair<TBits, TBits>, std::set<TLinienstand>> Klassen;
  std::mt19937 Zufall(7);
  int Gleichwertige = 0;
  for (const TBitbrett& Original : Zufallsstellungen(4000)) {
    const TBits Tot = ToteKugeln(Original);
    std::vector<TBitbrett> Varianten{Original, Umgefaerbt(Original, Tot),
                                     Umgefaerbt(Original, Tot & (Zufall() | TBits{Zufall()} << 32)),
                                     Umgefaerbt(Original, Zufall() | TBits{Zufall()} << 32)};
    for (TBits t = Original.Alle; t != 0; t &= t - 1)
      Varianten.push_back(Umgefaerbt(Original, t & (~t + 1)));
    const TSchluessel Schluessel = Kanon(Original).Schluessel;
    const std::set<TLinienstand> Klasse = Linienstaende(Original);
    for (const TBitbrett& P : Varianten) {
      const TKanon K = Kanon(P);
      const std::set<TLinienstand> Bilder = Linienstaende(P);
      EXPECT_EQ(K.Schluessel == Schluessel, Bilder == Klasse);
      Gleichwertige += P != Original && Bilder == Klasse;
      const TBitbrett B = Bild(P, K.Symmetrie);
      const TBits Tote = ToteKugeln(B);
      const TBits Ersatz = Ersatzzuege(B);
      EXPECT_EQ(Gelesen(K.Schluessel), (TGelesen{B.Alle | Ersatz, B.Eigen & ~Tote, Tote | Ersatz}));
      EXPECT_EQ(K.Schluessel.Hoch >> 48, static_cast<std::uint64_t>(Bitzahl(Ersatz)));
      for (int s = 1; s < AnzahlSymmetrien; ++s) {
        const TBitbrett Q = Bild(P, s);
        const bool Gleich = Linienstand(Q) == Linienstand(P);
        EXPECT_EQ(Kanon(Q).Schluessel == K.Schluessel, P.Baelle <= BilderBis || Gleich)
            << "symmetry " << s;
        EXPECT_EQ((Eigensymmetrien(P, K) >> s & 1U) != 0, Gleich) << "symmetry " << s;
      }
      auto [it, Neu] = Klassen.try_emplace({K.Schluessel.Niedrig, K.Schluessel.Hoch}, Bilder);
      if (!Neu) {
        EXPECT_EQ(it->second, Bilder) << "positions of other open lines share a key";
      }
    }
  }
  EXPECT_GT(Gleichwertige, 1000);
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
