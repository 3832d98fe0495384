// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of turmelo-analyse, read into what is to be done, and the table of its
// options from which the reader and the help are made.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/staerken.h"
#include "tools/eingabefehler.h"

// Spiellösung is --game with --solve: the saved game's moves valued by the exact solver.
enum class TAufgabe {
  Suche,
  Zensus,
  Selbstspiel,
  Spielanalyse,
  Loesung,
  Spielloesung,
  Wettkampf,
  Hilfe,
  Version
};

// Exit statuses.
inline constexpr int Erfolg = 0;
inline constexpr int SchonVorbei = 1;  // a search of a position that is over
inline constexpr int FehlerInDerEingabe = 2;
inline constexpr int AndererFehler = 3;
inline constexpr int ZeitAbgelaufen = 4;  // the solver's time ran out before it proved the value

inline constexpr std::int32_t VorgabeTiefe = VorgabeStaerke.Tiefe;
inline constexpr int GroessteThreadzahl = 64;
// The solver's time for a position, or the Meister's for a move, in seconds.
inline constexpr double VorgabeZeit = 1;
inline constexpr double GroessteZeit = 86400;
inline constexpr std::int64_t GroessterHash = 65536;  // MB
inline constexpr int VorgabePartien = 2;
inline constexpr int GroesstePartienzahl = 100000;
// The name of the strongest player in --match; the others are named by their depth.
inline constexpr std::string_view Meistername = "meister";
// The deepest of the game's strengths, the last one --match takes by its depth.
inline constexpr std::int32_t TiefsteStaerke = TiefsteSuche;

// Names standard input where a file is asked for.
inline constexpr std::string_view Standardeingabe = "-";

struct TAuftrag {
  TAufgabe Aufgabe = TAufgabe::Suche;
  std::int32_t Tiefe = VorgabeTiefe;
  std::int32_t Tiefe2 = VorgabeTiefe;  // player 2's depth in a self-played game
  std::optional<std::uint64_t> Saat;
  std::optional<int> Threads;  // by default one per processor core
  bool Json = false;
  std::string Brett;
  std::optional<std::string> Spieler;
  std::optional<std::string> Spieldatei;    // a saved game to look at move by move
  double Zeit = VorgabeZeit;                // seconds
  std::optional<std::int64_t> Hash;         // MB of the solver's table
  std::int32_t SpielerA = 0, SpielerB = 0;  // of a match: a depth, or 0 for the Meister
  int Partien = VorgabePartien;
};

// The tasks an option belongs to, as bits.
using TAufgaben = unsigned;
constexpr TAufgaben Bit(TAufgabe a) {
  return 1U << static_cast<unsigned>(a);
}

// One option: its long name, a short one or '\0', the name of its value (empty for none),
// the tasks it applies to, the task it chooses (if any), its line in the help and what it
// does with its value.
struct TOption {
  std::string_view Name;
  char Kurz;
  std::string_view Wert;
  TAufgaben Gilt;
  std::optional<TAufgabe> Waehlt;
  std::string Hilfe;  // continued lines after '\n'
  void (*Wirkung)(TAuftrag& A, std::string_view Name, const std::string& Wert);
};

// In the order the help lists them.
std::span<const TOption> Optionen();

// A player of --match by name: a strength's depth, or 0 for the Meister. Throws
// TEingabefehler.
std::int32_t Wettkaempfer(const std::string& Text);

// Throws TEingabefehler.
TAuftrag LiesBefehlszeile(const std::vector<std::string>& Argumente);

// The texts of --help and --version.
std::string Gebrauch();
std::string Version();
