// SPDX-License-Identifier: GPL-3.0-or-later
// The follow-up where the mover's threat at height 2 gives him a spare move and the opponent
// answers it with a column under his own threat (Tauschgrenze), against the truth: on random
// positions well past the middle game where the rule speaks, the exact score found the plain
// way lies within its bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <unordered_map>

#include "game/loeser_paritaet.h"

namespace {

// The exact score the plain way, for positions too big for the minimax: alpha-beta to the end
// of the game with a table of the bounds found, knowing nothing but a win at once, the forced
// block and the cell under an opposing threat. Fail-soft: a score beyond the window is a bound
// on that side.
class TSchlichteSuche {
 public:
  int Wert(const TBitbrett& P, int alpha, int beta) {
    const int b = P.Baelle;
    const TBits Sp = Spielbar(P.Alle);
    if ((Vollender(P.Eigen) & Sp) != 0) return SiegMit(b + 1);
    if (Sp == 0) return 0;
    const TBits Seine = Vollender(P.Fremd()) & ~P.Alle;
    TBits Zuege = Seine & Sp;
    if ((Zuege & (Zuege - 1)) != 0) return -SiegMit(b + 2);
    if (Zuege == 0) Zuege = Sp & ~Darunter(Seine);
    if (Zuege == 0) return -SiegMit(b + 2);
    TGrenzen& G = Tabelle_.try_emplace(Schluessel(P), TGrenzen{}).first->second;
    if (G.Unten >= beta) return G.Unten;
    if (G.Oben <= alpha) return G.Oben;
    alpha = std::max(alpha, G.Unten);
    beta = std::min(beta, G.Oben);
    const int alphaStart = alpha;
    int Bester = -Unendlich;
    for (TBits z = Zuege; z != 0 && Bester < beta; z &= z - 1) {
      const int v = -Wert(P.Nach(z & (~z + 1)), -beta, -std::max(alpha, Bester));
      Bester = std::max(Bester, v);
    }
    if (Bester > alphaStart) G.Unten = std::max(G.Unten, Bester);
    if (Bester < beta) G.Oben = std::min(G.Oben, Bester);
    return Bester;
  }

 private:
  struct TGrenzen {
    int Unten = -Unendlich;
    int Oben = Unendlich;
  };
  struct THash {
    std::size_t operator()(const std::array<TBits, 2>& k) const {
      return static_cast<std::size_t>((k[0] * 0x9E3779B97F4A7C15ULL) ^ k[1]);
    }
  };
  static std::array<TBits, 2> Schluessel(const TBitbrett& P) { return {P.Eigen, P.Alle}; }
  std::unordered_map<std::array<TBits, 2>, TGrenzen, THash> Tabelle_;
};

// A random game that keeps the threats standing: the mover blocks a playable threat of the
// opponent's, else plays under no threat of either player's while he can, and under none of
// the opponent's. It ends where the mover could win at once or cannot block. Pruefe sees every
// position before.
template <typename F>
void PartieUmDrohungen(std::mt19937& Zufall, F&& Pruefe) {
  for (TBitbrett P; P.Baelle < Felder;) {
    Pruefe(P);
    const TBits Sp = Spielbar(P.Alle);
    const TBits Meine = Vollender(P.Eigen) & ~P.Alle, Seine = Vollender(P.Fremd()) & ~P.Alle;
    TBits Frei = Seine & Sp;
    if ((Frei & (Frei - 1)) != 0 || (Meine & Sp) != 0) return;
    if (Frei == 0) Frei = Sp & ~Darunter(Meine | Seine);
    if (Frei == 0) Frei = Sp & ~Darunter(Seine);
    if (Frei == 0) return;
    for (int k = std::uniform_int_distribution(0, Bitzahl(Frei) - 1)(Zufall); k > 0; --k)
      Frei &= Frei - 1;
    P = P.Nach(Frei & (~Frei + 1));
  }
}

TEST(LoeserTausch, BoundsHoldOnRandomPositions) {
  // Positions of 36 to 52 balls from random games, where the mover cannot win at once and
  // the follow-up rule speaks only thanks to the exchange: each verdict (no win, a loss, a
  // loss before the last ball) checked against the plain search, whether the score can lie
  // above the bound.
  constexpr int Je = 100;
  std::mt19937 Zufall(2712);
  std::array<int, 3> Gesehen{};
  for (int Partie = 0; Partie < 200000 && *std::min_element(Gesehen.begin(), Gesehen.end()) < Je;
       ++Partie) {
    PartieUmDrohungen(Zufall, [&](const TBitbrett& P) {
      if (P.Baelle < 36 || P.Baelle > 52) return;
      const TBits Meine = Vollender(P.Eigen) & ~P.Alle;
      if ((Meine & Spielbar(P.Alle)) != 0) return;
      const TBits Seine = Vollender(P.Fremd()) & ~P.Alle;
      const int g = Nachzuggrenze(P, Meine, Seine);
      if (g == Unendlich || Nachzuggrenze(P, Meine, Seine, true, false) != Unendlich) return;
      int& Zaehler = Gesehen[g == 0 ? 0 : g == -SiegMit(Felder) ? 1 : 2];
      if (Zaehler >= Je) return;
      ++Zaehler;
      SCOPED_TRACE("mover's balls " + std::to_string(P.Eigen) + ", all " + std::to_string(P.Alle));
      TSchlichteSuche Suche;
      EXPECT_LE(Suche.Wert(P, g, g + 1), g);
    });
  }
  // Each verdict met often enough to show a fault in it.
  EXPECT_EQ(Gesehen[0], Je);
  EXPECT_EQ(Gesehen[1], Je);
  EXPECT_EQ(Gesehen[2], Je);
}

}  // namespace
