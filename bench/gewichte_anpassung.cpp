// SPDX-License-Identifier: GPL-3.0-or-later
// Fits the fallback's weights to positions labelled by turmelo-gewichtedaten: a logistic of
// the weighted features (and a term for the first player to move) predicts the value, a
// draw counting half; Newton steps with a small ridge. Every fourth position is held out,
// and on those it tells how often the sign of the present and of the fitted evaluation is
// right (wins and losses only) and the mean log loss. Prints the fitted weights as integers,
// --scale being the logit of one point (about what the present weights show). --fixed 3,4
// holds the weights of those features (from 0, in the printed order) at 0.
//   turmelo-gewichteanpassung [--ridge 1] [--scale 0.0093] [--fixed 3,4] < labelled...
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int Merkmale = 11, Spalten = Merkmale + 1;  // the last for the first player
using TZeile = std::array<double, Spalten>;

struct TProbe {
  TZeile x{};
  double Alt = 0;  // the present evaluation
  double y = 0;
};

double Logistik(double z) {
  return 1 / (1 + std::exp(-std::clamp(z, -30.0, 30.0)));
}

template <std::size_t N>
double Skalar(const std::array<double, N>& w, const std::array<double, N>& x) {
  double s = 0;
  for (std::size_t i = 0; i < N; ++i) s += w[i] * x[i];
  return s;
}

// Ridge logistic regression by Newton steps, each solved by Gaussian elimination.
template <std::size_t N>
std::array<double, N> Anpassung(const std::vector<std::array<double, N>>& X,
                                const std::vector<double>& Y, double Ridge) {
  std::array<double, N> w{};
  for (int Schritt = 0; Schritt < 50; ++Schritt) {
    std::array<std::array<double, N + 1>, N> M{};
    for (std::size_t i = 0; i < N; ++i) {
      M[i][i] = Ridge;
      M[i][N] = Ridge * w[i];
    }
    for (std::size_t k = 0; k < X.size(); ++k) {
      const double p = Logistik(Skalar(w, X[k]));
      for (std::size_t i = 0; i < N; ++i) {
        M[i][N] += (p - Y[k]) * X[k][i];
        for (std::size_t j = 0; j < N; ++j) M[i][j] += p * (1 - p) * X[k][i] * X[k][j];
      }
    }
    for (std::size_t c = 0; c < N; ++c) {
      std::size_t q = c;
      for (std::size_t i = c + 1; i < N; ++i)
        if (std::abs(M[i][c]) > std::abs(M[q][c])) q = i;
      std::swap(M[c], M[q]);
      for (std::size_t i = 0; i < N; ++i) {
        if (i == c || M[c][c] == 0) continue;
        const double f = M[i][c] / M[c][c];
        for (std::size_t j = c; j <= N; ++j) M[i][j] -= f * M[c][j];
      }
    }
    double Groesste = 0;
    for (std::size_t i = 0; i < N; ++i) {
      const double d = M[i][i] == 0 ? 0 : M[i][N] / M[i][i];
      w[i] -= d;
      Groesste = std::max(Groesste, std::abs(d));
    }
    if (Groesste < 1e-9) break;
  }
  return w;
}

template <std::size_t N>
void Bericht(const char* Name, const std::vector<std::array<double, N>>& X,
             const std::vector<double>& Y, const std::array<double, N>& w) {
  double Verlust = 0;
  int Richtig = 0, Entschieden = 0;
  for (std::size_t k = 0; k < X.size(); ++k) {
    const double p = std::clamp(Logistik(Skalar(w, X[k])), 1e-9, 1 - 1e-9);
    Verlust -= Y[k] * std::log(p) + (1 - Y[k]) * std::log(1 - p);
    if (Y[k] == 0.5) continue;
    ++Entschieden;
    // The sign of the evaluation alone, without the first player's term.
    const double z = Skalar(w, X[k]) - w[N - 1] * X[k][N - 1];
    Richtig += (z > 0) == (Y[k] == 1);
  }
  std::printf("%s: sign right %d of %d (%.1f %%), log loss %.3f\n", Name, Richtig, Entschieden,
              100.0 * Richtig / std::max(Entschieden, 1), Verlust / std::max<double>(X.size(), 1));
}

}  // namespace

int main(int argc, char** argv) {
  double Ridge = 1, Skala = 0.0093;
  std::array<bool, Merkmale> Fest{};
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--fixed") == 0) {
      std::istringstream s(argv[i + 1]);
      for (int k; s >> k; s.ignore())
        if (k >= 0 && k < Merkmale) Fest[k] = true;
    }
    if (std::strcmp(argv[i], "--ridge") == 0) Ridge = std::atof(argv[i + 1]);
    if (std::strcmp(argv[i], "--scale") == 0) Skala = std::atof(argv[i + 1]);
  }
  std::vector<TProbe> Lernen, Pruefen;
  std::string Zeile;
  for (int n = 0; std::getline(std::cin, Zeile);) {
    std::istringstream s(Zeile);
    std::string Brett;
    int Baelle = 0, Wert = -1, Alt = 0;
    TProbe P;
    s >> Brett >> Baelle >> Wert >> Alt;
    for (int i = 0; i < Merkmale; ++i) s >> P.x[i];
    if (!s || Wert < 0) continue;
    // A feature always 0 keeps its weight at 0 under the ridge.
    for (int i = 0; i < Merkmale; ++i)
      if (Fest[i]) P.x[i] = 0;
    P.x[Merkmale] = Baelle % 2 == 0 ? 1 : -1;
    P.Alt = Alt;
    P.y = Wert / 2.0;
    (n++ % 4 == 3 ? Pruefen : Lernen).push_back(P);
  }
  // The present weights: only their scale and the first player's term are fitted.
  const auto Alt = [](const std::vector<TProbe>& v) {
    std::vector<std::array<double, 2>> X;
    for (const TProbe& P : v) X.push_back({P.Alt, P.x[Merkmale]});
    return X;
  };
  const auto Neu = [](const std::vector<TProbe>& v) {
    std::vector<TZeile> X;
    for (const TProbe& P : v) X.push_back(P.x);
    return X;
  };
  std::vector<double> YL, YP;
  for (const TProbe& P : Lernen) YL.push_back(P.y);
  for (const TProbe& P : Pruefen) YP.push_back(P.y);
  std::printf("%zu positions to fit, %zu held out\n", Lernen.size(), Pruefen.size());
  const auto a = Anpassung(Alt(Lernen), YL, 0);
  Bericht("present weights, held out", Alt(Pruefen), YP, a);
  std::printf("  (logit of one point %.5f)\n", a[0]);
  const auto w = Anpassung(Neu(Lernen), YL, Ridge);
  Bericht("fitted weights, held out", Neu(Pruefen), YP, w);
  const char* Namen[Merkmale] = {"lines 1",  "lines 2",  "lines 3",           "parity 1",
                                 "parity 2", "parity 3", "lowest own parity", "lowest other parity",
                                 "waiting",  "stacked",  "filling up"};
  for (int i = 0; i < Merkmale; ++i)
    std::printf("  %-20s %5ld\n", Namen[i], std::lround(w[i] / Skala));
  std::printf("  first player's term %.3f (not part of the evaluation)\n", w[Merkmale]);
}
