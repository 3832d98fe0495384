// SPDX-License-Identifier: GPL-3.0-or-later
// The main form as designed: its components, menus, start-up and the menu handlers.
#include "game/zufall.h"
#include "mainwindow/u_io.h"
#include "toolkit/dialogs.h"

TForm1* Form1 = nullptr;

namespace {
constexpr const char* InfoText = "3D-Turmelo\rVier in einer Reihe in drei Dimensionen";
}

TMenuItem* TForm1::Eintrag(TComponent* Menue, const char* Name, const char* Caption,
                           TNotifyEvent OnClick) {
  auto* Item = new TMenuItem(this);
  Item->Name = Name;
  Item->Caption = Caption;
  Item->OnClick = std::move(OnClick);
  if (auto* Bar = dynamic_cast<TMainMenu*>(Menue))
    Bar->Add(Item);
  else
    static_cast<TMenuItem*>(Menue)->Add(Item);
  return Item;
}

TMenuItem* TForm1::NeueStaerke(const TStaerke& Zeile) {
  TMenuItem* Item =
      Eintrag(Spielstrke1, std::string(Zeile.Name).c_str(), std::string(Zeile.Caption).c_str(),
              [this](TObject* S) { MI_staerke1Click(S); });
  Item->Checked = Zeile.Name == VorgabeStaerke.Name;
  Staerkeeintraege.push_back(Item);
  return Item;
}

TMenuItem* TForm1::Staerkeeintrag(std::string_view Name) const {
  for (TMenuItem* Item : Staerkeeintraege)
    if (Item->Name == Name) return Item;
  return nullptr;
}

void TForm1::FuegeMenueEin(TMenuItem* Menue) {
  MainMenu1->Insert(Info1, Menue);
}

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner) {
  Form1 = this;
  Partie.Hoere([this](TPartieAenderung Aenderung) { FolgePartie(Aenderung); });
  Name = "Form1";
  Caption = "3D-Turmelo";

  Shape1 = new TShape(this);
  Shape1->Name = "Shape1";
  Shape1->Visible = false;
  Shape1->Left = 528;
  Shape1->Top = 248;
  Shape1->Width = 9;
  Shape1->Height = 105;
  Shape1->Brush.Color = clOlive;
  Shape1->Pen.Color = clOlive;
  Shape1->Shape = stRoundRect;
  Shape1->OnMouseMove = [this](TObject* S, TShiftState Sh, int X, int Y) {
    Shape1MouseMove(S, Sh, X, Y);
  };
  Shape1->OnMouseDown = [this](TObject* S, TMouseButton B, TShiftState Sh, int X, int Y) {
    Shape1MouseDown(S, B, Sh, X, Y);
  };

  MainMenu1 = new TMainMenu(this);
  MainMenu1->Name = "MainMenu1";
  const auto Spieler = [this](TObject* S) { MI_sp_spClick(S); };
  Spiel1 = Eintrag(MainMenu1, "Spiel1", "Spiel", {});
  Starten1 =
      Eintrag(Spiel1, "Starten1", "Neues Spiel starten", [this](TObject* S) { Starten1Click(S); });
  Beenden1 = Eintrag(Spiel1, "Beenden1", "Beenden", [this](TObject* S) { Beenden1Click(S); });
  Anzeigen1 = Eintrag(Spiel1, "Anzeigen1", "Anzeigen", [this](TObject* S) { Anzeigen1Click(S); });
  MI_Spieler = Eintrag(MainMenu1, "MI_Spieler", "Spieler", {});
  MI_sp_sp = Eintrag(MI_Spieler, "MI_sp_sp", "Mensch - Mensch", Spieler);
  MI_sp_co = Eintrag(MI_Spieler, "MI_sp_co", "Mensch - Computer", Spieler);
  MI_co_sp = Eintrag(MI_Spieler, "MI_co_sp", "Computer - Mensch", Spieler);
  MI_co_co = Eintrag(MI_Spieler, "MI_co_co", "Computer - Computer", Spieler);
  MI_co_co->Checked = true;
  Spielstrke1 = Eintrag(MainMenu1, "Spielstrke1", "Spielstärke", {});
  for (const TStaerke& Zeile : Staerken)
    if (!Zeile.NurMitExtras) NeueStaerke(Zeile);
  MI_staerke1 = Staerkeeintrag("MI_staerke1");
  mi_staerke2 = Staerkeeintrag("mi_staerke2");
  MI_staerke3 = Staerkeeintrag("MI_staerke3");
  MI_staerke4 = Staerkeeintrag("MI_staerke4");
  Info1 = Eintrag(MainMenu1, "Info1", "Info", [this](TObject* S) { Info1Click(S); });
  Menu = MainMenu1;

  Ti_Siegerehrung = new TTimer(this);
  Ti_Siegerehrung->Name = "Ti_Siegerehrung";
  Ti_Siegerehrung->Enabled = false;
  Ti_Siegerehrung->Interval = 200;
  Ti_Siegerehrung->OnTimer = [this](TObject* S) { Ti_SiegerehrungTimer(S); };

  Width = 421;
  Height = 354;
  Position = poScreenCenter;
  Color = clBtnFace;
  OnCreate = [this](TObject* S) { FormCreate(S); };
  OnClose = [this](TObject* S, TCloseAction& A) { FormClose(S, A); };
  OnMouseDown = [this](TObject* S, TMouseButton B, TShiftState Sh, int X, int Y) {
    Shape1MouseDown(S, B, Sh, X, Y);
  };
  DoCreate();
}

TForm1::~TForm1() {
  // Components such as the extras still reach the document while they go.
  DestroyComponents();
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::FormCreate(TObject*) {
  Randomize();
  ErzeugeStaebe();
  MausSaeule = KeinZug;
  Staerke = VorgabeStaerke.Tiefe;
  MeisterGewaehlt = VorgabeStaerke.Meister;
  Partie.Neu(KeinSpieler, KeinSpieler, VorgabeStaerke.Tiefe);
  Abbruch = false;
}

void TForm1::MI_sp_spClick(TObject* Sender) {
  for (TMenuItem* Item : {MI_sp_sp, MI_sp_co, MI_co_sp, MI_co_co}) Item->Checked = false;
  static_cast<TMenuItem*>(Sender)->Checked = true;
}

void TForm1::MI_staerke1Click(TObject* Sender) {
  for (TMenuItem* Item : Staerkeeintraege) Item->Checked = false;
  auto* Item = static_cast<TMenuItem*>(Sender);
  Item->Checked = true;
  // Only the entries of the table are bound here, so the name always finds its row.
  if (const auto Zeile = StaerkeNamens(Item->Name)) {
    Staerke = Zeile->Tiefe;
    MeisterGewaehlt = Zeile->Meister;
  }
}

void TForm1::Beenden1Click(TObject*) {
  Abbruch = true;
  Close();
}

void TForm1::FormClose(TObject*, TCloseAction&) {
  Abbruch = true;
}

void TForm1::Info1Click(TObject*) {
  ShowMessage(InfoText);
}

void TForm1::Anzeigen1Click(TObject*) {
  if (ZeigeDreiD) ZeigeDreiD(Spiel->Brett);
}
