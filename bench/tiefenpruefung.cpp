// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/tiefenpruefung.h"

#include <chrono>

#include "bench/stellungen.h"
#include "game/analyse.h"
#include "game/zufall.h"
#include "tests/referenz/referenzsuche.h"

bool PruefeTief(int Von, int Bis, std::ostream& Aus) {
  bool Gleich = true;
  for (int Tiefe = Von; Tiefe <= Bis; ++Tiefe)
    for (const TBenchstellung& S : Benchstellungen) {
      const TBrett B = Brett(S);
      TSpiel Spiel(Computer, Computer, Tiefe);
      const std::uint64_t Saat = static_cast<std::uint64_t>(Tiefe) * 100 + 1;
      RandSeed(Saat);
      TReferenzsuche Referenz{Spiel};
      TZug Zug = KeinZug;
      const auto Start = std::chrono::steady_clock::now();
      const std::int32_t Wert = Referenz.Suche(0, B, Zug);
      const std::chrono::duration<double> Dauer = std::chrono::steady_clock::now() - Start;
      const TZufall Generator = Zufallsgenerator();
      Aus << S.Name << " depth " << Tiefe << ": literal value " << Wert << ", visited "
          << Referenz.Besucht << ", leaves " << Referenz.Blaetter << " in " << Dauer.count()
          << " s\n";
      for (TKernpfad Pfad : AlleKernpfade) {
        if (!Verfuegbar(Pfad)) continue;
        for (int Threads : {1, 2}) {
          RandSeed(Saat);
          const TAnalyse A = Analysiere(Spiel, B, 0, {Pfad, Threads});
          const bool Ok = A.Wert == Wert && A.Zug == Zug && A.Zugwerte == Referenz.Zugwerte &&
                          A.Besucht == Referenz.Besucht && A.Blaetter == Referenz.Blaetter &&
                          Zufallsgenerator() == Generator;
          Gleich = Gleich && Ok;
          Aus << "  " << Name(Pfad) << ", " << Threads
              << " thread(s): " << (Ok ? "same" : "DIFFERENT") << '\n';
        }
      }
      Aus.flush();
    }
  return Gleich;
}
