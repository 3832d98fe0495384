// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/zugliste.h"

TF_Zugliste::TF_Zugliste(TComponent* AOwner) : TForm(AOwner) {
  Name = "F_Zugliste";
  Caption = "Zugliste";
  Width = 236;
  Height = 320;
  // Beside the game rather than over it: the window system places it.
  Position = poDesigned;
  LB_Zuege = new TListBox(this);
  LB_Zuege->Name = "LB_Zuege";
  LB_Zuege->Width = ClientWidth();
  LB_Zuege->Height = ClientHeight();
  DoCreate();
}

void TF_Zugliste::Zeige(const TVerlauf& Verlauf) {
  std::vector<std::string> Zeilen;
  for (std::size_t i = 0; i < Verlauf.Anzahl(); ++i) Zeilen.push_back(Zugzeile(Verlauf, i));
  LB_Zuege->Items = std::move(Zeilen);
}

std::string Zugzeile(const TVerlauf& Verlauf, std::size_t i) {
  const TZug& Zug = Verlauf.Zuege().at(i);
  return std::to_string(i + 1) + ". " + (TVerlauf::Spieler(i) == Spieler1 ? "Blau" : "Rot") +
         ": Säule " + std::to_string(Zug.X) + " " + std::to_string(Zug.Y) + ", Ebene " +
         std::to_string(Verlauf.Ebene(i));
}
