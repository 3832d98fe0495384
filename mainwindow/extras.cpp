// SPDX-License-Identifier: GPL-3.0-or-later
// The menu "Extras" and what its entries do. They read and change the game only through
// its document, and reach the board picture only through the form's own operations.
#include "mainwindow/extras.h"

#include <chrono>
#include <csignal>
#include <thread>

#include "game/partiedatei.h"
#include "game/textdatei.h"
#include "game/textdatei_schreiben.h"
#include "game/tipp.h"
#include "toolkit/dialogs.h"

namespace {

const char* Fehlergrund(TPartiefehler Art) {
  switch (Art) {
    case TPartiefehler::UnbekannteKopfzeile:
      return "Die erste Zeile ist nicht „3D-Turmelo-Partie 1“.";
    case TPartiefehler::SchlechteZeile:
      return "Die Zeile ist weder ein Zug „X Y“ (Säule 0 bis 3) noch ein Kommentar.";
    case TPartiefehler::SaeuleVoll:
      return "Der Zug geht in eine volle Säule.";
    case TPartiefehler::NachSpielende:
      return "Der Zug kommt nach dem Ende der Partie.";
  }
  return "";
}

std::string InAnfuehrung(const std::string& Datei) {
  return "„" + Datei + "“";
}

}  // namespace

std::string Partiefehlertext(const std::string& Datei, const TPartieLesefehler& Fehler) {
  return InAnfuehrung(Datei) + " ist keine 3D-Turmelo-Partie.\rZeile " +
         std::to_string(Fehler.Zeile) + ": " + Fehlergrund(Fehler.Art);
}

std::string Speicherfehlertext(const std::string& Datei, const std::string& Grund) {
  return "Die Partie konnte nicht in " + InAnfuehrung(Datei) + " gespeichert werden.\r" + Grund;
}

TExtras::TExtras(TForm1& Form) : TComponent(&Form), form_(Form), partie_(Form.Partie) {
  Name = "Extras";
  // A save past the file size limit then fails with a message instead of ending the game.
  std::signal(SIGXFSZ, SIG_IGN);
  // Seeded from the clock on its own: drawing a seed from the shared generator would move it.
  Tippzufall.Saeen(
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  const auto Eintrag = [this](const char* Name, const char* Caption, const char* Kuerzel,
                              void (TExtras::*Click)(TObject*)) {
    auto* Item = new TMenuItem(&form_);
    Item->Name = Name;
    Item->Caption = Caption;
    Item->ShortCut = Kuerzel;
    Item->OnClick = [this, Click](TObject* S) { (this->*Click)(S); };
    Extras1->Add(Item);
    return Item;
  };
  Extras1 = new TMenuItem(&form_);
  Extras1->Name = "Extras1";
  Extras1->Caption = "Extras";
  form_.FuegeMenueEin(Extras1);
  MI_Zuruecknehmen =
      Eintrag("MI_Zuruecknehmen", "Zug zurücknehmen", "Ctrl+Z", &TExtras::MI_ZuruecknehmenClick);
  MI_Tipp = Eintrag("MI_Tipp", "Tipp", "H", &TExtras::MI_TippClick);
  MI_Zugliste = Eintrag("MI_Zugliste", "Zugliste", "", &TExtras::MI_ZuglisteClick);
  MI_Speichern =
      Eintrag("MI_Speichern", "Partie speichern …", "Ctrl+S", &TExtras::MI_SpeichernClick);
  MI_Laden = Eintrag("MI_Laden", "Partie laden …", "Ctrl+O", &TExtras::MI_LadenClick);
  MI_Analyse = Eintrag("MI_Analyse", "Analyse", "", &TExtras::MI_AnalyseClick);
  for (const TStaerke& Zeile : Staerken)
    if (Zeile.NurMitExtras) form_.NeueStaerke(Zeile);

  OD_Partie = new TOpenDialog(this);
  SD_Partie = new TSaveDialog(this);
  OD_Partie->Filter = Partiefilter;
  SD_Partie->Filter = Partiefilter;
  // Only a name typed for saving gets the suffix: a game is opened by the name it has.
  SD_Partie->DefaultExt = "turmelo";
  OD_Partie->Title = "Partie laden";
  SD_Partie->Title = "Partie speichern";

  hoerer_ = partie_.Hoere([this](TPartieAenderung) { Aktualisiere(); });
  Aktualisiere();
}

TExtras::~TExtras() {
  partie_.HoereNichtMehr(hoerer_);
  if (F_Analyse) F_Analyse->Stoppe();
}

std::optional<std::size_t> TExtras::Ruecknahmeziel() const {
  if (!partie_.Ruht() && !partie_.MenschAmZug()) return {};
  for (std::size_t n = partie_.Verlauf().Anzahl(); n-- > 0;)
    if (partie_.Anfangsarten()[TVerlauf::Spieler(n)] == Mensch) return n;
  return {};
}

void TExtras::Aktualisiere() {
  MI_Zuruecknehmen->Enabled = Ruecknahmeziel().has_value();
  MI_Tipp->Enabled = partie_.MenschAmZug();
  if (F_Zugliste) F_Zugliste->Zeige(partie_.Verlauf());
  if (F_Analyse && F_Analyse->Visible) F_Analyse->Analysiere(partie_.Spiel().Brett);
}

void TExtras::MI_AnalyseClick(TObject*) {
  if (!F_Analyse) F_Analyse = new TF_Analyse(this);
  F_Analyse->Show();
  F_Analyse->Analysiere(partie_.Spiel().Brett);
}

void TExtras::MI_ZuruecknehmenClick(TObject*) {
  if (const auto Ziel = Ruecknahmeziel()) form_.NimmZurueckAuf(*Ziel);
}

TZug TExtras::Tipp() {
  const TBrett B = partie_.Spiel().Brett;
  if (!tippLoeser_)
    tippLoeser_ =
        std::make_unique<TLoeser>(TLoeserEinstellung{.Threads = 1, .Tabellengroesse = Tipptabelle});
  // The proof on a worker beside the search: the hint waits for the longer of the two.
  TZug Bewiesen = KeinZug;
  std::thread Beweis([&] { Bewiesen = tippLoeser_->Loese(B, Tippbeweiszeit).BesterZug; });
  // Searched in any case, so that the hint's generator draws the same whichever is shown.
  const TZug Gesucht = Tippsuche(B, Tipptiefe, Tippzufall).Zug;
  Beweis.join();
  return Bewiesen != KeinZug ? Bewiesen : Gesucht;
}

void TExtras::MI_TippClick(TObject*) {
  if (!partie_.MenschAmZug()) return;
  // Pointing at another rod or placing a ball recolours the rods and so ends the hint.
  form_.MarkiereSaeule(Tipp(), clAqua);
}

void TExtras::MI_ZuglisteClick(TObject*) {
  if (!F_Zugliste) F_Zugliste = new TF_Zugliste(this);
  F_Zugliste->Zeige(partie_.Verlauf());
  F_Zugliste->Show();
}

void TExtras::MI_SpeichernClick(TObject*) {
  if (!SD_Partie->Execute()) return;
  const std::string& Datei = SD_Partie->FileName;
  const TSchreiben S = SchreibeTextdatei(Datei, SchreibePartie(partie_.Verlauf()));
  if (S.Ergebnis == TSchreiben::KeineDatei)
    ShowMessage(Speicherfehlertext(Datei,
                                   "Dort steht keine gewöhnliche Datei, sondern etwa "
                                   "ein Gerät oder eine benannte Pipe."));
  else if (S.Ergebnis != TSchreiben::Geschrieben)
    ShowMessage(Speicherfehlertext(Datei, Systemfehlertext(S.Fehlernummer)));
}

void TExtras::MI_LadenClick(TObject*) {
  if (!OD_Partie->Execute()) return;
  const std::string& Datei = OD_Partie->FileName;
  const TTextdatei Inhalt = LiesTextdatei(Datei, GroesstePartiedatei);
  switch (Inhalt.Ergebnis) {
    case TTextdatei::Gelesen:
      break;
    case TTextdatei::ZuGross:
      ShowMessage(InAnfuehrung(Datei) + " ist zu groß für eine 3D-Turmelo-Partie.");
      return;
    case TTextdatei::KeineDatei:
      ShowMessage(InAnfuehrung(Datei) +
                  " ist keine gewöhnliche Datei, sondern etwa ein Gerät oder eine benannte Pipe.");
      return;
    case TTextdatei::Unlesbar:
      ShowMessage(InAnfuehrung(Datei) + " kann nicht gelesen werden.\r" +
                  Systemfehlertext(Inhalt.Fehlernummer));
      return;
  }
  const TGelesenePartie Partie = LiesPartie(Inhalt.Text);
  if (Partie.Fehler) {
    ShowMessage(Partiefehlertext(Datei, *Partie.Fehler));
    return;
  }
  form_.StarteMitVerlauf(Partie.Verlauf);
}
