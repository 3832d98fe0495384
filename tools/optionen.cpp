// SPDX-License-Identifier: GPL-3.0-or-later
// The table of options of turmelo-analyse: names, values, help texts and what each does.
#include <algorithm>
#include <array>
#include <charconv>

#include "game/loeser_tabelle.h"
#include "tools/befehlszeile.h"
#include "tools/sichtbar.h"

namespace {

std::string Zahl(long n) {
  return std::to_string(n);
}

template <typename T>
std::optional<T> ZahlAus(std::string_view Text) {
  T Wert{};
  const auto [Ende, Fehler] = std::from_chars(Text.data(), Text.data() + Text.size(), Wert);
  if (Text.empty() || Fehler != std::errc{} || Ende != Text.data() + Text.size()) return {};
  return Wert;
}

std::int32_t ZahlVonBis(std::string_view Option, const std::string& Text, std::int32_t Von,
                        std::int32_t Bis) {
  const auto t = ZahlAus<std::int32_t>(Text);
  if (!t || *t < Von || *t > Bis)
    throw TEingabefehler{std::string(Option) + " must be a whole number from " + Zahl(Von) +
                         " to " + Zahl(Bis) + ", not " + Zitiert(Text)};
  return *t;
}

std::int32_t Tiefe(std::string_view Option, const std::string& Text) {
  return ZahlVonBis(Option, Text, KleinsteTiefe, GroessteTiefe);
}

// The game's strengths by name and depth, for the help of --depth.
std::string Staerkentext() {
  std::string Text;
  for (const TStaerke& S : Staerken)
    if (!S.Meister)
      Text += (Text.empty() ? "" : ", ") + std::string(S.Caption) + " " + Zahl(S.Tiefe);
  return Text;
}

constexpr TAufgaben Loesen = Bit(TAufgabe::Loesung) | Bit(TAufgabe::Spielloesung);
constexpr TAufgaben Suchen =
    Bit(TAufgabe::Suche) | Bit(TAufgabe::Selbstspiel) | Bit(TAufgabe::Wettkampf);
constexpr TAufgaben MitTiefe =
    Bit(TAufgabe::Suche) | Bit(TAufgabe::Selbstspiel) | Bit(TAufgabe::Spielanalyse);
constexpr TAufgaben Alle = MitTiefe | Bit(TAufgabe::Zensus) | Loesen;
constexpr TAufgaben Keine = 0;

void Nichts(TAuftrag&, std::string_view, const std::string&) {}

}  // namespace

std::int32_t Wettkaempfer(const std::string& Text) {
  if (Text == Meistername) return 0;
  const auto t = ZahlAus<std::int32_t>(Text);
  if (!t || *t < KleinsteTiefe || *t > TiefsteStaerke)
    throw TEingabefehler{"a player of --match is " + Zahl(KleinsteTiefe) + " to " +
                         Zahl(TiefsteStaerke) + " or " + std::string(Meistername) + ", not " +
                         Zitiert(Text)};
  return *t;
}

// A new option is a new row; the help lists them in this order.
std::span<const TOption> Optionen() {
  static const auto t = std::to_array<TOption>({
      {"--depth",
       '\0',
       "N",
       MitTiefe,
       {},
       "plies to search, " + Zahl(KleinsteTiefe) + " to " + Zahl(GroessteTiefe) + " (default " +
           Zahl(VorgabeTiefe) + ");\nthe game's strengths: " + Staerkentext() +
           ";\nits hint: " + Zahl(Tipptiefe) + "; with --selfplay, the depth of player 1",
       [](TAuftrag& A, std::string_view o, const std::string& w) { A.Tiefe = Tiefe(o, w); }},
      {"--depth2",
       '\0',
       "M",
       Bit(TAufgabe::Selbstspiel),
       {},
       "with --selfplay, the depth of player 2, " + Zahl(KleinsteTiefe) + " to " +
           Zahl(GroessteTiefe) + " (default " + Zahl(VorgabeTiefe) + ")",
       [](TAuftrag& A, std::string_view o, const std::string& w) { A.Tiefe2 = Tiefe(o, w); }},
      {"--seed",
       '\0',
       "S",
       Suchen,
       {},
       "seed of the random generator that breaks ties between equal\nmoves, 0 to 2^64-1 "
       "(default: from the clock, and --selfplay\nprints it); the same seed repeats the same "
       "choices",
       [](TAuftrag& A, std::string_view o, const std::string& w) {
         A.Saat = ZahlAus<std::uint64_t>(w);
         if (!A.Saat)
           throw TEingabefehler{std::string(o) + " must be a whole number from 0 to 2^64-1, not " +
                                Zitiert(w)};
       }},
      {"--threads",
       '\0',
       "T",
       MitTiefe | Loesen | Bit(TAufgabe::Wettkampf),
       {},
       "threads that share the search, 1 to " + Zahl(GroessteThreadzahl) +
           " (default: one per\nprocessor core); the results do not depend on it",
       [](TAuftrag& A, std::string_view o, const std::string& w) {
         A.Threads = ZahlVonBis(o, w, 1, GroessteThreadzahl);
       }},
      {"--census", '\0', "", Bit(TAufgabe::Zensus), TAufgabe::Zensus,
       "count the lines by their sums instead of searching", Nichts},
      {"--selfplay", '\0', "", Bit(TAufgabe::Selbstspiel), TAufgabe::Selbstspiel,
       "play a whole game instead of searching one position", Nichts},
      {"--game", '\0', "FILE", Bit(TAufgabe::Spielanalyse), TAufgabe::Spielanalyse,
       "value every move of the saved game in FILE at --depth;\n" + std::string(Standardeingabe) +
           " reads it from standard input",
       [](TAuftrag& A, std::string_view, const std::string& w) { A.Spieldatei = w; }},
      {"--solve", '\0', "", Loesen, TAufgabe::Loesung,
       "prove the position's value and each move's with the exact solver;\nwith --game, each "
       "move of the saved game, marking one that threw\naway a proven win or draw",
       Nichts},
      {"--match", '\0', "A B", Bit(TAufgabe::Wettkampf), TAufgabe::Wettkampf,
       "play --games games of A against B, each " + Zahl(KleinsteTiefe) + " to " +
           Zahl(TiefsteStaerke) + " (the designed\nsearch at that depth) or " +
           std::string(Meistername) + " (the strongest player)",
       [](TAuftrag& A, std::string_view, const std::string& w) { A.SpielerA = Wettkaempfer(w); }},
      {"--games",
       '\0',
       "N",
       Bit(TAufgabe::Wettkampf),
       {},
       "games of --match, 1 to " + Zahl(GroesstePartienzahl) + " (default " + Zahl(VorgabePartien) +
           "); A plays player 1\nin the odd ones",
       [](TAuftrag& A, std::string_view o, const std::string& w) {
         A.Partien = ZahlVonBis(o, w, 1, GroesstePartienzahl);
       }},
      {"--time",
       '\0',
       "S",
       Loesen | Bit(TAufgabe::Wettkampf),
       {},
       "seconds for the solver on each position, or for each move of the\n" +
           std::string(Meistername) + ", above 0 up to " + Zahl(static_cast<long>(GroessteZeit)) +
           " (default " + Zahl(static_cast<long>(VorgabeZeit)) + ")",
       [](TAuftrag& A, std::string_view o, const std::string& w) {
         const auto t = ZahlAus<double>(w);
         if (!t || !(*t > 0) || *t > GroessteZeit)
           throw TEingabefehler{std::string(o) + " must be a number of seconds above 0 up to " +
                                Zahl(static_cast<long>(GroessteZeit)) + ", not " + Zitiert(w)};
         A.Zeit = *t;
       }},
      {"--hash",
       '\0',
       "MB",
       Loesen | Bit(TAufgabe::Wettkampf),
       {},
       "megabytes of the solver's table, 1 to " + Zahl(GroessterHash) + " (default " +
           Zahl(static_cast<long>(StandardTabellengroesse >> 20)) + ")",
       [](TAuftrag& A, std::string_view o, const std::string& w) {
         A.Hash = ZahlVonBis(o, w, 1, static_cast<std::int32_t>(GroessterHash));
       }},
      {"--json",
       '\0',
       "",
       Alle,
       {},
       "print one JSON object with the same facts instead of lines of text",
       [](TAuftrag& A, std::string_view, const std::string&) { A.Json = true; }},
      {"--help", 'h', "", Keine, TAufgabe::Hilfe, "print this text and exit", Nichts},
      {"--version", 'V', "", Keine, TAufgabe::Version, "print the version and exit", Nichts},
  });
  return t;
}
