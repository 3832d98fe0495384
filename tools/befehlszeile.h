// The command line of turmelo-analyse, read into what is to be done.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/eingabefehler.h"

enum class TAufgabe { Suche, Zensus, Selbstspiel, Hilfe };

struct TAuftrag {
  TAufgabe Aufgabe = TAufgabe::Suche;
  std::int32_t Tiefe = 2;
  std::int32_t Tiefe2 = 2;  // player 2's depth in a self-played game
  std::optional<std::uint64_t> Saat;
  bool Json = false;
  std::string Brett;
  std::optional<std::string> Spieler;
};

inline constexpr std::int32_t KleinsteTiefe = 1;
inline constexpr std::int32_t GroessteTiefe = 7;

// Throws TEingabefehler.
TAuftrag LiesBefehlszeile(const std::vector<std::string>& Argumente);

extern const char* const Gebrauch;
