// What turmelo-analyse says about itself: its usage, with every option, the board format,
// the output and the exit statuses, and its version.
#include <string>

#include "game/brett.h"
#include "game/partiedatei.h"
#include "tools/befehlszeile.h"
#include "tools/spieldatei.h"

namespace {
std::string Zahl(long n) {
  return std::to_string(n);
}
}  // namespace

std::string Gebrauch() {
  return "usage: turmelo-analyse [--depth N] [--seed S] [--threads T] [--json] BOARD [PLAYER]\n"
         "       turmelo-analyse --census [--json] BOARD [PLAYER]\n"
         "       turmelo-analyse --selfplay [--depth N] [--depth2 M] [--seed S] [--threads T] "
         "[--json]\n"
         "       turmelo-analyse --game FILE [--depth N] [--threads T]\n"
         "       turmelo-analyse --help | --version\n"
         "\n"
         "Searches a position of 3D-Turmelo, four in a row on a 4x4x4 board, as the game's\n"
         "computer player does; with --census, shows what the rules see in it; with\n"
         "--selfplay, plays a game between two computer players from the empty board; with\n"
         "--game, looks at a game saved by turmelo3d --extras move by move.\n"
         "\n"
         "Options:\n"
         "  --depth N    plies to search, " +
         Zahl(KleinsteTiefe) + " to " + Zahl(GroessteTiefe) + " (default " + Zahl(VorgabeTiefe) +
         "; the game's strengths are 2 to 5);\n"
         "               with --selfplay, the depth of player 1\n"
         "  --depth2 M   with --selfplay, the depth of player 2, " +
         Zahl(KleinsteTiefe) + " to " + Zahl(GroessteTiefe) + " (default " + Zahl(VorgabeTiefe) +
         ")\n"
         "  --seed S     seed of the random generator that breaks ties between equal moves,\n"
         "               0 to 2^64-1 (default: from the clock); the same seed repeats the\n"
         "               same choices\n"
         "  --threads T  threads that share the search, 1 to " +
         Zahl(GroessteThreadzahl) +
         " (default: one per processor\n"
         "               core); the results do not depend on it\n"
         "  --census     count the lines by their sums instead of searching\n"
         "  --selfplay   play a whole game instead of searching one position\n"
         "  --game FILE  value every move of the saved game in FILE at --depth\n"
         "  --json       print one JSON object with the same facts instead of lines of text\n"
         "  --help       print this text and exit\n"
         "  --version    print the version and exit\n"
         "\n"
         "BOARD: " +
         Zahl(Felder) +
         " characters 0 (empty), 1 (a ball of player 1, blue) or 5 (a ball of\n"
         "player 2, red); cell (x, y, z) at position x*16 + y*4 + z from 0, each coordinate\n"
         "0 to 3, z the height from the bottom. No ball may float above an empty cell, and\n"
         "player 1 has as many balls as player 2 or one more, as in every game.\n"
         "PLAYER: 1 or 2, the player to move; by default player 1 when both have as many\n"
         "balls, else player 2.\n"
         "\n"
         "Output of a search, one fact a line:\n"
         "  value V        the value of the position for the player to move\n"
         "  move X Y V     for each column (X, Y) with room, the value of dropping a ball there\n"
         "  best X Y       the column the computer player chooses\n"
         "  visited N      positions visited, the root included\n"
         "  leaves N       positions evaluated at full depth\n"
         "  rng S          the random generator's state after the search, in hexadecimal:\n"
         "                 16 digits of its counter, then 2 of the bits left in its word\n"
         "  time-ms T      the time of the search in milliseconds\n"
         "Output of --census: counts C0 ... C20, how many of the 76 lines have each sum of\n"
         "cell codes; score V, the evaluation for the player to move; over yes|no; and, if\n"
         "there is a line of four, line X Y Z X Y Z X Y Z X Y Z, its cells (the last in scan\n"
         "order).\n"
         "Output of --selfplay: one line X Y Z for each ball, the cell it came to rest in;\n"
         "then winner 1|2 or draw; and line X Y Z ... for the winning line.\n"
         "Output of --game: for each move N of the game, N X Y played V best B: its column,\n"
         "the value of the move played and of the best move for the player who made it;\n"
         "then mistake if it is worse than the best by more than " +
         Zahl(Fehlermarge) +
         ". A last line says\n"
         "winner 1|2, draw or unfinished. FILE is a saved game: the first line\n"
         "3D-Turmelo-Partie 1, then a column X Y a line, # comments; at most " +
         Zahl(static_cast<long>(GroesstePartiedatei)) +
         " bytes.\n"
         "With --json, the same facts in one object: value, moves [{x, y, value}], best\n"
         "{x, y}, visited, leaves, rng, time_ms; or counts, score, over, line [[x, y, z]]\n"
         "(null without one); or moves [[x, y, z]], winner (null for a draw), draw, line.\n"
         "\n"
         "Exit status:\n"
         "  " +
         Zahl(Erfolg) +
         "  success\n"
         "  " +
         Zahl(SchonVorbei) +
         "  the position to search is already over (a line of four or a full board)\n"
         "  " +
         Zahl(FehlerInDerEingabe) +
         "  a bad command line, BOARD or PLAYER, or a FILE that cannot be read or is not\n"
         "     a saved game; one line on standard error says what (for FILE: which line)\n"
         "  " +
         Zahl(AndererFehler) + "  any other failure, such as too little memory\n";
}

std::string Version() {
  return std::string("turmelo-analyse ") + TURMELO_VERSION + "\n";
}
