// A position typed as 64 cell codes and an optional player to move.
#pragma once

#include <optional>
#include <string>

#include "game/spiel.h"
#include "tools/eingabefehler.h"

// Checks the codes, the gravity rule and who is to move; throws TEingabefehler.
TBrett LiesStellung(const std::string& Brett, const std::optional<std::string>& Spieler);
