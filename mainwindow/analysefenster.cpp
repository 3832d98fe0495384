// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/analysefenster.h"

namespace {

constexpr int Feldbreite = 130;
constexpr int Feldhoehe = 44;
constexpr int Rand = 4;
constexpr int Kopfhoehe = 34;
// How often the window takes over what the work has found.
constexpr int Blick = 100;  // ms

// Blue for a win, orange for a loss: apart for red-green blindness, and the text and the
// sign say the same.
TColor Farbe(const TSaeulenwert& W) {
  if (W.Art != TSaeulenwert::Bewiesen) return clBtnFace;
  switch (W.Wert.Ausgang) {
    case TAusgang::Sieg:
      return RGB(150, 190, 255);
    case TAusgang::Niederlage:
      return RGB(255, 190, 120);
    case TAusgang::Remis:
      return clSilver;
    default:
      return clBtnFace;
  }
}

const char* Zeichen(const TSaeulenwert& W) {
  if (W.Art != TSaeulenwert::Bewiesen) return "";
  switch (W.Wert.Ausgang) {
    case TAusgang::Sieg:
      return "+ ";
    case TAusgang::Niederlage:
      return "− ";
    case TAusgang::Remis:
      return "= ";
    default:
      return "";
  }
}

}  // namespace

std::string Saeulentext(int Saeule, const TSaeulenwert& W) {
  return "Säule " + std::to_string(SaeuleX(Saeule)) + " " + std::to_string(SaeuleY(Saeule)) + "\n" +
         Zeichen(W) + Werttext(W);
}

TF_Analyse::TF_Analyse(TComponent* AOwner) : TForm(AOwner) {
  Name = "F_Analyse";
  Caption = "Analyse";
  Position = poDesigned;
  const int Breite = Seite * Feldbreite + (Seite + 1) * Rand;
  Width = Breite;
  Height = Kopfhoehe + 2 * Rand + Seite * (Feldhoehe + Rand) + Kopfhoehe / 2;
  L_Kopf = new TLabel(this);
  L_Kopf->Name = "L_Kopf";
  L_Kopf->Left = Rand;
  L_Kopf->Top = Rand;
  L_Kopf->Width = Breite - 2 * Rand;
  L_Kopf->Height = Kopfhoehe;
  for (int s = 0; s < Saeulen; ++s) {
    auto* L = new TLabel(this);
    L->Name = "L_Saeule" + std::to_string(SaeuleX(s)) + std::to_string(SaeuleY(s));
    // As on the board: x to the right, y from the front row at the bottom to the back.
    L->Left = Rand + SaeuleX(s) * (Feldbreite + Rand);
    L->Top = Kopfhoehe + 2 * Rand + (Seite - 1 - SaeuleY(s)) * (Feldhoehe + Rand);
    L->Width = Feldbreite;
    L->Height = Feldhoehe;
    L_Saeulen[static_cast<std::size_t>(s)] = L;
  }
  L_Stand = new TLabel(this);
  L_Stand->Name = "L_Stand";
  L_Stand->Left = Rand;
  L_Stand->Top = Kopfhoehe + 2 * Rand + Seite * (Feldhoehe + Rand);
  L_Stand->Width = Breite - 2 * Rand;
  L_Stand->Height = Kopfhoehe / 2;
  Ti_Analyse = new TTimer(this);
  Ti_Analyse->Name = "Ti_Analyse";
  Ti_Analyse->Enabled = false;
  Ti_Analyse->Interval = Blick;
  Ti_Analyse->OnTimer = [this](TObject*) { Zeige(); };
  // A closed window does no work; shown again, it starts over.
  OnClose = [this](TObject*, TCloseAction&) { Stoppe(); };
  DoCreate();
}

void TF_Analyse::Analysiere(const TBrett& B) {
  if (hatBrett_ && B == brett_) return;
  brett_ = B;
  hatBrett_ = true;
  arbeit_.Starte(B);
  fertig_ = false;
  const bool Aus = Ausgespielt(B);
  L_Kopf->Caption =
      Aus ? std::string("Die Partie ist vorbei.")
          : std::string("Werte für ") + (B.AmZug == Spieler1 ? "Blau" : "Rot") +
                " am Zug. „Gewinn in N“: der N-te eigene Zug gewinnt, dieser mitgezählt; "
                "„Verlust in N“: der N-te Zug des Gegners gewinnt.";
  Ti_Analyse->Enabled = true;
  Zeige();
}

void TF_Analyse::Stoppe() {
  arbeit_.Stoppe();
  Ti_Analyse->Enabled = false;
  hatBrett_ = false;
}

void TF_Analyse::Zeige() {
  // Read before the values: what is shown after a finished work is then all of it.
  const bool Fertig = arbeit_.Fertig();
  const TSaeulenwerte Werte = arbeit_.Werte();
  for (int s = 0; s < Saeulen; ++s) {
    const TSaeulenwert& W = Werte[static_cast<std::size_t>(s)];
    TLabel* L = L_Saeulen[static_cast<std::size_t>(s)];
    L->Caption = Saeulentext(s, W);
    L->Color = Farbe(W);
  }
  L_Stand->Caption = Fertig ? "Analyse fertig." : "Analyse läuft …";
  if (Fertig) Ti_Analyse->Enabled = false;
  fertig_ = Fertig;
}
