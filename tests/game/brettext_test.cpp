#include "game/brettext.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "game/regeln.h"

namespace {

const std::string Leer64(Felder, '0');

// The cells given, then empty ones up to a whole board.
std::string Aufgefuellt(std::string Anfang) {
  Anfang.resize(Felder, '0');
  return Anfang;
}

struct Fehlerfall {
  const char* Name;
  std::string Text;
  std::optional<std::string_view> Spieler;
  TBrettlesefehler Soll;
};

TBrettlesefehler Fehler(TBrettfehler Art, int Zeichen, std::string Text, int Feld, int Blau = 0,
                        int Rot = 0) {
  TBrettlesefehler F;
  F.Art = Art;
  F.Zeichen = Zeichen;
  F.Text = std::move(Text);
  F.Feld = Feld;
  F.Blau = Blau;
  F.Rot = Rot;
  return F;
}

}  // namespace

TEST(Brettext, ReadsWhatItWritesForPositionsOfRandomGames) {
  std::mt19937 Zufall(5);
  for (int Partie = 0; Partie < 20; ++Partie) {
    TBrett B;
    B.AmZug = Spieler1;
    while (!Vorbei(B)) {
      const TGelesenesBrett G = LiesBrett(Brettext(B));
      ASSERT_FALSE(G.Fehler) << Brettext(B);
      EXPECT_EQ(G.Brett, B) << "the player to move follows from the ball counts";
      const TGelesenesBrett Anders = LiesBrett(Brettext(B), B.AmZug == Spieler1 ? "2" : "1");
      ASSERT_FALSE(Anders.Fehler);
      EXPECT_EQ(Anders.Brett.AmZug, Gegner(B.AmZug)) << "a given player wins over the counts";
      int Saeule;
      do Saeule = static_cast<int>(Zufall() % Saeulen);
      while (!HatPlatz(B, Saeule));
      B = Fallen(B, Saeule);
    }
  }
}

TEST(Brettext, NamesWhatIsWrongAndWhere) {
  const Fehlerfall Faelle[] = {
      {"short", "000", {}, Fehler(TBrettfehler::Laenge, 3, "", 0)},
      {"long", Leer64 + "0", {}, Fehler(TBrettfehler::Laenge, 65, "", 0)},
      // Two bytes, one character.
      {"accent counts once",
       Leer64.substr(2) + "\xc3\xa9",
       {},
       Fehler(TBrettfehler::Laenge, 63, "", 0)},
      {"accent shown whole",
       Leer64.substr(1) + "\xc3\xa9",
       {},
       Fehler(TBrettfehler::Zeichen, 0, "\xc3\xa9", 63)},
      {"stray byte", Aufgefuellt("\xa9"), {}, Fehler(TBrettfehler::Zeichen, 0, "\xa9", 0)},
      {"code 2", Aufgefuellt("2"), {}, Fehler(TBrettfehler::Zeichen, 0, "2", 0)},
      {"floating ball", Aufgefuellt("10000150"), {}, Fehler(TBrettfehler::Schwebt, 0, "", 5)},
      {"player 3", Leer64, "3", Fehler(TBrettfehler::Spieler, 0, "3", 0)},
      {"red ahead", Aufgefuellt("5000"), {}, Fehler(TBrettfehler::Anzahl, 0, "", 0, 0, 1)},
      {"blue two ahead, player given", Aufgefuellt("11105000"), "2",
       Fehler(TBrettfehler::Anzahl, 0, "", 0, 3, 1)},
  };
  for (const Fehlerfall& f : Faelle) {
    const TGelesenesBrett G = LiesBrett(f.Text, f.Spieler);
    ASSERT_TRUE(G.Fehler) << f.Name;
    EXPECT_EQ(G.Fehler->Art, f.Soll.Art) << f.Name;
    EXPECT_EQ(G.Fehler->Zeichen, f.Soll.Zeichen) << f.Name;
    EXPECT_EQ(G.Fehler->Text, f.Soll.Text) << f.Name;
    EXPECT_EQ(G.Fehler->Feld, f.Soll.Feld) << f.Name;
    EXPECT_EQ(G.Fehler->Blau, f.Soll.Blau) << f.Name;
    EXPECT_EQ(G.Fehler->Rot, f.Soll.Rot) << f.Name;
  }
}
