// SPDX-License-Identifier: GPL-3.0-or-later
// Positions that differ only in the colours of dead balls share a key: the minimax gives them
// the same values, move for move, and the solver, its table filled by one of them, gives the
// others the minimax's values. So do positions that differ only in where their few spare
// moves lie. What the table keeps of a solve is exact for the positions that meet it later.
#include "game/loeser_schluessel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <string>
#include <vector>

#include "game/brettext.h"
#include "game/loeser.h"
#include "game/loeser_symmetrie.h"
#include "game/regeln.h"
#include "tests/game/linienstand.h"
#include "tests/game/minimax.h"
#include "tests/game/zufallsstellung.h"

namespace {

TBrett Brett(const TBitbrett& P, std::uint8_t AmZug) {
  TBrett B;
  B.AmZug = AmZug;
  for (int f = 0; f < Felder; ++f)
    if ((P.Alle >> f & 1U) != 0)
      B.Feld[f] = Kugelwert[(P.Eigen >> f & 1U) != 0 ? AmZug : Gegner(AmZug)];
  return B;
}

// The solver's values of the moves as the minimax's scores: Minimaxsieg less the plies of a
// win, the plies less Minimaxsieg of a loss, 0 for a draw.
std::array<std::optional<int>, Saeulen> Zugwerte(const TLoesung& L) {
  std::array<std::optional<int>, Saeulen> w{};
  for (int c = 0; c < Saeulen; ++c) {
    const TLoeserwert& Z = L.Zugwerte[c];
    if (Z.Ausgang == TAusgang::Sieg) w[c] = Minimaxsieg - Z.Halbzuege;
    if (Z.Ausgang == TAusgang::Niederlage) w[c] = Z.Halbzuege - Minimaxsieg;
    if (Z.Ausgang == TAusgang::Remis) w[c] = 0;
  }
  return w;
}

// Random endgames, and beside each the same with a random choice of its dead balls of the
// other colour, where that keeps the key: such a choice may also open one of their lines, and
// the key must tell.
TEST(LoeserSchluessel, PositionsOfOneKeyHaveOneValueMoveForMove) {
  std::mt19937 Zufall(2024);
  TLoeser Loeser({.Threads = 1, .Tabellengroesse = std::size_t{4} << 20});
  int Verglichen = 0;
  for (int i = 0; i < 150; ++i) {
    const TBrett B = Zufallsstellung(Zufall, 50 + i % 7);
    const TBitbrett P = Bitbrett(B);
    const TSchluessel S = Kanon(P).Schluessel;
    std::vector<int> Tote;
    for (TBits t = ToteKugeln(P); t != 0; t &= t - 1) Tote.push_back(std::countr_zero(t));
    if (Tote.empty()) continue;
    std::vector<TBrett> Gleiche;
    for (int v = 0; v < 24 && Gleiche.size() < 4; ++v) {
      // One, two or three of them.
      TBits Wahl = 0;
      for (int k = 0; k <= v % 3; ++k)
        Wahl |=
            BitVon(Tote[std::uniform_int_distribution<std::size_t>(0, Tote.size() - 1)(Zufall)]);
      const TBitbrett Q{P.Eigen ^ Wahl, P.Alle, P.Baelle};
      if (Kanon(Q).Schluessel == S) Gleiche.push_back(Brett(Q, B.AmZug));
    }
    if (Gleiche.empty()) continue;
    const TMinimax M = Minimax(B);
    Loeser.Tabelle().Leere();
    Loeser.Loese(B, TBudget::max());
    for (const TBrett& C : Gleiche) {
      SCOPED_TRACE(Brettext(B) + " and " + Brettext(C) + " player " + std::to_string(B.AmZug));
      ASSERT_FALSE(Vorbei(C));
      EXPECT_EQ(Minimax(C).Zugwerte, M.Zugwerte);
      EXPECT_EQ(Zugwerte(Loeser.Loese(C, TBudget::max())), M.Zugwerte);
      ++Verglichen;
    }
  }
  EXPECT_GT(Verglichen, 200);
}

// What a solve leaves in the table is exact, the cuts found before any child was searched
// among it: each child of a random endgame, solved after it with the table as it was left,
// gets the minimax's values, plies and all, and so does the position itself once more.
TEST(LoeserSchluessel, WhatASolveLeavesInTheTableAgreesWithMinimax) {
  std::mt19937 Zufall(31);
  TLoeser Loeser({.Threads = 1, .Tabellengroesse = std::size_t{4} << 20});
  for (int i = 0; i < 40; ++i) {
    const TBrett B = Zufallsstellung(Zufall, 50 + i % 5, true);
    Loeser.Tabelle().Leere();
    Loeser.Loese(B, TBudget::max());
    std::vector<TBrett> Folgen{B};
    for (int c = 0; c < Saeulen; ++c)
      if (HatPlatz(B, c) && !Vorbei(Fallen(B, c))) Folgen.push_back(Fallen(B, c));
    for (const TBrett& C : Folgen) {
      SCOPED_TRACE(Brettext(C) + " player " + std::to_string(C.AmZug));
      EXPECT_EQ(Zugwerte(Loeser.Loese(C, TBudget::max())), Minimax(C).Zugwerte);
    }
  }
}

// Random endgames whose columns with empty cells on closed lines only (spare moves) have one
// to three such cells together, and beside each the same with a dead ball moved from the top
// of a column onto a spare cell, where the cell it leaves lies on closed lines only too: the
// spare moves lie elsewhere, all else is alike. The two share a key and a value, and the
// solver, its table filled by the first, gives the second the minimax's values.
TEST(LoeserSchluessel, PositionsAlikeButForWhereTheirSpareMovesLieShareAValue) {
  std::mt19937 Zufall(77);
  TLoeser Loeser({.Threads = 1, .Tabellengroesse = std::size_t{4} << 20});
  int Verglichen = 0;
  for (int i = 0; i < 3000 && Verglichen < 60; ++i) {
    const TBrett B = Zufallsstellung(Zufall, 48 + i % 9);
    const TBitbrett P = Bitbrett(B);
    const TLinienstand S = Linienstand(P);
    const TBits Ersatz = Ersatzzellen(P);
    const int Anzahl = Bitzahl(Ersatz);
    std::vector<int> Spare;  // the lowest spare cell of each column that has one
    for (int c = 0; c < Saeulen; ++c)
      for (int z = 0; z < Seite; ++z)
        if ((Ersatz >> FeldIn(c, z) & 1U) != 0) {
          Spare.push_back(FeldIn(c, z));
          break;
        }
    if (Anzahl < 1 || Anzahl > 3) continue;
    const TBits Tote = ToteKugeln(P);
    for (int c = 0; c < Saeulen; ++c) {
      int z = Seite - 1;
      while (z >= 0 && (P.Alle >> FeldIn(c, z) & 1U) == 0) --z;
      if (z < 0) continue;
      const int Oben = FeldIn(c, z);
      const auto Ziel =
          std::find_if(Spare.begin(), Spare.end(), [&](int f) { return SaeuleVon(f) != c; });
      if ((Tote >> Oben & 1U) == 0 || Ziel == Spare.end()) continue;
      const TBits Mein = P.Eigen >> Oben & 1U;
      TBitbrett Q{(P.Eigen & ~BitVon(Oben)) | (Mein << *Ziel),
                  (P.Alle & ~BitVon(Oben)) | BitVon(*Ziel), P.Baelle};
      const TLinienstand T = Linienstand(Q);
      bool Alike = T.Linie == S.Linie && Tot(T, Oben);
      for (int y = z + 1; y < Seite; ++y) Alike &= Tot(T, FeldIn(c, y));
      if (!Alike) continue;
      const TBrett C = Brett(Q, B.AmZug);
      SCOPED_TRACE(Brettext(B) + " and " + Brettext(C) + " player " + std::to_string(B.AmZug));
      EXPECT_EQ(Kanon(Q).Schluessel, Kanon(P).Schluessel);
      const TMinimax M = Minimax(C);
      EXPECT_EQ(M.Wert, Minimax(B).Wert);
      Loeser.Tabelle().Leere();
      Loeser.Loese(B, TBudget::max());
      EXPECT_EQ(Zugwerte(Loeser.Loese(C, TBudget::max())), M.Zugwerte);
      ++Verglichen;
      break;
    }
  }
  EXPECT_GE(Verglichen, 60);
}

}  // namespace
