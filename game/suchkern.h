// SPDX-License-Identifier: GPL-3.0-or-later
// The search kernel: the negamax of the rules, with the same values, the same counts and the
// same number of tie draws, but without building the positions of the last two plies.
//
// A leaf's score is its grandparent's score plus what the last two balls change on the lines
// through their cells. Two plies above the leaves, at a node N with p to move, U[b] says how
// the opponent's ball on top of column b would change p's score, for the 16 columns at once,
// and U2[b] the same for the cell above that top. After p's ball into column a, a leaf's
// score differs from N's score plus U only on the lines through a's cell: each of them
// corrects the columns whose top lies on it, and column a itself takes U2, its new top. The
// child's value is then minus the least of 16 lanes, and its ties are the lanes equal to the
// least lane before them: one pass without a branch. N's U and U2 come from its parent's the
// same way, corrected on the lines through the parent's move.
//
// Ties below the root decide nothing but how many bits are drawn, so the kernel only counts
// them; the root skips the generator over each child's count and draws its own ties in order.
//
// A path supplies the 16-lane arithmetic, as the concept Spuren below says. Each path
// includes this header in its own file, compiled for its own processor features, with every
// other header included before, so that only these templates take those features.
#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>

#include "game/stand.h"

namespace suchkern {

// Per line and column: the heights at which the line crosses the column, as bits; all four
// for the column's own vertical line.
inline constexpr auto Linienbits = [] {
  std::array<std::array<std::int32_t, Saeulen>, AnzahlLinien> t{};
  for (int l = 0; l < AnzahlLinien; ++l)
    for (int k = 0; k < Linienlaenge; ++k) {
      const int f = Linientabelle[l].Feld(k);
      t[l][SaeuleVon(f)] |= 1 << HoeheVon(f);
    }
  return t;
}();

// What p's own ball does to a line of sum s: the change of p's score, and the correction of
// the opponent's next ball's change of p's score on that line.
struct TLinienschritt {
  std::int32_t Eigen = 0;
  std::int32_t Korrektur = 0;
};
inline constexpr auto Linienschritte = [] {
  std::array<std::array<TLinienschritt, Tabellenbreite>, 2> t{};
  for (int p = 0; p < 2; ++p)
    for (int s = 0; s < Tabellenbreite; ++s)
      t[p][s] = {Zuwachs[p][p][s], Korrektur[p][1 - p][p][s]};
  return t;
}();

struct TMinimum {
  std::int32_t Wert = 0;      // the least lane
  std::uint32_t Gleiche = 0;  // lanes equal to the least lane before them
};

// The lane operations of a kernel path. Lane b stands for column b; TWerte holds a score
// per lane, THoehen per lane 1 << the height of the column's top, the cell a ball would take.
//   Laden(W)              the 16 scores of W
//   Hoehen(S)             the columns of S
//   Hoeher(B, a)          B with column a one ball higher
//   Darueber(B)           B with every column one ball higher
//   Mische(A, B, a)       A, but lane a from B
//   Korrigiere(W, B, l, k) adds k to the lanes whose top in B lies on line l
//   Minimum(W, Frei)      the least lane among the columns in Frei, and how many lanes in
//                         Frei equal the least lane before them
template <class P>
concept Spuren = std::semiregular<typename P::TWerte> && std::semiregular<typename P::THoehen> &&
    requires(const std::array<std::int32_t, Saeulen>& Zeile, const TStand& S, typename P::TWerte W,
             typename P::THoehen B, int Saeule, int Linie, std::int32_t k, std::uint32_t Frei) {
  { P::Laden(Zeile) } -> std::same_as<typename P::TWerte>;
  { P::Hoehen(S) } -> std::same_as<typename P::THoehen>;
  { P::Hoeher(B, Saeule) } -> std::same_as<typename P::THoehen>;
  { P::Darueber(B) } -> std::same_as<typename P::THoehen>;
  { P::Mische(W, W, Saeule) } -> std::same_as<typename P::TWerte>;
  { P::Korrigiere(W, B, Linie, k) } -> std::same_as<void>;
  { P::Minimum(W, Frei) } -> std::same_as<TMinimum>;
};

template <Spuren P>
struct TKern {
  using TWerte = typename P::TWerte;
  using THoehen = typename P::THoehen;

  // The children of N, Rest 2, whose U and U2 are given; the grandchildren are leaves.
  static void Vorletzter(const TStand& S, const TWerte& U, const TWerte& U2, TKinder& K) {
    const int p = S.Am;
    const auto& Schritte = Linienschritte[p];
    const int Dreier = (Linienlaenge - 1) * Code(p);  // a line that p's ball completes
    const THoehen B = P::Hoehen(S);
    K.Frei = FreieSaeulen(S);
    const auto Offen = static_cast<std::uint64_t>(std::popcount(K.Frei));
    for (int a = 0; a < Saeulen; ++a) {
      if ((K.Frei >> a & 1U) == 0) continue;
      const int h = S.Hoehe[a];
      const int f = FeldIn(a, h);
      const THoehen Bx = P::Hoeher(B, a);
      TWerte T = P::Mische(U, U2, a);
      std::int32_t Aenderung = 0;
      bool Vier = false;
      for (int l : LinienDurchFeld[f]) {
        const int s = S.Summe[l];
        Aenderung += Schritte[s].Eigen;
        Vier |= s == Dreier;
        P::Korrigiere(T, Bx, l, Schritte[s].Korrektur);
      }
      if (Vier || S.Baelle + 1 == Felder) {
        K.Wert[a] = Endwert(S, f);
        K.Ziehungen[a] = 0;
        K.Besucht += 1;
        continue;
      }
      const std::uint32_t Frei = h == Oberste ? K.Frei & ~(1U << a) : K.Frei;
      const TMinimum M = P::Minimum(T, Frei);
      K.Wert[a] = -(S.Wert[p] + Aenderung + M.Wert);
      K.Ziehungen[a] = M.Gleiche;
      const std::uint64_t n = h == Oberste ? Offen - 1 : Offen;
      K.Besucht += 1 + n;
      K.Blaetter += n;
    }
  }

  // The children of a node with Rest >= 3.
  static void Knoten(const TStand& S, int Rest, TKinder& K) {
    const int q = S.Am;  // to move here; p = 1 - q moves in the children
    TWerte U{}, U2{}, U3{};
    THoehen B{};
    if (Rest == 3) {
      const TTabelle& Zu = Zuwachs[q][1 - q];
      U = P::Laden(Oben(S, Zu, 0));
      U2 = P::Laden(Oben(S, Zu, 1));
      U3 = P::Laden(Oben(S, Zu, 2));
      B = P::Hoehen(S);
    }
    const auto& Korr = Korrektur[q][q][1 - q];
    K.Frei = FreieSaeulen(S);
    for (int a = 0; a < Saeulen; ++a) {
      if ((K.Frei >> a & 1U) == 0) continue;
      const int f = FeldIn(a, S.Hoehe[a]);
      TStand Kind = S;
      if (Setze(Kind, f) || Kind.Baelle == Felder) {
        K.Wert[a] = Kind.Wert[Kind.Am];
        K.Ziehungen[a] = 0;
        K.Besucht += 1;
        continue;
      }
      TKinder E;
      if (Rest == 3) {
        const THoehen Bk = P::Hoeher(B, a);
        const THoehen Bk2 = P::Darueber(Bk);
        TWerte Uk = P::Mische(U, U2, a);
        TWerte U2k = P::Mische(U2, U3, a);
        for (int l : LinienDurchFeld[f]) {
          const std::int32_t k = Korr[S.Summe[l]];
          P::Korrigiere(Uk, Bk, l, k);
          P::Korrigiere(U2k, Bk2, l, k);
        }
        Vorletzter(Kind, Uk, U2k, E);
      } else {
        Knoten(Kind, Rest - 1, E);
      }
      const TErgebnis R = Zusammen(E);
      K.Wert[a] = R.Wert;
      K.Ziehungen[a] = R.Ziehungen;
      K.Besucht += R.Besucht;
      K.Blaetter += R.Blaetter;
    }
  }

  // The children of a node that is not over, searched Rest >= 1 more plies.
  static void Kinder(const TStand& S, int Rest, TKinder& K) {
    if (Rest >= 3) return Knoten(S, Rest, K);
    const int p = S.Am;
    if (Rest == 2) {
      const TTabelle& Zu = Zuwachs[1 - p][p];
      return Vorletzter(S, P::Laden(Oben(S, Zu, 0)), P::Laden(Oben(S, Zu, 1)), K);
    }
    // The children are leaves, scored for the opponent who moves in them.
    const std::array<std::int32_t, Saeulen> U = Oben(S, Zuwachs[p][1 - p], 0);
    K.Frei = FreieSaeulen(S);
    for (int b = 0; b < Saeulen; ++b) K.Wert[b] = S.Wert[1 - p] + U[b];
    K.Besucht = K.Blaetter = static_cast<std::uint64_t>(std::popcount(K.Frei));
  }

 private:
  // The score of the child after the mover's ball into cell f, for the child's mover.
  static std::int32_t Endwert(const TStand& S, int f) {
    TStand Kind = S;
    Setze(Kind, f);
    return Kind.Wert[Kind.Am];
  }
};

}  // namespace suchkern
