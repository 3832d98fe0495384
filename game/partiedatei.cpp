// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/partiedatei.h"

#include <vector>

namespace {

constexpr std::string_view BytereihenfolgeMarke = "\xEF\xBB\xBF";

// The carriage return counts as blank, so lines ending in CR LF read like the others. The line
// feed is missing because lines are already split at it.
bool Leerraum(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The words are views into the line's text and live only as long as that text does.
std::vector<std::string_view> Woerter(std::string_view Zeile) {
  std::vector<std::string_view> Ergebnis;
  std::size_t i = 0;
  while (i < Zeile.size()) {
    while (i < Zeile.size() && Leerraum(Zeile[i])) ++i;
    const std::size_t Anfang = i;
    while (i < Zeile.size() && !Leerraum(Zeile[i])) ++i;
    if (i > Anfang) Ergebnis.push_back(Zeile.substr(Anfang, i - Anfang));
  }
  return Ergebnis;
}

// Exactly one digit below Seite; "03" and "+1" are refused.
std::optional<int> Koordinate(std::string_view Wort) {
  if (Wort.size() != 1 || Wort[0] < '0' || Wort[0] - '0' >= Seite) return {};
  return Wort[0] - '0';
}

}  // namespace

// Works through the text line by line and plays each move into the record only after Pruefe
// allowed it. The first fault ends the reading, and the moves before it are returned along with
// it.
TGelesenePartie LiesPartie(std::string_view Text) {
  // Some editors begin a text with the byte-order mark of UTF-8; it is no part of the game.
  if (Text.starts_with(BytereihenfolgeMarke)) Text.remove_prefix(BytereihenfolgeMarke.size());
  TGelesenePartie Ergebnis;
  std::size_t Nummer = 0;
  while (!Text.empty() || Nummer == 0) {
    const std::size_t Ende = Text.find('\n');
    std::string_view Zeile = Text.substr(0, Ende);
    // Without the test for npos, Ende + 1 would wrap to 0 and the last line would be read forever.
    Text = Ende == std::string_view::npos ? std::string_view{} : Text.substr(Ende + 1);
    ++Nummer;
    const auto Fehler = [&](TPartiefehler Art) {
      Ergebnis.Fehler = TPartieLesefehler{Nummer, Art};
      return Ergebnis;
    };

    if (Nummer == 1) {
      while (!Zeile.empty() && Leerraum(Zeile.back())) Zeile.remove_suffix(1);
      // Compared before comments are cut off, so the header takes neither a comment nor leading
      // blanks; only blanks after it are dropped.
      if (Zeile != PartieKopfzeile) return Fehler(TPartiefehler::UnbekannteKopfzeile);
      continue;
    }
    const auto W = Woerter(Zeile.substr(0, Zeile.find('#')));
    if (W.empty()) continue;
    const auto X = W.size() == 2 ? Koordinate(W[0]) : std::nullopt;
    const auto Y = W.size() == 2 ? Koordinate(W[1]) : std::nullopt;
    if (!X || !Y) return Fehler(TPartiefehler::SchlechteZeile);
    switch (Ergebnis.Verlauf.Pruefe({*X, *Y})) {
      case TZugfehler::Keiner:
        Ergebnis.Verlauf.Ziehe({*X, *Y});
        break;
      case TZugfehler::SaeuleVoll:
        return Fehler(TPartiefehler::SaeuleVoll);
      case TZugfehler::SpielVorbei:
        return Fehler(TPartiefehler::NachSpielende);
      case TZugfehler::KeineSaeule:
        return Fehler(TPartiefehler::SchlechteZeile);
    }
  }
  return Ergebnis;
}

// Each coordinate becomes a single character, the form Koordinate accepts.
std::string SchreibePartie(const TVerlauf& Verlauf) {
  std::string Text(PartieKopfzeile);
  Text += '\n';
  for (const TZug& Zug : Verlauf.Zuege()) {
    Text += static_cast<char>('0' + Zug.X);
    Text += ' ';
    Text += static_cast<char>('0' + Zug.Y);
    Text += '\n';
  }
  return Text;
}
