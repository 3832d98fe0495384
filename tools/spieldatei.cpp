// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/spieldatei.h"

#include <unistd.h>

#include <cstring>

#include "game/partiedatei.h"
#include "game/textdatei.h"
#include "game/zufall.h"
#include "tools/ausgabe.h"
#include "tools/befehlszeile.h"
#include "tools/eingabefehler.h"
#include "tools/sichtbar.h"

namespace {

const char* Grund(TPartiefehler Art) {
  switch (Art) {
    case TPartiefehler::UnbekannteKopfzeile:
      return "the first line is not '3D-Turmelo-Partie 1'";
    case TPartiefehler::SchlechteZeile:
      return "neither a move 'X Y' (columns 0 to 3) nor a comment";
    case TPartiefehler::SaeuleVoll:
      return "a move into a full column";
    case TPartiefehler::NachSpielende:
      return "a move after the end of the game";
  }
  return "";
}

// A fault of the file, not of the command line: no pointer to the help.
TEingabefehler Dateifehler(std::string Text) {
  return {std::move(Text), false};
}

}  // namespace

TSpielende Ende(const TBrett& B) {
  const TZensus Z = Zensus(B);
  if (Z.HatVier(Spieler1) || Z.HatVier(Spieler2))
    return {"won", Z.HatVier(Spieler1) ? Spieler1 : Spieler2};
  return {Voll(B) ? "draw" : "unfinished", 0};
}

void ZeigeEnde(std::ostream& Aus, const TBrett& B, bool Json) {
  const TSpielende E = Ende(B);
  if (Json) {
    Aus << "],\"end\":\"" << E.Wort << "\",\"winner\":";
    if (E.Sieger)
      Aus << int(E.Sieger);
    else
      Aus << "null";
    Aus << "}\n";
  } else if (E.Sieger) {
    Aus << "winner " << int(E.Sieger) << '\n';
  } else {
    Aus << E.Wort << '\n';
  }
}

TVerlauf LiesSpieldatei(const std::string& Datei) {
  const bool Eingabe = Datei == Standardeingabe;
  const std::string Name =
      Eingabe ? std::string("standard input") : std::string("'").append(Sichtbar(Datei)) + "'";
  const TTextdatei T = Eingabe ? LiesTextstrom(STDIN_FILENO, GroesstePartiedatei)
                               : LiesTextdatei(Datei, GroesstePartiedatei);
  switch (T.Ergebnis) {
    case TTextdatei::Gelesen:
      break;
    case TTextdatei::Unlesbar:
      throw Dateifehler("cannot read " + Name + ": " + std::strerror(T.Fehlernummer));
    case TTextdatei::KeineDatei:
      throw Dateifehler(Name + " is no regular file (a pipe or a device), which is not read; " +
                        std::string(Standardeingabe) + " reads standard input");
    case TTextdatei::ZuGross:
      throw Dateifehler(Name + " is larger than " + std::to_string(GroesstePartiedatei) +
                        " bytes, too large for a saved game");
  }
  const TGelesenePartie Partie = LiesPartie(T.Text);
  if (Partie.Fehler)
    throw Dateifehler(Name + " is not a saved game of 3D-Turmelo: line " +
                      std::to_string(Partie.Fehler->Zeile) + ": " + Grund(Partie.Fehler->Art));
  return Partie.Verlauf;
}

void ZeigeSpielanalyse(std::ostream& Aus, const TVerlauf& Verlauf, int Tiefe, const TSuchart& Art,
                       bool Json) {
  // Ties decide only which of equal moves is chosen, never a value: a generator of our own.
  TZufall Zufall;
  if (Json) Aus << "{\"depth\":" << Tiefe << ",\"moves\":[";
  for (std::size_t i = 0; i < Verlauf.Anzahl(); ++i) {
    const TZug Zug = Verlauf.Zuege()[i];
    const TAnalyse A = Durchsuche(Verlauf.StellungNach(i), Tiefe, Zufall, Art);
    const std::int32_t Gespielt = A.Zugwerte[SaeuleVon(Zug)].value_or(A.Wert);
    const bool Fehler = A.Wert - Gespielt > Fehlermarge;
    if (Json)
      Aus << (i ? "," : "") << "{\"x\":" << Zug.X << ",\"y\":" << Zug.Y
          << ",\"played\":" << Gespielt << ",\"best\":" << A.Wert
          << ",\"mistake\":" << (Fehler ? "true" : "false") << '}';
    else
      Aus << i + 1 << ' ' << Zug.X << ' ' << Zug.Y << " played " << Gespielt << " best " << A.Wert
          << (Fehler ? " mistake" : "") << '\n';
    Abgeschickt(Aus);
  }
  ZeigeEnde(Aus, Verlauf.Stellung(), Json);
}
