// SPDX-License-Identifier: GPL-3.0-or-later
// A main window with the extras and a folder of its own for saved games, chosen in the
// dialogs as a user would.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/mainwindow/extrafenster.h"

class SavedGames : public Extrafenster {
 protected:
  SavedGames() {
    Ordner = std::filesystem::temp_directory_path() /
             ("turmelo-partien-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Ordner);
  }
  ~SavedGames() override { std::filesystem::remove_all(Ordner); }

  std::string Datei(const std::string& Name, const std::string& Inhalt) const {
    const std::filesystem::path Pfad = Ordner / Name;
    std::ofstream(Pfad, std::ios::binary) << Inhalt;
    return Pfad.string();
  }
  // Plays the columns in "Mensch - Mensch", then runs Danach while the next human waits.
  void Spiele(const std::vector<TZug>& Zuege, std::function<void()> Danach) {
    Form->MI_sp_sp->Click();
    for (TZug Z : Zuege) Skript.BeiMensch([this, Z] { Hauptfenster::Spiele(Z.X, Z.Y); });
    Skript.BeiMensch(std::move(Danach));
    Skript.Start();
    Form->Starten1->Click();
  }
  // Chooses "Partie laden …" and picks the file in the dialog.
  void Lade(const std::string& Pfad) {
    TAntwort<QFileDialog> Dialog(WaehleDatei(Pfad));
    Extras->MI_Laden->Click();
    EXPECT_TRUE(Dialog.Gegeben());
  }
  // Chooses "Partie speichern …", picks the existing file and confirms its replacement.
  void SpeichereUeber(const std::string& Pfad) {
    TAntwort<QFileDialog> Dialog(ErsetzeDatei(Pfad));
    Extras->MI_Speichern->Click();
    EXPECT_TRUE(Dialog.Gegeben());
  }
  static std::string Inhalt(const std::string& Pfad) {
    std::ifstream Datei(Pfad, std::ios::binary);
    std::stringstream S;
    S << Datei.rdbuf();
    return S.str();
  }
  long Dateien() const {
    return std::distance(std::filesystem::directory_iterator(Ordner),
                         std::filesystem::directory_iterator());
  }

  std::filesystem::path Ordner;
};
