// The menu "Extras" and what its entries do.
#include "mainwindow/extras.h"

#include <chrono>

#include "game/partiedatei.h"
#include "game/tipp.h"
#include "mainwindow/figuren.h"
#include "toolkit/dialogs.h"
#include "toolkit/textfiles.h"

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

bool MenschAmZug(const TSpiel& Spiel) {
  return Spiel.Spielerart[Spiel.Brett.AmZug] == Mensch;
}

}  // namespace

std::string Partiefehlertext(const std::string& Datei, const TPartieLesefehler& Fehler) {
  return "„" + Datei + "“ ist keine 3D-Turmelo-Partie.\rZeile " + std::to_string(Fehler.Zeile) +
         ": " + Fehlergrund(Fehler.Art);
}

TExtras::TExtras(TForm1& Form) : TComponent(&Form), form_(Form) {
  Name = "Extras";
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
  form_.MainMenu1->Insert(form_.Info1, Extras1);
  MI_Zuruecknehmen =
      Eintrag("MI_Zuruecknehmen", "Zug zurücknehmen", "Ctrl+Z", &TExtras::MI_ZuruecknehmenClick);
  MI_Tipp = Eintrag("MI_Tipp", "Tipp", "H", &TExtras::MI_TippClick);
  MI_Zugliste = Eintrag("MI_Zugliste", "Zugliste", "", &TExtras::MI_ZuglisteClick);
  MI_Speichern =
      Eintrag("MI_Speichern", "Partie speichern …", "Ctrl+S", &TExtras::MI_SpeichernClick);
  MI_Laden = Eintrag("MI_Laden", "Partie laden …", "Ctrl+O", &TExtras::MI_LadenClick);

  OD_Partie = new TOpenDialog(this);
  SD_Partie = new TSaveDialog(this);
  for (TFileDialog* D :
       {static_cast<TFileDialog*>(OD_Partie), static_cast<TFileDialog*>(SD_Partie)}) {
    D->Filter = Partiefilter;
    D->DefaultExt = "turmelo";
  }
  OD_Partie->Title = "Partie laden";
  SD_Partie->Title = "Partie speichern";

  form_.VerlaufGeaendert = [this] { Aktualisiere(); };
  Aktualisiere();
}

TExtras::~TExtras() {
  if (form_.VerlaufGeaendert) form_.VerlaufGeaendert = nullptr;
}

std::optional<std::size_t> TExtras::Ruecknahmeziel() const {
  const TSpiel& Spiel = *form_.Spiel;
  const bool Laeuft = Spiel.Spielerart[Spieler1] != KeinSpieler;
  if (Laeuft && !MenschAmZug(Spiel)) return {};
  for (std::size_t n = form_.Verlauf.Anzahl(); n-- > 0;)
    if (form_.Partiearten[TVerlauf::Spieler(n)] == Mensch) return n;
  return {};
}

void TExtras::Aktualisiere() {
  MI_Zuruecknehmen->Enabled = Ruecknahmeziel().has_value();
  MI_Tipp->Enabled = MenschAmZug(*form_.Spiel);
  if (F_Zugliste) F_Zugliste->Zeige(form_.Verlauf);
}

void TExtras::MI_ZuruecknehmenClick(TObject*) {
  if (const auto Ziel = Ruecknahmeziel()) form_.NimmZurueckAuf(*Ziel);
}

TZug TExtras::Tipp() {
  return Tippsuche(form_.Spiel->Brett, Tipptiefe, Tippzufall).Zug;
}

void TExtras::MI_TippClick(TObject*) {
  if (!MenschAmZug(*form_.Spiel)) return;
  const TZug Zug = Tipp();
  // Pointing at another rod or placing a ball recolours the rods and so ends the hint.
  FuerJedenStab(form_, [&](TShape& Stab) {
    if (SaeuleAusName(Stab.Name) == Zug) Faerbe(Stab, clAqua);
  });
}

void TExtras::MI_ZuglisteClick(TObject*) {
  if (!F_Zugliste) F_Zugliste = new TF_Zugliste(this);
  F_Zugliste->Zeige(form_.Verlauf);
  F_Zugliste->Show();
}

void TExtras::MI_SpeichernClick(TObject*) {
  if (!SD_Partie->Execute()) return;
  std::string Grund;
  if (!WriteTextFile(SD_Partie->FileName, SchreibePartie(form_.Verlauf), Grund))
    ShowMessage("Die Partie konnte nicht in „" + SD_Partie->FileName + "“ gespeichert werden.\r" +
                Grund);
}

void TExtras::MI_LadenClick(TObject*) {
  if (!OD_Partie->Execute()) return;
  const std::string& Datei = OD_Partie->FileName;
  const TFileText Inhalt = ReadTextFile(Datei, GroesstePartiedatei);
  if (Inhalt.Result == TFileText::TooLarge) {
    ShowMessage("„" + Datei + "“ ist zu groß für eine 3D-Turmelo-Partie.");
    return;
  }
  if (Inhalt.Result != TFileText::Read) {
    ShowMessage("„" + Datei + "“ kann nicht gelesen werden.\r" + Inhalt.SystemError);
    return;
  }
  const TGelesenePartie Partie = LiesPartie(Inhalt.Text);
  if (Partie.Fehler) {
    ShowMessage(Partiefehlertext(Datei, *Partie.Fehler));
    return;
  }
  form_.StarteMitVerlauf(Partie.Verlauf);
}
