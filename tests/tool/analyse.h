// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of turmelo-analyse share: the program run with arguments, its output cut
// into lines and entries, and the boards they give it.
#pragma once

#include <string>
#include <vector>

#include "tests/support/programmlauf.h"

using Woerter = std::vector<std::string>;

TLauf Analyse(const Woerter& Argumente);
Woerter Zeilen(const std::string& Text);
// The words after the key of the first line that starts with it.
Woerter Eintrag(const std::string& Text, const std::string& Schluessel);

extern const std::string LeeresBrett;
// The cells given, then empty ones up to a whole board.
std::string Aufgefuellt(std::string Anfang);
// Player 1 on (k, 0, 0) for k < 3, player 2 on (0, 3, 0), (1, 3, 0), (3, 3, 0).
extern const std::string DreiInEinerReihe;
// The same with player 1's row completed.
extern const std::string VierInEinerReihe;
// Player 2 completes the row (k, 3, 0); player 1 has a fourth ball on (1, 1, 0) instead.
extern const std::string RoteViererreihe;
// Player 1 on the row (k, 0, 0) and player 2 on the row (k, 3, 0): both have a line of four.
extern const std::string ZweiViererreihen;
// A full board without a line of four.
extern const std::string VollesRemis;
// Nine balls of player 1 and none of player 2, stacked as gravity wants.
extern const std::string NeunBlaue;
