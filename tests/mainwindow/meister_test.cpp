// SPDX-License-Identifier: GPL-3.0-or-later
// The strength "Meister": it takes a proven win, and while it thinks the window answers, so
// that a new game or a close stops the thinking before its move reaches the board.
#include <QMenu>

#include "tests/mainwindow/extrafenster.h"

namespace {

TTimer* Meisterwecker(const TForm1& F) {
  for (int i = 0; i < F.ComponentCount(); ++i)
    if (auto* T = dynamic_cast<TTimer*>(F.Components(i)); T && T->Name == "Ti_Meister") return T;
  return nullptr;
}

class Meister : public Extrafenster {
 protected:
  Meister() { Eintrag("MI_staerke5")->Click(); }

  TMenuItem* Eintrag(const std::string& Name) {
    for (TMenuItem* Item : Form->Staerkeeintraege)
      if (Item->Name == Name) return Item;
    ADD_FAILURE() << Name;
    return nullptr;
  }
  bool Denkt() const {
    TTimer* T = Meisterwecker(*Form);
    return T && T->Enabled;
  }
};

TEST_F(Meister, IsTheLastStrengthAndTakesTheWinItHas) {
  EXPECT_EQ(Form->Spielstrke1->Submenu()->actions().back()->text().toStdString(), "Meister");
  EXPECT_TRUE(Form->MeisterGewaehlt);
  Form->MI_sp_co->Click();
  // Red, the computer, has three on the floor row y = 0 and is to move; blue has no threat.
  TVerlauf V;
  for (TZug Z : std::vector<TZug>{{0, 3}, {0, 0}, {1, 3}, {1, 0}, {3, 2}, {2, 0}, {2, 2}})
    V.Ziehe(Z);
  Form->StarteMitVerlauf(V);
  EXPECT_TRUE(SpielVorbei());
  EXPECT_EQ(Form->Partie.Verlauf().Zuege().back(), (TZug{3, 0}));
  EXPECT_EQ(Form->Spiel->Brett.Zelle(3, 0, 0), MarkeSiegRot);
  EXPECT_FALSE(Denkt());
}

struct TUnterbrechung {
  const char* Name;
  bool Neu;  // a new game between humans; else the close the window system sends
};

class MeisterUnterbrochen : public Meister, public ::testing::WithParamInterface<TUnterbrechung> {};

TEST_P(MeisterUnterbrochen, StopsItsThinkingBeforeItsBallIsPlaced) {
  const bool Neu = GetParam().Neu;
  Form->MI_co_co->Click();
  bool Gedacht = false;
  Skript.Wenn([&] { return Denkt(); },
              [&] {
                Gedacht = true;
                if (!Neu) return CloseAsTheWindowSystem(*Form);
                Form->MI_sp_sp->Click();
                Form->Starten1->Click();
              });
  if (Neu)
    Skript.BeiMensch([&] {
      EXPECT_EQ(Belegt(), 0) << "the stopped search placed its ball";
      Form->Beenden1->Click();
    });
  Skript.Start();
  Form->Starten1->Click();
  EXPECT_TRUE(Skript.Fertig());
  EXPECT_TRUE(Gedacht);
  EXPECT_FALSE(Denkt());
  EXPECT_TRUE(Application->Terminated());
  EXPECT_EQ(Belegt(), 0);
  PruefeAbgleich();
}

INSTANTIATE_TEST_SUITE_P(Beide, MeisterUnterbrochen,
                         ::testing::Values(TUnterbrechung{"NewGame", true},
                                           TUnterbrechung{"Close", false}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
