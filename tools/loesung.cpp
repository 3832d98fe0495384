// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/loesung.h"

#include <iomanip>

#include "game/regeln.h"
#include "tools/ausgabe.h"
#include "tools/spieldatei.h"

namespace {

// A value as words, "win 7" or "unknown", or as the JSON members "value" and "plies".
void WertText(std::ostream& Aus, const TLoeserwert& W) {
  Aus << Ausgangswort(W.Ausgang);
  if (W.Ausgang != TAusgang::Unbekannt && W.Halbzuege >= 0) Aus << ' ' << W.Halbzuege;
}

void WertJson(std::ostream& Aus, const TLoeserwert& W) {
  Aus << "\"value\":\"" << Ausgangswort(W.Ausgang) << "\",\"plies\":";
  if (W.Ausgang != TAusgang::Unbekannt && W.Halbzuege >= 0)
    Aus << W.Halbzuege;
  else
    Aus << "null";
}

int Rang(TAusgang A) {
  switch (A) {
    case TAusgang::Sieg:
      return 2;
    case TAusgang::Remis:
      return 1;
    default:
      return 0;
  }
}

// The proven value the move gave away: a win or a draw of the position where the move is
// proven worse; Unbekannt when it kept the value or nothing is proven.
TAusgang Verschenkt(const TLoeserwert& Stellung, const TLoeserwert& Zug) {
  if (Stellung.Ausgang == TAusgang::Unbekannt || Zug.Ausgang == TAusgang::Unbekannt)
    return TAusgang::Unbekannt;
  return Rang(Zug.Ausgang) < Rang(Stellung.Ausgang) ? Stellung.Ausgang : TAusgang::Unbekannt;
}

}  // namespace

void ZeigeLoesung(std::ostream& Aus, const TBrett& B, const TLoesung& L, bool Json) {
  Aus << std::fixed << std::setprecision(3);
  const bool MitBestem = AufDemBrett(L.BesterZug);
  if (!Json) {
    Aus << "value ";
    WertText(Aus, L.Wert);
    Aus << '\n';
    for (int s = 0; s < Saeulen; ++s) {
      if (!HatPlatz(B, s)) continue;
      Aus << "move " << SaeuleX(s) << ' ' << SaeuleY(s) << ' ';
      WertText(Aus, L.Zugwerte[s]);
      Aus << '\n';
    }
    if (MitBestem)
      Aus << "best " << L.BesterZug.X << ' ' << L.BesterZug.Y << '\n';
    else
      Aus << "best unknown\n";
    Aus << "nodes " << L.Knoten << '\n' << "seconds " << L.Sekunden << '\n';
    return;
  }
  Aus << '{';
  WertJson(Aus, L.Wert);
  Aus << ",\"best\":";
  if (MitBestem)
    Aus << '[' << L.BesterZug.X << ',' << L.BesterZug.Y << ']';
  else
    Aus << "null";
  Aus << ",\"moves\":[";
  bool Erster = true;
  for (int s = 0; s < Saeulen; ++s) {
    if (!HatPlatz(B, s)) continue;
    Aus << (Erster ? "" : ",") << "{\"x\":" << SaeuleX(s) << ",\"y\":" << SaeuleY(s) << ',';
    WertJson(Aus, L.Zugwerte[s]);
    Aus << '}';
    Erster = false;
  }
  Aus << "],\"nodes\":" << L.Knoten << ",\"seconds\":" << L.Sekunden << "}\n";
}

bool ZeigeSpielloesung(std::ostream& Aus, const TVerlauf& Verlauf, TLoeser& Loeser, TBudget Budget,
                       bool Json) {
  bool Bewiesen = true;
  if (Json) Aus << "{\"moves\":[";
  for (std::size_t i = 0; i < Verlauf.Anzahl(); ++i) {
    const TZug Zug = Verlauf.Zuege()[i];
    const TLoesung L = Loeser.Loese(Verlauf.StellungNach(i), Budget);
    const TLoeserwert& Gespielt = L.Zugwerte[SaeuleVon(Zug)];
    const TAusgang Weg = Verschenkt(L.Wert, Gespielt);
    Bewiesen = Bewiesen && L.Wert.Ausgang != TAusgang::Unbekannt &&
               Gespielt.Ausgang != TAusgang::Unbekannt;
    if (Json) {
      Aus << (i ? "," : "") << "{\"x\":" << Zug.X << ",\"y\":" << Zug.Y << ",\"played\":{";
      WertJson(Aus, Gespielt);
      Aus << "},\"best\":{";
      WertJson(Aus, L.Wert);
      Aus << "},\"threw_away\":";
      if (Weg == TAusgang::Unbekannt)
        Aus << "null";
      else
        Aus << '"' << Ausgangswort(Weg) << '"';
      Aus << '}';
    } else {
      Aus << i + 1 << ' ' << Zug.X << ' ' << Zug.Y << " played ";
      WertText(Aus, Gespielt);
      Aus << " best ";
      WertText(Aus, L.Wert);
      if (Weg != TAusgang::Unbekannt) Aus << " threw-away " << Ausgangswort(Weg);
      Aus << '\n';
    }
    Abgeschickt(Aus);
  }
  ZeigeEnde(Aus, Verlauf.Stellung(), Json);
  return Bewiesen;
}
