// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Analyse": every rod's value as the solver proves it for the whole position, in
// the board's layout, started over after a move and after a take-back.
#include "game/loeser.h"
#include "game/regeln.h"
#include "tests/mainwindow/extrafenster.h"

namespace {

// A game of Baelle moves, each into the next column Schritt further on that has room and
// ends nothing: late positions the solver proves at once.
TVerlauf SpaetePartie(int Schritt, std::size_t Baelle) {
  TVerlauf V;
  int s = 0;
  for (int Versuch = 0; V.Anzahl() < Baelle && Versuch < Saeulen;) {
    s = (s + Schritt) % Saeulen;
    if (V.Pruefe(ZugIn(s)) == TZugfehler::Keiner && !Vorbei(Fallen(V.Stellung(), s))) {
      V.Ziehe(ZugIn(s));
      Versuch = 0;
    } else {
      ++Versuch;
    }
  }
  return V;
}

// What the window must show for each rod, from one proof of the whole position.
std::array<std::string, Saeulen> Erwartet(const TBrett& B) {
  const TLoesung L = Loese(B, TBudget(std::chrono::hours(1)));
  std::array<std::string, Saeulen> Texte;
  for (int s = 0; s < Saeulen; ++s) {
    const TLoeserwert& W = L.Zugwerte[static_cast<std::size_t>(s)];
    const int p = W.Halbzuege;
    std::string Wert = "voll";
    if (HatPlatz(B, s)) {
      EXPECT_NE(W.Ausgang, TAusgang::Unbekannt);
      EXPECT_GE(p, 1);
      if (W.Ausgang == TAusgang::Sieg) Wert = "+ Gewinn in " + std::to_string((p + 1) / 2);
      if (W.Ausgang == TAusgang::Niederlage) Wert = "− Verlust in " + std::to_string(p / 2);
      if (W.Ausgang == TAusgang::Remis) Wert = "= Remis";
    }
    Texte[static_cast<std::size_t>(s)] =
        "Säule " + std::to_string(SaeuleX(s)) + " " + std::to_string(SaeuleY(s)) + "\n" + Wert;
  }
  return Texte;
}

class Analysefenster : public Extrafenster {
 protected:
  TF_Analyse* Fenster() const { return Extras->F_Analyse; }
  bool Fertig() const { return Fenster() && Fenster()->Fertig() && Skript.WartetAufMensch(); }
  void PruefeGegenLoeser() {
    const TBrett& B = Form->Spiel->Brett;
    const auto Texte = Erwartet(B);
    for (int s = 0; s < Saeulen; ++s)
      EXPECT_EQ(Fenster()->L_Saeulen[static_cast<std::size_t>(s)]->Caption(),
                Texte[static_cast<std::size_t>(s)]);
    EXPECT_NE(Fenster()->L_Kopf->Caption().find(B.AmZug == Spieler1 ? "Blau" : "Rot"),
              std::string::npos);
    ++Geprueft;
  }
  int Geprueft = 0;
};

TEST_F(Analysefenster, ShowsTheSolversValuesAgainAfterAMoveAndATakeBack) {
  for (int Schritt : {3, 5, 7}) {
    SCOPED_TRACE(Schritt);
    const TVerlauf V = SpaetePartie(Schritt, 44);
    ASSERT_EQ(V.Anzahl(), 44U);
    Form->MI_sp_sp->Click();
    TSkript S(*Form);
    S.BeiMensch([&] { Extras->MI_Analyse->Click(); });
    // A move into the n-th rod that ends nothing, pointed at afresh.
    const auto Ziehe = [&](int n) {
      ZeigeAufsFreieFeld();
      for (int s = 0; s < Saeulen; ++s)
        if (HatPlatz(Form->Spiel->Brett, s) && !Vorbei(Fallen(Form->Spiel->Brett, s)) && n-- == 0)
          return Spiele(SaeuleX(s), SaeuleY(s));
    };
    S.Wenn([&] { return Fertig(); },
           [&] {
             PruefeGegenLoeser();
             Ziehe(0);
           });
    // Taken back while the new position is still being worked on: that work stops, and
    // nothing of it shows for the old position.
    S.BeiMensch([&] { Extras->MI_Zuruecknehmen->Click(); });
    S.Wenn([&] { return Fertig(); },
           [&] {
             EXPECT_EQ(Form->Spiel->Brett, V.Stellung());
             PruefeGegenLoeser();
             // A move played from a pump that just took one back could race the loop's
             // own reset of the input: the game ends here.
             Form->Abbruch = true;
           });
    S.Start();
    Form->StarteMitVerlauf(V);
    EXPECT_TRUE(S.Fertig());
    Form->Abbruch = false;
  }
  EXPECT_EQ(Geprueft, 6);
}

TEST_F(Analysefenster, HasNothingToWorkOnOnceTheGameIsWon) {
  Form->MI_sp_sp->Click();
  Skript.BeiMensch([&] { Extras->MI_Analyse->Click(); });
  Zuege({{0, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 0}});
  Skript.Start();
  Form->Starten1->Click();
  ASSERT_TRUE(Skript.Fertig());
  ASSERT_TRUE(SpielVorbei());
  EXPECT_TRUE(Fenster()->Fertig());
  EXPECT_EQ(Fenster()->L_Kopf->Caption(), "Die Partie ist vorbei.");
}

TEST_F(Analysefenster, PlacesTheRodsAsTheBoardDoes) {
  Extras->MI_Analyse->Click();
  ASSERT_NE(Fenster(), nullptr);
  EXPECT_TRUE(Fenster()->Visible);
  const auto Rod = [&](int s) { return Figur(Stab(SaeuleX(s), SaeuleY(s))); };
  for (int a = 0; a < Saeulen; ++a)
    for (int b = 0; b < Saeulen; ++b) {
      TLabel* La = Fenster()->L_Saeulen[static_cast<std::size_t>(a)];
      TLabel* Lb = Fenster()->L_Saeulen[static_cast<std::size_t>(b)];
      // Further right on the board within a row, further up within a column.
      if (SaeuleY(a) == SaeuleY(b) && Rod(a)->Left < Rod(b)->Left) {
        EXPECT_LT(La->Left, Lb->Left);
      }
      if (SaeuleX(a) == SaeuleX(b) && Rod(a)->Top < Rod(b)->Top) {
        EXPECT_LT(La->Top, Lb->Top);
      }
    }
}

}  // namespace
