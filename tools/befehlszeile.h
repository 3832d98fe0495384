// The command line of turmelo-analyse, read into what is to be done.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/eingabefehler.h"

enum class TAufgabe { Suche, Zensus, Selbstspiel, Spielanalyse, Hilfe, Version };

// Exit statuses.
inline constexpr int Erfolg = 0;
inline constexpr int SchonVorbei = 1;  // a search of a position that is over
inline constexpr int FehlerInDerEingabe = 2;
inline constexpr int AndererFehler = 3;

inline constexpr std::int32_t KleinsteTiefe = 1;
inline constexpr std::int32_t GroessteTiefe = 7;
inline constexpr std::int32_t VorgabeTiefe = 2;
inline constexpr int GroessteThreadzahl = 64;

struct TAuftrag {
  TAufgabe Aufgabe = TAufgabe::Suche;
  std::int32_t Tiefe = VorgabeTiefe;
  std::int32_t Tiefe2 = VorgabeTiefe;  // player 2's depth in a self-played game
  std::optional<std::uint64_t> Saat;
  std::optional<int> Threads;  // by default one per processor core
  bool Json = false;
  std::string Brett;
  std::optional<std::string> Spieler;
  std::optional<std::string> Spieldatei;  // a saved game to look at move by move
};

// Throws TEingabefehler.
TAuftrag LiesBefehlszeile(const std::vector<std::string>& Argumente);

// The texts of --help and --version.
std::string Gebrauch();
std::string Version();
