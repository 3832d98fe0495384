// SPDX-License-Identifier: GPL-3.0-or-later
// The exact solver over the fixed sets of positions in loeserstellungen.txt (20 positions
// each at 24, 28, 32, 36 and 40 balls): per set the median and longest time to the exact
// outcome of the position (or of every move), how many were solved within 1 s and 10 s, and the
// nodes per second and core; at the end the peak resident memory. A position not solved within the
// budget counts with the budget. Options:
//   --threads N      threads of the solver (2)
//   --budget S       seconds per position (10)
//   --plies          also the plies (of the position; with --all-moves, of every move)
//   --all-moves      every move's outcome, not only the position's
//   --sets 24,28     only these sets
//   --first K        only the first K positions of each set (a quick run)
//   --file PATH      another positions file
//   --table MIB      the table's size (64)
//   --nodes N        at most N nodes per thread and position (counted as unsolved beyond)
//   --verbose        one line per position
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/brettext.h"
#include "game/loeser.h"
#include "game/regeln.h"

namespace {

struct TZeile {
  int Baelle = 0;
  TBrett Brett;
};

long SpitzeKiB() {
  std::ifstream f("/proc/self/status");
  std::string s;
  while (std::getline(f, s))
    if (s.rfind("VmHWM:", 0) == 0) return std::stol(s.substr(6));
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  TLoeserEinstellung E;
  E.MitAbstand = false;
  E.AlleZuege = false;
  double Budget = 10;
  std::string Datei = TURMELO_LOESERSTELLUNGEN;
  std::vector<int> Saetze;
  int Erste = 1 << 30;
  bool Ausfuehrlich = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool Wert = i + 1 < argc;
    if (a == "--threads" && Wert) {
      E.Threads = std::stoi(argv[++i]);
    } else if (a == "--budget" && Wert) {
      Budget = std::stod(argv[++i]);
    } else if (a == "--plies") {
      E.MitAbstand = true;
    } else if (a == "--all-moves") {
      E.AlleZuege = true;
    } else if (a == "--sets" && Wert) {
      std::stringstream s(argv[++i]);
      for (std::string t; std::getline(s, t, ',');) Saetze.push_back(std::stoi(t));
    } else if (a == "--first" && Wert) {
      Erste = std::stoi(argv[++i]);
    } else if (a == "--file" && Wert) {
      Datei = argv[++i];
    } else if (a == "--table" && Wert) {
      E.Tabellengroesse = std::stoull(argv[++i]) << 20;
    } else if (a == "--nodes" && Wert) {
      E.Knotengrenze = std::stoull(argv[++i]);
    } else if (a == "--verbose") {
      Ausfuehrlich = true;
    } else {
      std::cerr << "usage: " << argv[0]
                << " [--threads N] [--budget S] [--plies] [--all-moves] [--sets A,B] [--first K] "
                   "[--file PATH]"
                   " [--table MIB] [--nodes N] [--verbose]\n";
      return 2;
    }
  }
  std::map<int, std::vector<TBrett>> Satz;
  {
    std::ifstream f(Datei);
    int n;
    std::string Text, Spieler;
    while (f >> n >> Text >> Spieler) {
      const TGelesenesBrett G = LiesBrett(Text, Spieler);
      if (G.Fehler) {
        std::cerr << Datei << ": not a position: " << Text << '\n';
        return 2;
      }
      if ((Saetze.empty() || std::count(Saetze.begin(), Saetze.end(), n) > 0) &&
          static_cast<int>(Satz[n].size()) < Erste)
        Satz[n].push_back(G.Brett);
    }
  }
  if (Satz.empty()) {
    std::cerr << Datei << ": no positions\n";
    return 2;
  }

  TLoeser Loeser(E);
  const auto Frist = TBudget(static_cast<long>(Budget * 1000));
  std::printf("threads %d, table %zu MiB, budget %.1f s, %s of %s\n", E.Threads,
              Loeser.Tabelle().Bytes() >> 20, Budget,
              E.MitAbstand ? "outcomes and plies" : "outcomes",
              E.AlleZuege ? "every move" : "the position");
  std::printf("%6s %9s %9s %7s %8s %14s %11s %12s\n", "balls", "median s", "max s", "<=1 s",
              "<=10 s", "nodes/s/core", "w/d/l", "nodes");
  for (auto& [n, Liste] : Satz) {
    std::vector<double> Zeiten;
    double Summe = 0;
    std::uint64_t Knoten = 0;
    int Einer = 0, Zehner = 0;
    int wdl[3] = {0, 0, 0};
    int Bekannt = 0, Zuege = 0;  // with --all-moves: the moves whose outcome is known
    for (const TBrett& B : Liste) {
      Loeser.Tabelle().Leere();
      const TLoesung L = Loeser.Loese(B, Frist);
      // Solved: the position's value known, and with --all-moves that of every move with
      // room; with --plies their plies as well.
      bool Geloest =
          L.Wert.Ausgang != TAusgang::Unbekannt && (!E.MitAbstand || L.Wert.Halbzuege >= 0);
      int HierBekannt = 0, HierZuege = 0;
      for (int s = 0; s < Saeulen && E.AlleZuege; ++s) {
        if (!HatPlatz(B, s)) continue;
        ++HierZuege;
        HierBekannt += L.Zugwerte[s].Ausgang != TAusgang::Unbekannt;
        if (L.Zugwerte[s].Ausgang == TAusgang::Unbekannt ||
            (E.MitAbstand && L.Zugwerte[s].Halbzuege < 0))
          Geloest = false;
      }
      Bekannt += HierBekannt;
      Zuege += HierZuege;
      const double t = Geloest ? L.Sekunden : std::max(L.Sekunden, Budget);
      Zeiten.push_back(t);
      Summe += L.Sekunden;
      Knoten += L.Knoten;
      Einer += Geloest && t <= 1;
      Zehner += Geloest && t <= 10;
      if (L.Wert.Ausgang == TAusgang::Sieg) ++wdl[0];
      if (L.Wert.Ausgang == TAusgang::Remis) ++wdl[1];
      if (L.Wert.Ausgang == TAusgang::Niederlage) ++wdl[2];
      if (Ausfuehrlich) {
        std::printf("  %d %s %d: %s %d plies, %.3f s, %llu nodes", n, Brettext(B).c_str(),
                    int{B.AmZug}, Ausgangswort(L.Wert.Ausgang), L.Wert.Halbzuege, L.Sekunden,
                    static_cast<unsigned long long>(L.Knoten));
        if (E.AlleZuege) std::printf(", %d of %d moves known", HierBekannt, HierZuege);
        std::printf("\n");
      }
      std::fflush(stdout);
    }
    std::sort(Zeiten.begin(), Zeiten.end());
    const std::size_t m = Zeiten.size();
    const double Median = m % 2 ? Zeiten[m / 2] : (Zeiten[m / 2 - 1] + Zeiten[m / 2]) / 2;
    char Anteil1[32], Anteil10[32], Ausgaenge[48];
    std::snprintf(Anteil1, sizeof Anteil1, "%d/%zu", Einer, m);
    std::snprintf(Anteil10, sizeof Anteil10, "%d/%zu", Zehner, m);
    std::snprintf(Ausgaenge, sizeof Ausgaenge, "%d/%d/%d", wdl[0], wdl[1], wdl[2]);
    std::printf("%6d %9.3f %9.3f %7s %8s %14.3g %11s %12llu\n", n, Median, Zeiten.back(), Anteil1,
                Anteil10, Knoten / std::max(Summe, 1e-9) / std::max(1, E.Threads), Ausgaenge,
                static_cast<unsigned long long>(Knoten));
    if (E.AlleZuege) std::printf("%6s moves' outcomes known: %d of %d\n", "", Bekannt, Zuege);
    std::fflush(stdout);
  }
  std::printf("peak resident memory %.1f MB\n", SpitzeKiB() / 1024.0);
}
