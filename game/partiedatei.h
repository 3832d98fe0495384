// SPDX-License-Identifier: GPL-3.0-or-later
// A game as plain text: the first line "3D-Turmelo-Partie 1", then one move a line as the
// column "X Y"; "#" starts a comment, blank lines are allowed. The reader takes any text
// and says in which line and why it is not such a game.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/verlauf.h"

inline constexpr std::string_view PartieKopfzeile = "3D-Turmelo-Partie 1";
// A saved game has at most one line a move and a few comments; a larger file is not one,
// and whoever reads files refuses it before reading it whole.
inline constexpr std::size_t GroesstePartiedatei = 64 * 1024;

enum class TPartiefehler {
  UnbekannteKopfzeile,  // the first line is not the header above
  SchlechteZeile,       // a line that is neither a column nor a comment
  SaeuleVoll,           // a move into a full column
  NachSpielende,        // a move after a line of four or a full board
};

struct TPartieLesefehler {
  std::size_t Zeile = 0;  // counted from 1
  TPartiefehler Art = TPartiefehler::SchlechteZeile;

  friend bool operator==(const TPartieLesefehler&, const TPartieLesefehler&) = default;
};

struct TGelesenePartie {
  TVerlauf Verlauf;                         // the moves up to the first fault
  std::optional<TPartieLesefehler> Fehler;  // empty when the whole text is a game
};

TGelesenePartie LiesPartie(std::string_view Text);
std::string SchreibePartie(const TVerlauf& Verlauf);
