// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/brettext.h"

#include <array>
#include <bitset>
#include <vector>

#include "game/linien.h"
#include "game/regeln.h"

namespace {

// Continuation bytes run from 0x80 to 0xBF. The cast matters in both byte tests, because a plain
// char may be signed and 0xC3 would then compare as a negative number.
bool Folgebyte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The text cut into characters: a byte from 0xC0 up takes the continuation bytes after it.
std::vector<std::string_view> Zeichenfolge(std::string_view Text) {
  // The pieces are views into Text, so they are valid only as long as its bytes are. No byte is
  // dropped: a stray continuation byte counts as a character of its own, and one from 0xC0 up
  // takes at most three more, stopping early at the end of the text. The bytes C3 A4 become one
  // piece of size 2.
  std::vector<std::string_view> z;
  for (std::size_t i = 0; i < Text.size();) {
    std::size_t n = 1;
    if (static_cast<unsigned char>(Text[i]) >= 0xC0)
      while (i + n < Text.size() && n < 4 && Folgebyte(Text[i + n])) ++n;
    z.push_back(Text.substr(i, n));
    i += n;
  }
  return z;
}

constexpr char Ziffer(std::uint8_t Code) {
  return static_cast<char>('0' + Code);
}

// The size is tested first, so z[0] is read only from a one-byte piece. The marks 2 and 4 of a
// finished game are refused like any other character.
bool IstKugelcode(std::string_view z) {
  return z.size() == 1 && (z[0] == Ziffer(Leer) || z[0] == Ziffer(Kugelwert[Spieler1]) ||
                           z[0] == Ziffer(Kugelwert[Spieler2]));
}

bool ErsterBallUnten(const TBrett& B) {
  for (int Saeule = 0; Saeule < Saeulen; ++Saeule)
    if (B.Feld[FeldIn(Saeule, 0)] == Kugelwert[Spieler1]) return true;
  return false;
}

// The lines of four of both players, as a set of line numbers each.
using TLinienmenge = std::bitset<AnzahlLinien>;
// Indexed by player number, with entry 0 left empty. The sums are unambiguous for the codes 0, 1
// and 5: 4 arises only from four 1s and 20 only from four 5s, while a mixed line such as 5+1+1+1
// gives 8.
std::array<TLinienmenge, 3> Viererlinien(const TBrett& B) {
  std::array<TLinienmenge, 3> Vier{};
  for (int l = 0; l < AnzahlLinien; ++l) {
    int s = 0;
    for (int k = 0; k < Linienlaenge; ++k) s += B.Feld[Linientabelle[l].Feld(k)];
    for (std::uint8_t p : {Spieler1, Spieler2})
      if (s == VierSumme(p)) Vier[p].set(static_cast<std::size_t>(l));
  }
  return Vier;
}

// Whether a top ball of player p lies on every line in Linien and leaves, taken away, a
// ball of player 1 on the bottom.
bool LetzterBallMoeglich(const TBrett& B, std::uint8_t p, const TLinienmenge& Linien) {
  for (int Saeule = 0; Saeule < Saeulen; ++Saeule) {
    const int Hoehe = Fuellung(B, Saeule);
    if (Hoehe == 0) continue;
    const int f = FeldIn(Saeule, Hoehe - 1);
    if (B.Feld[f] != Kugelwert[p]) continue;
    TLinienmenge Durch;
    for (int l : LinienDurchFeld[f]) Durch.set(static_cast<std::size_t>(l));
    // The ball is taken from a copy, so B stays as it is for the next column. The bottom test
    // matters when the candidate is itself player 1's only bottom ball: it cannot be both the
    // first ball and the last unless it is the only one.
    TBrett Vorher = B;
    Vorher.Feld[f] = Leer;
    if ((Linien & ~Durch).none() && ErsterBallUnten(Vorher)) return true;
  }
  return false;
}

// The lines of four against what a game ends with; B's player to move is that of the counts.
std::optional<TBrettlesefehler> Viererfehler(const TBrett& B) {
  const auto Vier = Viererlinien(B);
  const std::uint8_t Letzter = Gegner(B.AmZug);
  TBrettlesefehler F;
  if (Vier[Spieler1].any() && Vier[Spieler2].any()) {
    F.Art = TBrettfehler::BeideVier;
  } else if (Vier[B.AmZug].any()) {
    F.Art = TBrettfehler::VierDesAnderen;
    F.Sieger = B.AmZug;
  } else if (Vier[Letzter].any() && !LetzterBallMoeglich(B, Letzter, Vier[Letzter])) {
    F.Art = TBrettfehler::VierOhneLetzten;
    F.Sieger = Letzter;
  } else {
    return {};
  }
  return F;
}

}  // namespace

// Stops at the first error, and the order counts: each check relies on the earlier ones. After an
// error Brett may be only partly filled, with AmZug still 0.
TGelesenesBrett LiesBrett(std::string_view Text, std::optional<std::string_view> Spieler) {
  TGelesenesBrett G;
  // Returns a reference into G.Fehler, so that the caller can add the details belonging to that
  // kind of error.
  const auto Fehler = [&](TBrettfehler Art) -> TBrettlesefehler& {
    G.Fehler.emplace().Art = Art;
    return *G.Fehler;
  };
  const std::vector<std::string_view> Zeichen = Zeichenfolge(Text);
  // The length has to be right before the loop below indexes Zeichen by cell number.
  if (Zeichen.size() != Felder) {
    Fehler(TBrettfehler::Laenge).Zeichen = static_cast<int>(Zeichen.size());
    return G;
  }
  int Blau = 0;
  int Rot = 0;
  for (int f = 0; f < Felder; ++f) {
    const std::string_view z = Zeichen[f];
    if (!IstKugelcode(z)) {
      TBrettlesefehler& F = Fehler(TBrettfehler::Zeichen);
      F.Text = z;
      F.Feld = f;
      return G;
    }
    const auto Code = static_cast<std::uint8_t>(z[0] - '0');
    G.Brett.Feld[f] = Code;
    Blau += Code == Kugelwert[Spieler1];
    Rot += Code == Kugelwert[Spieler2];
  }
  // The cell below f is f - 1 only within a column, hence the height test: cell 4 is the bottom of
  // column 1, and cell 3 the top of column 0.
  for (int f = 0; f < Felder; ++f)
    if (HoeheVon(f) > 0 && G.Brett.Feld[f] != Leer && G.Brett.Feld[f - 1] == Leer) {
      Fehler(TBrettfehler::Schwebt).Feld = f;
      return G;
    }
  if (Spieler && *Spieler != "1" && *Spieler != "2") {
    Fehler(TBrettfehler::Spieler).Text = *Spieler;
    return G;
  }
  if (Blau != Rot && Blau != Rot + 1) {
    TBrettlesefehler& F = Fehler(TBrettfehler::Anzahl);
    F.Blau = Blau;
    F.Rot = Rot;
    return G;
  }
  // Set before Viererfehler, which derives the last mover from it. With 5 blue and 4 red balls
  // player 2 is to move.
  G.Brett.AmZug = Blau == Rot ? Spieler1 : Spieler2;
  if (Spieler && (*Spieler == "1" ? Spieler1 : Spieler2) != G.Brett.AmZug) {
    TBrettlesefehler& F = Fehler(TBrettfehler::AmZug);
    F.Blau = Blau;
    F.Rot = Rot;
    return G;
  }
  // An empty board is exempt. With no blue ball there is no red one either, by the count check
  // above.
  if (Blau > 0 && !ErsterBallUnten(G.Brett)) {
    Fehler(TBrettfehler::Anfang);
    return G;
  }
  G.Fehler = Viererfehler(G.Brett);
  return G;
}

// The player to move is not written; LiesBrett finds it again from the ball counts. Marks would
// come out as '2' or '4', which LiesBrett refuses.
std::string Brettext(const TBrett& B) {
  std::string Text;
  for (std::uint8_t Code : B.Feld) Text += Ziffer(Code);
  return Text;
}
