// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/ausgabe.h"

#include <cerrno>
#include <iomanip>
#include <string>

namespace {

void FeldText(std::ostream& Aus, const TFeld& f) {
  Aus << int(f.X) << ' ' << int(f.Y) << ' ' << int(f.Z);
}

void FeldJson(std::ostream& Aus, const TFeld& f) {
  Aus << '[' << int(f.X) << ',' << int(f.Y) << ',' << int(f.Z) << ']';
}

void LinieText(std::ostream& Aus, const TSiegerlinie& L) {
  Aus << "line";
  for (const TFeld& f : L) {
    Aus << ' ';
    FeldText(Aus, f);
  }
  Aus << '\n';
}

void LinieJson(std::ostream& Aus, const std::optional<TSiegerlinie>& L) {
  if (!L) {
    Aus << "null";
    return;
  }
  Aus << '[';
  for (std::size_t k = 0; k < L->size(); ++k) {
    if (k) Aus << ',';
    FeldJson(Aus, (*L)[k]);
  }
  Aus << ']';
}

}  // namespace

void Abgeschickt(std::ostream& Aus) {
  // A write that failed before left its reason in errno; nothing since has touched it.
  if (Aus) {
    errno = 0;
    Aus.flush();
  }
  if (!Aus) throw TAusgabefehler{errno};
}

void ZeigeSuche(std::ostream& Aus, const TAnalyse& A, const TZufall& Zufall, double Millisekunden,
                bool Json) {
  const std::string Generator = Zustandstext(Zufall);
  Aus << std::fixed << std::setprecision(3);
  if (!Json) {
    Aus << "value " << A.Wert << '\n';
    for (int s = 0; s < Saeulen; ++s)
      if (A.Zugwerte[s])
        Aus << "move " << SaeuleX(s) << ' ' << SaeuleY(s) << ' ' << *A.Zugwerte[s] << '\n';
    Aus << "best " << A.Zug.X << ' ' << A.Zug.Y << '\n'
        << "visited " << A.Besucht << '\n'
        << "leaves " << A.Blaetter << '\n'
        << "rng " << Generator << '\n'
        << "time-ms " << Millisekunden << '\n';
    return;
  }
  Aus << "{\"value\":" << A.Wert << ",\"moves\":[";
  bool Erster = true;
  for (int s = 0; s < Saeulen; ++s) {
    if (!A.Zugwerte[s]) continue;
    Aus << (Erster ? "" : ",") << "{\"x\":" << SaeuleX(s) << ",\"y\":" << SaeuleY(s)
        << ",\"value\":" << *A.Zugwerte[s] << '}';
    Erster = false;
  }
  Aus << "],\"best\":{\"x\":" << A.Zug.X << ",\"y\":" << A.Zug.Y << "},\"visited\":" << A.Besucht
      << ",\"leaves\":" << A.Blaetter << ",\"rng\":\"" << Generator
      << "\",\"time_ms\":" << Millisekunden << "}\n";
}

void ZeigeZensus(std::ostream& Aus, const TZensusbericht& Z, bool Json) {
  if (!Json) {
    Aus << "counts";
    for (std::int32_t n : Z.Anzahl) Aus << ' ' << n;
    Aus << "\nscore " << Z.Wert << "\nover " << (Z.Ende ? "yes" : "no") << '\n';
    if (Z.Linie) LinieText(Aus, *Z.Linie);
    return;
  }
  Aus << "{\"counts\":[";
  for (std::size_t s = 0; s < Z.Anzahl.size(); ++s) Aus << (s ? "," : "") << Z.Anzahl[s];
  Aus << "],\"score\":" << Z.Wert << ",\"over\":" << (Z.Ende ? "true" : "false") << ",\"line\":";
  LinieJson(Aus, Z.Linie);
  Aus << "}\n";
}

void ZeigePartie(std::ostream& Aus, const TPartie& P, bool Json) {
  if (!Json) {
    Aus << "seed " << P.Saat << '\n';
    for (const TFeld& f : P.Zuege) {
      FeldText(Aus, f);
      Aus << '\n';
    }
    if (P.Sieger)
      Aus << "winner " << P.Sieger << '\n';
    else
      Aus << "draw\n";
    if (P.Linie) LinieText(Aus, *P.Linie);
    return;
  }
  // As a string: a JSON number need not hold 64 bits exactly.
  Aus << "{\"seed\":\"" << P.Saat << "\",\"moves\":[";
  for (std::size_t i = 0; i < P.Zuege.size(); ++i) {
    if (i) Aus << ',';
    FeldJson(Aus, P.Zuege[i]);
  }
  Aus << "],\"winner\":";
  if (P.Sieger)
    Aus << P.Sieger;
  else
    Aus << "null";
  Aus << ",\"draw\":" << (P.Sieger ? "false" : "true") << ",\"line\":";
  LinieJson(Aus, P.Linie);
  Aus << "}\n";
}
