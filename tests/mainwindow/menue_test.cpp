// SPDX-License-Identifier: GPL-3.0-or-later
// Without the extras the menus are exactly the designed ones; with them one menu more.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "tests/mainwindow/extrafenster.h"

namespace {

// Flattens the menu bar into a list of caption and shortcut pairs and compares it with a literal
// list, first for a window without the extras, then for one with them. The second expectation is
// built from the first by insertion, so both tests depend on the order of the designed list. The
// strength menu is then held against the rows of Staerken by position, and each entry is triggered
// to see its check mark and depth follow.
struct TEintrag {
  std::string Caption;
  std::string Kuerzel;
  friend bool operator==(const TEintrag&, const TEintrag&) = default;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TEintrag; without it a failed comparison would print raw bytes.
void PrintTo(const TEintrag& E, std::ostream* Out) {
  *Out << '"' << E.Caption << "\" " << E.Kuerzel;
}

std::vector<TEintrag> Eintraege(const QList<QAction*>& Actions) {
  std::vector<TEintrag> E;
  for (const QAction* A : Actions)
    E.push_back({A->text().toStdString(), A->shortcut().toString().toStdString()});
  return E;
}

// Every entry of the bar and of its menus, in order.
std::vector<TEintrag> AlleEintraege(const TForm1& F) {
  std::vector<TEintrag> Alle;
  // Goes one level deep: a bar entry comes first, then the entries of its menu. A separator would
  // show up as an entry with an empty caption.
  for (QAction* A : F.MainMenu1->Bar()->actions()) {
    Alle.push_back({A->text().toStdString(), A->shortcut().toString().toStdString()});
    if (A->menu())
      for (const TEintrag& E : Eintraege(A->menu()->actions())) Alle.push_back(E);
  }
  return Alle;
}

// "Info" has to stay last and "sehr stark" has to be present, since the test with the extras finds
// its places for insertion by them.
const std::vector<TEintrag> Entworfen{{"Spiel", ""},
                                      {"Neues Spiel starten", ""},
                                      {"Beenden", ""},
                                      {"Anzeigen", ""},
                                      {"Spieler", ""},
                                      {"Mensch - Mensch", ""},
                                      {"Mensch - Computer", ""},
                                      {"Computer - Mensch", ""},
                                      {"Computer - Computer", ""},
                                      {"Spielstärke", ""},
                                      {"schwach", ""},
                                      {"mittel", ""},
                                      {"stark", ""},
                                      {"sehr stark", ""},
                                      {"Info", ""}};

using Menus = Hauptfenster;

TEST_F(Menus, WithoutTheExtrasAreExactlyTheDesignedOnes) {
  EXPECT_EQ(AlleEintraege(*Form), Entworfen);
  for (int i = 0; i < Form->ComponentCount(); ++i)
    EXPECT_EQ(dynamic_cast<TExtras*>(Form->Components(i)), nullptr);
  EXPECT_EQ(QApplication::topLevelWidgets().count(Form->Window()), 1);
}

using ExtrasMenu = Extrafenster;

TEST_F(ExtrasMenu, ComesBetweenStrengthAndInfoWithItsShortcuts) {
  std::vector<TEintrag> Erwartet = Entworfen;
  const std::vector<TEintrag> Extras{
      {"Extras", ""},   {"Zug zurücknehmen", "Ctrl+Z"},   {"Tipp", "H"},
      {"Zugliste", ""}, {"Partie speichern …", "Ctrl+S"}, {"Partie laden …", "Ctrl+O"},
      {"Analyse", ""}};
  // end() - 1 is the place before "Info". The search for "sehr stark" comes after this insertion,
  // which may move the elements and leave older iterators dangling.
  Erwartet.insert(Erwartet.end() - 1, Extras.begin(), Extras.end());
  // The strongest comes last among the strengths.
  const auto SehrStark = std::find(Erwartet.begin(), Erwartet.end(), TEintrag{"sehr stark", ""});
  Erwartet.insert(SehrStark + 1, {"Meister", ""});
  EXPECT_EQ(AlleEintraege(*Form), Erwartet);
}

// The rows of the strength table that the menu shows, with or without the extras.
std::vector<TStaerke> Angeboten(bool MitExtras) {
  std::vector<TStaerke> Zeilen;
  for (const TStaerke& S : Staerken)
    if (MitExtras || !S.NurMitExtras) Zeilen.push_back(S);
  return Zeilen;
}

// Every row of the table is an entry of "Spielstärke", in the table's order; choosing one
// checks it alone and makes its depth the next game's.
void PruefeStaerkemenue(TForm1& Form, bool MitExtras) {
  const std::vector<TStaerke> Zeilen = Angeboten(MitExtras);
  const QList<QAction*> Aktionen = Form.Spielstrke1->Submenu()->actions();
  // The loops below index both lists by row, so a different count ends the helper here.
  ASSERT_EQ(Aktionen.size(), static_cast<qsizetype>(Zeilen.size()));
  for (std::size_t i = 0; i < Zeilen.size(); ++i) {
    TMenuItem* Eintrag = Form.Staerkeeintraege.at(i);
    EXPECT_EQ(Eintrag->Name, Zeilen[i].Name);
    EXPECT_EQ(Aktionen[static_cast<qsizetype>(i)]->text().toStdString(), Zeilen[i].Caption);
    // Nothing has been chosen yet, so only the default strength may be checked.
    EXPECT_EQ(Eintrag->Checked, Zeilen[i].Name == VorgabeStaerke.Name);
  }
  // Runs from the last row to the first; the test comes before the decrement, so the unsigned
  // index stops after row 0 instead of wrapping.
  for (std::size_t i = Zeilen.size(); i-- > 0;) {
    Aktionen[static_cast<qsizetype>(i)]->trigger();
    EXPECT_EQ(Form.Staerke, Zeilen[i].Tiefe) << Zeilen[i].Caption;
    for (std::size_t j = 0; j < Zeilen.size(); ++j)
      EXPECT_EQ(Form.Staerkeeintraege[j]->Checked, i == j) << Zeilen[i].Caption;
  }
}

TEST_F(Menus, StrengthsAreTheRowsOfTheTableWithoutTheExtrasOnes) {
  PruefeStaerkemenue(*Form, false);
}

TEST_F(ExtrasMenu, StrengthsAreEveryRowOfTheTable) {
  PruefeStaerkemenue(*Form, true);
}

}  // namespace
