// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/brettext.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "game/regeln.h"
#include "tests/game/stellungen.h"

namespace {

const std::string Leer64(Felder, '0');

// The cells given, then empty ones up to a whole board.
std::string Aufgefuellt(std::string Anfang) {
  Anfang.resize(Felder, '0');
  return Anfang;
}

using Baelle = std::vector<int>;

Baelle operator+(Baelle a, const Baelle& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The board with balls of player 1 and 2 in the cells given.
std::string Mit(const Baelle& Blau, const Baelle& Rot) {
  // Player 1's ball is written as '1', player 2's as '5'. The lists should share no cell, since
  // red would overwrite blue.
  std::string Text = Leer64;
  for (int f : Blau) Text[static_cast<std::size_t>(f)] = '1';
  for (int f : Rot) Text[static_cast<std::size_t>(f)] = '5';
  return Text;
}

// Rows on the bottom along x: (k, 0, 0), (k, 1, 0), (k, 3, 0).
const Baelle ReiheY0{0, 16, 32, 48};
const Baelle ReiheY0Ohne48{0, 16, 32};
// Cell (x, y, z) has the number 16 x + 4 y + z, so 52 is (3, 1, 0).
const Baelle ReiheY1{4, 20, 36, 52};
const Baelle ReiheY3{12, 28, 44, 60};
// Balls of player 2 that make no line, beside the rows above and those along y at x = 0.
const Baelle RotSechs{24, 28, 40, 44, 56, 25};
// Cell 29 lies on 28, so it does not float. The seventh ball makes the counts fit eight blue ones.
// This has to stay below RotSechs, as globals in one file are initialised from top to bottom.
const Baelle RotSieben = RotSechs + Baelle{29};

// Without Spieler, the player to move is worked out from the ball counts.
struct Fehlerfall {
  const char* Name;
  std::string Text;
  std::optional<std::string_view> Spieler;
  TBrettlesefehler Soll;
};

// Whatever a kind of error does not use stays 0 or empty, and the test compares those fields too.
TBrettlesefehler Fehler(TBrettfehler Art, int Zeichen, std::string Text, int Feld, int Blau = 0,
                        int Rot = 0, std::uint8_t Sieger = 0) {
  TBrettlesefehler F;
  F.Sieger = Sieger;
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
  // The fixed seed gives the same games on each run; the modulo is used directly because the
  // library's distributions may differ between platforms.
  std::mt19937 Zufall(5);
  for (int Partie = 0; Partie < 20; ++Partie) {
    TBrett B;
    B.AmZug = Spieler1;
    // Every position up to the end, the line of four or the full board included.
    for (;;) {
      const TGelesenesBrett G = LiesBrett(Brettext(B));
      ASSERT_FALSE(G.Fehler) << Brettext(B) << ": " << int(G.Fehler->Art);
      EXPECT_EQ(G.Brett, B) << "the player to move follows from the ball counts";
      // Naming the right player must change nothing; naming the other one, below, must fail, as
      // the counts already decide it.
      const TGelesenesBrett Genannt = LiesBrett(Brettext(B), B.AmZug == Spieler1 ? "1" : "2");
      ASSERT_FALSE(Genannt.Fehler);
      EXPECT_EQ(Genannt.Brett, B);
      const TGelesenesBrett Anders = LiesBrett(Brettext(B), B.AmZug == Spieler1 ? "2" : "1");
      ASSERT_TRUE(Anders.Fehler) << "a player the counts contradict";
      EXPECT_EQ(Anders.Fehler->Art, TBrettfehler::AmZug);
      if (Vorbei(B)) break;
      int Saeule;
      // Draws until a column has room. This ends, because a full board has already left the loop
      // above.
      do Saeule = static_cast<int>(Zufall() % Saeulen);
      while (!HatPlatz(B, Saeule));
      B = Fallen(B, Saeule);
    }
  }
}

TEST(Brettext, NamesWhatIsWrongAndWhere) {
  // The later cases have plausible counts but no possible course of play. In "51" blue's only ball
  // lies on red's, yet blue began. With five blue balls to four, blue moved last, so red's
  // finished row should have ended the game before. Two rows of one player need a last ball lying
  // on both; in the last case that is cell 0, but cell 1 lies on top of it, so it was not the
  // last.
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
      {"player 2 on the empty board", Leer64, "2", Fehler(TBrettfehler::AmZug, 0, "", 0)},
      {"player 1 after blue's move", Aufgefuellt("1"), "1",
       Fehler(TBrettfehler::AmZug, 0, "", 0, 1, 0)},
      {"red alone on the bottom", Aufgefuellt("51"), {}, Fehler(TBrettfehler::Anfang, 0, "", 0)},
      {"both rows on the bottom",
       Mit(ReiheY0, ReiheY3),
       {},
       Fehler(TBrettfehler::BeideVier, 0, "", 0)},
      {"red's row after blue's move",
       Mit(ReiheY0Ohne48 + Baelle{4, 8}, ReiheY3),
       {},
       Fehler(TBrettfehler::VierDesAnderen, 0, "", 0, 0, 0, Spieler2)},
      {"two rows of blue, no ball on both",
       Mit(ReiheY0 + ReiheY1, RotSieben),
       {},
       Fehler(TBrettfehler::VierOhneLetzten, 0, "", 0, 0, 0, Spieler1)},
      // Player 1's diagonals (k, k, k) and (k, 0, k) meet only in (0, 0, 0), the one ball of
      // player 1 on the bottom: before it, player 1 had none there.
      {"the last ball the first on the bottom",
       Mit({0, 17, 21, 33, 34, 42, 50, 51, 61, 63}, {16, 20, 32, 40, 41, 48, 49, 60, 62}),
       {},
       Fehler(TBrettfehler::VierOhneLetzten, 0, "", 0, 0, 0, Spieler1)},
      {"the ball on both rows covered",
       Mit(ReiheY0 + Baelle{4, 8, 12, 1}, RotSieben),
       {},
       Fehler(TBrettfehler::VierOhneLetzten, 0, "", 0, 0, 0, Spieler1)},
  };
  for (const Fehlerfall& f : Faelle) {
    const TGelesenesBrett G = LiesBrett(f.Text, f.Spieler);
    // Stops here if no error came back, since the lines below read through G.Fehler.
    ASSERT_TRUE(G.Fehler) << f.Name;
    EXPECT_EQ(G.Fehler->Art, f.Soll.Art) << f.Name;
    EXPECT_EQ(G.Fehler->Zeichen, f.Soll.Zeichen) << f.Name;
    EXPECT_EQ(G.Fehler->Text, f.Soll.Text) << f.Name;
    EXPECT_EQ(G.Fehler->Feld, f.Soll.Feld) << f.Name;
    EXPECT_EQ(G.Fehler->Blau, f.Soll.Blau) << f.Name;
    EXPECT_EQ(G.Fehler->Rot, f.Soll.Rot) << f.Name;
    EXPECT_EQ(G.Fehler->Sieger, f.Soll.Sieger) << f.Name;
  }
}

// Ends of games the line checks must let through.
TEST(Brettext, TakesTheEndsOfGames) {
  // The counts show who moved last: four to three is blue's move, four to four red's. In the third
  // case cell 0 is on both rows with nothing above it, so it can have been the last ball.
  const std::pair<const char*, std::string> Faelle[] = {
      {"blue's row", Mit(ReiheY0, Baelle{12, 28, 44})},
      {"red's row", Mit(ReiheY0Ohne48 + Baelle{20}, ReiheY3)},
      // The corner (0, 0, 0) completes both at once.
      {"two rows through the last ball", Mit(ReiheY0 + Baelle{4, 8, 12}, RotSechs)},
      {"a full board without a line", std::string(VollesRemis)},
  };
  for (const auto& [Name, Text] : Faelle) {
    const TGelesenesBrett G = LiesBrett(Text);
    // gtest evaluates the streamed text only when the check fails, so G.Fehler is read only if it
    // holds an error.
    EXPECT_FALSE(G.Fehler) << Name << ": " << int(G.Fehler->Art);
  }
}
