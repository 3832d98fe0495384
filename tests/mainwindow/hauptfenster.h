// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh main window per test, pointer and click input as a user would give it, and a
// script that acts whenever the running game waits for a human.
#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/zufall.h"
#include "mainwindow/u_io.h"
#include "tests/support/screen.h"

// Runs its steps one at a time from inside the game loop's pumps: each step waits until its
// condition holds (by default: a human is to move and the loop waits for the click).
class TSkript {
 public:
  using TBedingung = std::function<bool()>;

  explicit TSkript(const TForm1& Form) : form_(Form) {}

  bool WartetAufMensch() const {
    const TSpiel& S = *form_.Spiel;
    return S.Spielerart[S.Brett.AmZug] == Mensch && form_.Eingabe == KeinZug;
  }
  void BeiMensch(std::function<void()> Schritt) {
    Wenn([this] { return WartetAufMensch(); }, std::move(Schritt));
  }
  void Wenn(TBedingung Bedingung, std::function<void()> Schritt) {
    schritte_.push_back({std::move(Bedingung), std::move(Schritt)});
  }
  // Call before the game starts; the first step runs inside the game's first pump.
  void Start() { Weiter(); }
  bool Fertig() const { return schritte_.empty(); }

 private:
  void Weiter() {
    QTimer::singleShot(0, &kontext_, [this] { Pruefe(); });
  }
  void Pruefe() {
    if (schritte_.empty()) return;
    if (!schritte_.front().first()) {
      Weiter();
      return;
    }
    auto Schritt = std::move(schritte_.front().second);
    schritte_.pop_front();
    // The step may start a whole new game; later steps must be able to run inside it.
    if (!schritte_.empty()) Weiter();
    Schritt();
  }

  const TForm1& form_;
  QObject kontext_;
  std::deque<std::pair<TBedingung, std::function<void()>>> schritte_;
};

class Hauptfenster : public ::testing::Test {
 protected:
  Hauptfenster() : Form(std::make_unique<TForm1>(nullptr)), Skript(*Form) {
    RandSeed(20240611);
    ShowOnScreen(*Form);
  }

  TShape* Figur(const std::string& Name) const {
    for (int i = 0; i < Form->ComponentCount(); ++i)
      if (auto* S = dynamic_cast<TShape*>(Form->Components(i)); S && S->Name == Name) return S;
    return nullptr;
  }
  static std::string Stab(int x, int y) { return "Stab_" + std::to_string(x) + std::to_string(y); }
  static std::string Ball(int x, int y, int z) {
    return "Ball_" + std::to_string(x) + std::to_string(y) + std::to_string(z);
  }
  std::vector<TShape*> KugelnUndStuecke() const {
    std::vector<TShape*> Result;
    for (int i = 0; i < Form->ComponentCount(); ++i)
      if (auto* S = dynamic_cast<TShape*>(Form->Components(i)); S && S->Name.size() == 8)
        Result.push_back(S);
    return Result;
  }
  TColor Farbe(const std::string& Name) const {
    TShape* S = Figur(Name);
    EXPECT_NE(S, nullptr) << Name;
    if (!S) return 0xFFFFFFFF;
    EXPECT_EQ(S->Pen.Color, S->Brush.Color) << Name;
    return S->Brush.Color;
  }

  // Moves the pointer onto the client pixel and returns the widget under it.
  QWidget* ZeigeAuf(QPoint Punkt) {
    QWidget* Client = Form->ClientArea();
    QWidget* Ziel = Client->childAt(Punkt);
    if (!Ziel) Ziel = Client;
    zeiger_ = Ziel;
    zeigerPunkt_ = Ziel->mapFrom(Client, Punkt);
    SendMouse(Ziel, QEvent::MouseMove, zeigerPunkt_, Qt::NoButton, Qt::NoButton);
    return Ziel;
  }
  // Points at the top of the rod of column (x, y), which no ball ever covers.
  void Zeige(int x, int y) {
    TShape* S = Figur(Stab(x, y));
    ASSERT_EQ(ZeigeAuf(QPoint(S->Left + 4, S->Top + 1)), S->Widget());
  }
  void ZeigeAufFigur(const std::string& Name) {
    TShape* S = Figur(Name);
    ASSERT_NE(S, nullptr) << Name;
    ASSERT_EQ(ZeigeAuf(QPoint(S->Left + S->Width / 2, S->Top + S->Height / 2)), S->Widget());
  }
  void ZeigeAufsFreieFeld() { ASSERT_EQ(ZeigeAuf(QPoint(3, 3)), Form->ClientArea()); }
  // Presses and releases a button where the pointer is.
  void Klicke(Qt::MouseButton Taste = Qt::LeftButton) {
    ASSERT_NE(zeiger_, nullptr);
    SendMouse(zeiger_, QEvent::MouseButtonPress, zeigerPunkt_, Taste, Taste);
    SendMouse(zeiger_, QEvent::MouseButtonRelease, zeigerPunkt_, Taste, Qt::NoButton);
  }
  void Spiele(int x, int y) {
    Zeige(x, y);
    Klicke();
  }
  // Scripted human moves, one per wait of the game loop.
  void Zuege(std::initializer_list<std::pair<int, int>> Saeulen) {
    for (auto [x, y] : Saeulen) Skript.BeiMensch([this, x, y] { Spiele(x, y); });
  }

  // A finished game: its winning line carries the marks, or the board is full.
  bool SpielVorbei() const {
    const auto& Feld = Form->Spiel->Brett.Feld;
    const auto Marken = std::count_if(Feld.begin(), Feld.end(), [](std::uint8_t C) {
      return C == MarkeSiegRot || C == MarkeSiegBlau;
    });
    const auto Leere = std::count(Feld.begin(), Feld.end(), Leer);
    return Marken == 4 || (Marken == 0 && Leere == 0);
  }
  // The balls on the form and the cells of the game agree: one ball and one rod piece per
  // occupied cell, in the colour of the cell's player (or of the winner on a marked cell).
  void PruefeAbgleich() {
    const TBrett& B = Form->Spiel->Brett;
    int Belegt = 0;
    for (int x = 0; x < 4; ++x)
      for (int y = 0; y < 4; ++y)
        for (int z = 0; z < 4; ++z) {
          const std::uint8_t Code = B.Zelle(x, y, z);
          TShape* Kugel = Figur(Ball(x, y, z));
          TShape* Stueck = Figur(Stab(x, y) + std::to_string(z));
          if (Code == Leer) {
            EXPECT_EQ(Kugel, nullptr) << Ball(x, y, z);
            EXPECT_EQ(Stueck, nullptr);
            continue;
          }
          ++Belegt;
          ASSERT_NE(Kugel, nullptr) << Ball(x, y, z);
          ASSERT_NE(Stueck, nullptr);
          const TColor Erwartet = Code == 1 || Code == MarkeSiegBlau ? clBlue : clRed;
          if (Kugel->Brush.Color != clWhite) {
            EXPECT_EQ(Kugel->Brush.Color, Erwartet);
          }
        }
    EXPECT_EQ(static_cast<int>(KugelnUndStuecke().size()), 2 * Belegt);
  }
  int Belegt() const {
    int N = 0;
    for (std::uint8_t Code : Form->Spiel->Brett.Feld) N += Code != Leer;
    return N;
  }

  std::unique_ptr<TForm1> Form;
  TSkript Skript;

 private:
  QWidget* zeiger_ = nullptr;
  QPoint zeigerPunkt_;
};
