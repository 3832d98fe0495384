#include "tools/spieldatei.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "game/partiedatei.h"
#include "game/zufall.h"
#include "tools/eingabefehler.h"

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

TEingabefehler Unlesbar(const std::string& Datei, int Fehlernummer) {
  return {"cannot read '" + Datei + "': " + std::strerror(Fehlernummer)};
}

}  // namespace

TVerlauf LiesSpieldatei(const std::string& Datei) {
  std::error_code Fehler;
  if (std::filesystem::is_directory(Datei, Fehler)) throw Unlesbar(Datei, EISDIR);
  std::ifstream Ein(Datei, std::ios::binary);
  if (!Ein) throw Unlesbar(Datei, errno);
  // One byte more than allowed tells a file that is too large without reading it whole.
  std::string Text(GroesstePartiedatei + 1, '\0');
  Ein.read(Text.data(), static_cast<std::streamsize>(Text.size()));
  if (Ein.bad()) throw Unlesbar(Datei, errno);
  Text.resize(static_cast<std::size_t>(Ein.gcount()));
  if (Text.size() > GroesstePartiedatei)
    throw TEingabefehler{"'" + Datei + "' is larger than " + std::to_string(GroesstePartiedatei) +
                         " bytes, too large for a saved game"};
  const TGelesenePartie Partie = LiesPartie(Text);
  if (Partie.Fehler)
    throw TEingabefehler{"'" + Datei + "' is not a saved game of 3D-Turmelo: line " +
                         std::to_string(Partie.Fehler->Zeile) + ": " + Grund(Partie.Fehler->Art)};
  return Partie.Verlauf;
}

void ZeigeSpielanalyse(std::ostream& Aus, const TVerlauf& Verlauf, int Tiefe, const TSuchart& Art) {
  // Ties decide only which of equal moves is chosen, never a value: a generator of our own.
  TZufall Zufall;
  for (std::size_t i = 0; i < Verlauf.Anzahl(); ++i) {
    const TZug Zug = Verlauf.Zuege()[i];
    const TAnalyse A = Durchsuche(Verlauf.StellungNach(i), Tiefe, Zufall, Art);
    const std::int32_t Gespielt = A.Zugwerte[SaeuleVon(Zug)].value_or(A.Wert);
    Aus << i + 1 << ' ' << Zug.X << ' ' << Zug.Y << " played " << Gespielt << " best " << A.Wert
        << (A.Wert - Gespielt > Fehlermarge ? " mistake" : "") << '\n';
  }
  const TZensus Z = Zensus(Verlauf.Stellung());
  if (Z.HatVier(Spieler1) || Z.HatVier(Spieler2))
    Aus << "winner " << (Z.HatVier(Spieler1) ? 1 : 2) << '\n';
  else if (Voll(Verlauf.Stellung()))
    Aus << "draw\n";
  else
    Aus << "unfinished\n";
}
