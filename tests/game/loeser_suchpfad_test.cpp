// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's search in its two builds, and the short cuts that spare it work: the same nodes
// and scores from both builds, the same bounds with and without the short cuts, and the quick
// line helpers against the plain definitions they stand for.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/brettext.h"
#include "game/loeser_paarung.h"
#include "game/loeser_paritaet.h"
#include "game/loeser_regeln.h"
#include "game/loeser_suche.h"
#include "game/loeser_symmetrie.h"
#include "tests/game/zufallsstellung.h"

namespace {

struct TErgebnis {
  int Wert = 0;
  std::uint64_t Knoten = 0;
  bool Angehalten = false;
  friend bool operator==(const TErgebnis&, const TErgebnis&) = default;
};

// The tests of a solve (is it a win, is it a loss) on one search, with the table it fills.
std::vector<TErgebnis> Suchlauf(const TBitbrett& P, TSuchpfad Pfad) {
  TLoesertabelle Tabelle(std::size_t{1} << 20);
  TLoesersuche S(Tabelle, Pfad);
  const TStopp Stopp{.Knotengrenze = 100000};
  std::vector<TErgebnis> E;
  for (const int alpha : {0, -1, -3, 2}) {
    const int Wert = S.Wert(P, alpha, alpha + 1, Stopp);
    E.push_back({Wert, S.Knoten(), S.Angehalten()});
  }
  return E;
}

// Both builds visit the same nodes and give the same scores, on the tests of solves that take
// a few nodes and on those that take tens of thousands.
TEST(LoeserSuchpfad, BothBuildsVisitTheSameNodes) {
  if (!Verfuegbar(TSuchpfad::V3)) GTEST_SKIP() << "this processor has no x86-64-v3 instructions";
  std::mt19937 Zufall(2604);
  int Gross = 0;
  for (int i = 0; i < 16; ++i) {
    const TBrett B = Zufallsstellung(Zufall, 30 + i, i % 4 != 0);
    SCOPED_TRACE(Brettext(B));
    const TBitbrett P = Bitbrett(B);
    const std::vector<TErgebnis> Grund = Suchlauf(P, TSuchpfad::Grund);
    EXPECT_EQ(Suchlauf(P, TSuchpfad::V3), Grund);
    Gross += !Grund.back().Angehalten && Grund.back().Knoten >= 5000;
  }
  EXPECT_GE(Gross, 4);
}

// A short look gives the side of the window that the full search finds, when its few nodes
// suffice, and nothing else; either way the searcher is not left stopped, nor does a look
// outlast a cancel.
TEST(LoeserSuchpfad, AShortLookAgreesWithTheSearchOrSaysNothing) {
  std::mt19937 Zufall(4711);
  int Fertig = 0, Offen = 0;
  for (int i = 0; i < 60; ++i) {
    const TBrett B = Zufallsstellung(Zufall, 28 + i % 24, i % 3 != 0);
    SCOPED_TRACE(Brettext(B));
    const TBitbrett P = Bitbrett(B);
    for (const int alpha : {-1, 0}) {
      TLoesertabelle Tabelle(std::size_t{1} << 20), Frisch(std::size_t{1} << 20);
      TLoesersuche S(Tabelle), Voll(Frisch);
      const std::optional<int> r = S.Blick(P, alpha, alpha + 1, {});
      EXPECT_FALSE(S.Angehalten());
      if (!r) {
        ++Offen;
        continue;
      }
      ++Fertig;
      EXPECT_EQ(*r > alpha, Voll.Wert(P, alpha, alpha + 1, {}) > alpha);
    }
  }
  EXPECT_GE(Fertig, 20);
  EXPECT_GE(Offen, 20);
  TLoesertabelle Tabelle(std::size_t{1} << 20);
  TLoesersuche S(Tabelle);
  const std::atomic<bool> Abbruch{true};
  EXPECT_FALSE(S.Blick(Bitbrett(TBrett{}), 0, 1, {.Abbruch = &Abbruch}));
}

// Given the mover's threats, the bounds of the follow-up and the pairing rules come sooner but
// are those of the full work, which they get without them (no threats named).
TEST(LoeserSuchpfad, ThreatsOfTheMoverOnlySpareWork) {
  std::mt19937 Zufall(1902);
  int MitDrohung = 0, Gesprochen = 0;
  for (int Partie = 0; Partie < 1000; ++Partie) {
    Zufallspartie(Zufall, 0, [&](const TBrett& B, int n) {
      if (n < 20) return;
      const TBitbrett P = Bitbrett(B);
      const TBits Meine = Vollender(P.Eigen) & ~P.Alle;
      const TBits Seine = Vollender(P.Fremd()) & ~P.Alle;
      if ((Meine & Spielbar(P.Alle)) != 0) return;  // asked only where the mover cannot win
      SCOPED_TRACE(Brettext(B) + " player " + std::to_string(B.AmZug));
      const int g = Nachzuggrenze(P, 0, Seine);
      EXPECT_EQ(Nachzuggrenze(P, Meine, Seine), g);
      EXPECT_EQ(Nachzuggrenze(P, Meine, Seine, false), Nachzuggrenze(P, 0, Seine, false));
      EXPECT_EQ(Paarungsgrenze(P, Meine, Seine), Paarungsgrenze(P, 0, Seine));
      MitDrohung += Meine != 0;
      Gesprochen += Meine != 0 && g != Unendlich;
    });
  }
  // Where the mover has threats, the rules still speak at times: the short cuts must not.
  EXPECT_GE(MitDrohung, 2000);
  EXPECT_GE(Gesprochen, 60);
}

// The cells of the lines within Frei, line by line.
TBits ZellenDerLinienIn(TBits Frei) {
  TBits Z = 0;
  for (const TBits L : Linienmasken)
    if ((L & ~Frei) == 0) Z |= L;
  return Z;
}

TEST(LoeserSuchpfad, QuickLineHelpersAgreeWithTheirDefinitions) {
  std::mt19937_64 Zufall(77);
  for (int i = 0; i < 20000; ++i) {
    // Sparse and dense sets alike: a few cells, or all but a few.
    const TBits a = Zufall() & Zufall() & Zufall();
    const TBits b = ~(Zufall() & Zufall());
    const TBits Frei1 = i % 2 == 0 ? a : b, Frei2 = i % 3 == 0 ? b : a | Zufall();
    const TOffeneLinien O = OffeneLinien(Frei1, Frei2);
    EXPECT_EQ(O.Zellen, ZellenDerLinienIn(Frei1) | ZellenDerLinienIn(Frei2));
    EXPECT_EQ(O.In1, ZellenDerLinienIn(Frei1) != 0);
    EXPECT_EQ(O.In2, ZellenDerLinienIn(Frei2) != 0);
    EXPECT_EQ(HatLinieIn(Frei1), ZellenDerLinienIn(Frei1) != 0);
    const TBits Felder = Zufall() & Zufall() & Zufall() & Zufall();
    EXPECT_EQ(VollendetAuf(Felder, b), (Vollender(b) & Felder) != 0);
    EXPECT_EQ(UngeradeViele(a), std::popcount(a) % 2 == 1);
  }
}

// The x86-64-v3 build's key is the plain one, for any bits at all: both read each column's
// nibbles as numbers in base 3, so every nibble of each kind, in every column, is tried, and
// the largest numbers, which fill all seven bits of a column.
TEST(LoeserSuchpfad, KeysOfTheV3BuildAreThePlainOnes) {
#ifdef TURMELO_SCHLUESSEL_V3
  if (!Verfuegbar(TSuchpfad::V3)) GTEST_SKIP() << "this processor has no x86-64-v3 instructions";
  for (const auto& [Alle, Meine, Tote] : {std::array<TBits, 3>{~TBits{0}, 0, ~TBits{0}},
                                          {~TBits{0}, ~TBits{0}, 0},
                                          {~TBits{0}, 0, 0},
                                          {0, 0, 0}})
    EXPECT_EQ(SchluesselV3(Alle, Meine, Tote), Schluessel(Alle, Meine, Tote));
  std::mt19937_64 Zufall(1208);
  for (int i = 0; i < 20000; ++i) {
    const TBits Alle = Zufall(), Meine = Zufall() & Alle, Tote = Zufall() & Alle & ~Meine;
    EXPECT_EQ(SchluesselV3(Alle, Meine, Tote), Schluessel(Alle, Meine, Tote));
  }
#else
  GTEST_SKIP() << "no x86-64-v3 build of the key on this processor's architecture";
#endif
}

// The lines within Frei through each cell, counted line by line, against a count.
void PruefeDeckung(const TDeckung& D, TBits Frei) {
  for (int f = 0; f < Felder; ++f) {
    int n = 0;
    for (const TBits L : Linienmasken) n += (L & ~Frei) == 0 && (L >> f & 1) != 0;
    const int Gezaehlt =
        static_cast<int>((D.Eins >> f & 1) + 2 * (D.Zwei >> f & 1) + 4 * (D.Vier >> f & 1));
    EXPECT_EQ(Gezaehlt, n) << "cell " << f;
  }
}

// The key a parent hands down, with its open cells found from the parent's, is the one found
// anew; so are the open lines the search reads from it, and the rules that use them.
TEST(LoeserSuchpfad, KeysAndOpenLinesHandedDownAgreeWithThoseFoundAnew) {
  std::mt19937 Zufall(3107);
  int Entschieden = 0, Offen = 0;
  for (int Partie = 0; Partie < 300; ++Partie) {
    TBitbrett Vorher;
    TKanon K = Kanon(Vorher);
    Zufallspartie(Zufall, Partie % 3 == 0 ? 0x8421U : 0, [&](const TBrett& B, int n) {
      const TBitbrett P = Bitbrett(B);
      SCOPED_TRACE(Brettext(B) + " ball " + std::to_string(n));
      if (n > 0) K = KanonNach(Vorher, K, P.Alle & ~Vorher.Alle);
      Vorher = P;
      const TKanon Neu = Kanon(P);
      EXPECT_EQ(K.Schluessel, Neu.Schluessel);
      EXPECT_EQ(K.Symmetrie, Neu.Symmetrie);
      EXPECT_EQ(K.Selbst, Neu.Selbst);
      EXPECT_EQ(Eigensymmetrien(P, K), Eigensymmetrien(P, Neu));
      EXPECT_EQ(K.Offen.OhneSeine, Neu.Offen.OhneSeine);
      EXPECT_EQ(K.Offen.OhneMeine, Neu.Offen.OhneMeine);
      PruefeDeckung(K.Offen.OhneSeine, ~P.Fremd());
      PruefeDeckung(K.Offen.OhneMeine, ~P.Eigen);
      const TOffeneLinien L = LinienVon(K.Offen), Frisch = OffeneLinien(~P.Fremd(), ~P.Eigen);
      EXPECT_EQ(L.Zellen, Frisch.Zellen);
      EXPECT_EQ(L.In1, Frisch.In1);
      EXPECT_EQ(L.In2, Frisch.In2);
      const TBits Meine = Vollender(P.Eigen) & ~P.Alle, Seine = Vollender(P.Fremd()) & ~P.Alle;
      for (const int alpha : {-Unendlich, -1, 0, 5}) {
        const int beta = alpha == -Unendlich ? Unendlich : alpha + 1;
        const TRegeln Grund = Regeln(P, alpha, beta, Meine, Seine, NachzugUnbekannt, nullptr);
        const TRegeln R =
            Regeln(P, alpha, beta, Meine, Seine, Nachzuggrenze(P, Meine, Seine), &K.Offen);
        EXPECT_EQ(R.Entschieden, Grund.Entschieden);
        EXPECT_EQ(R.Wert, Grund.Wert);
        EXPECT_EQ(R.Zuege, Grund.Zuege);
        EXPECT_EQ(R.Oben, Grund.Oben);
        EXPECT_EQ(R.Unten, Grund.Unten);
        Entschieden += Grund.Entschieden;
        Offen += !Grund.Entschieden;
      }
    });
  }
  EXPECT_GE(Entschieden, 1000);
  EXPECT_GE(Offen, 1000);
}

}  // namespace
