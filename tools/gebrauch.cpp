// SPDX-License-Identifier: GPL-3.0-or-later
// What turmelo-analyse says about itself: its usage and options from the table of options,
// the board format, the output and the exit statuses, and its version.
#include <string>

#include "game/brett.h"
#include "game/partiedatei.h"
#include "game/wettkampf.h"
#include "tools/befehlszeile.h"
#include "tools/spieldatei.h"
#include "turmelo_version.h"

namespace {

std::string Zahl(long n) {
  return std::to_string(n);
}

constexpr TAufgabe Aufgaben[] = {TAufgabe::Suche,        TAufgabe::Zensus,  TAufgabe::Selbstspiel,
                                 TAufgabe::Spielanalyse, TAufgabe::Loesung, TAufgabe::Spielloesung,
                                 TAufgabe::Wettkampf};
constexpr std::size_t Einzug = 22;  // where the options' texts begin

std::string MitWert(const TOption& o) {
  std::string Text(o.Name);
  if (!o.Wert.empty()) Text.append(" ").append(o.Wert);
  return Text;
}

// One line of the usage a task: the option that chooses it, then the others it takes.
std::string Aufrufe() {
  std::string Text;
  for (TAufgabe a : Aufgaben) {
    std::string Zeile = Text.empty() ? "usage: turmelo-analyse" : "       turmelo-analyse";
    // --game with --solve is chosen by both.
    for (const TOption& o : Optionen())
      if (o.Waehlt == a || (a == TAufgabe::Spielloesung &&
                            (o.Waehlt == TAufgabe::Spielanalyse || o.Waehlt == TAufgabe::Loesung)))
        Zeile.append(" ").append(MitWert(o));
    for (const TOption& o : Optionen())
      if (!o.Waehlt && (o.Gilt & Bit(a))) Zeile.append(" [").append(MitWert(o)).append("]");
    if (a == TAufgabe::Suche || a == TAufgabe::Zensus || a == TAufgabe::Loesung)
      Zeile += " BOARD [PLAYER]";
    Text += Zeile + "\n";
  }
  return Text + "       turmelo-analyse --help | --version\n";
}

std::string Optionstexte() {
  std::string Text;
  for (const TOption& o : Optionen()) {
    std::string Zeile = std::string("  ") + (o.Kurz ? std::string("-") + o.Kurz + ", " : "    ");
    Zeile += MitWert(o);
    Zeile.resize(std::max(Zeile.size() + 1, Einzug), ' ');
    for (char c : o.Hilfe) Zeile += c == '\n' ? "\n" + std::string(Einzug, ' ') : std::string(1, c);
    Text += Zeile + "\n";
  }
  return Text;
}

}  // namespace

std::string Gebrauch() {
  return Aufrufe() +
         "\n"
         "Searches a position of 3D-Turmelo, four in a row on a 4x4x4 board, as the game's\n"
         "computer player does; with --census, shows what the rules see in it; with\n"
         "--selfplay, plays a game between two computer players from the empty board; with\n"
         "--game, looks at a game saved by turmelo3d --extras move by move; with --solve,\n"
         "proves who wins with the exact solver; with --match, plays games between two\n"
         "computer players and counts them.\n"
         "\n"
         "Options; one with a value also takes it after '=', as in --depth=3:\n" +
         Optionstexte() +
         "\n"
         "BOARD: " +
         Zahl(Felder) +
         " characters 0 (empty), 1 (a ball of player 1, blue) or 5 (a ball of\n"
         "player 2, red); cell (x, y, z) at position x*16 + y*4 + z from 0, each coordinate\n"
         "0 to 3, z the height from the bottom. It must be a position some game reaches: no\n"
         "ball floats above an empty cell; player 1 has as many balls as player 2 or one\n"
         "more, and one of them on the bottom; at most one player has lines of four, the\n"
         "one who moved last, and one top ball of theirs lies on all of them.\n"
         "PLAYER: 1 or 2, the player to move, which the ball counts tell: player 1 when\n"
         "both have as many balls, else player 2.\n"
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
         "Output of --selfplay: seed S, the seed used; one line X Y Z for each ball, the cell\n"
         "it came to rest in; then winner 1|2 or draw; and line X Y Z ... for the winning line.\n"
         "Output of --game: for each move N of the game, N X Y played V best B: its column,\n"
         "the value of the move played and of the best move for the player who made it;\n"
         "then mistake if it is worse than the best by more than " +
         Zahl(Fehlermarge) +
         ". A last line says\n"
         "winner 1|2, draw or unfinished. FILE is a saved game: the first line\n"
         "3D-Turmelo-Partie 1, then a column X Y a line, # comments; at most " +
         Zahl(static_cast<long>(GroesstePartiedatei)) +
         " bytes.\n"
         "Output of --solve, for the player to move and, for a move, for the player who\n"
         "makes it; a value is win N, draw N or loss N with the plies to the end of the\n"
         "game, or unknown where the time did not prove it:\n"
         "  value V        the value of the position\n"
         "  move X Y V     for each column (X, Y) with room, the value of dropping a ball there\n"
         "  best X Y       the fastest win, else a draw, else the slowest loss (best unknown\n"
         "                 while the value is not proven)\n"
         "  nodes N        positions the solver visited\n"
         "  seconds S      the time of the solve\n"
         "Output of --game with --solve: for each move N X Y played V best B, the value of\n"
         "the move played and of the position before it; then threw-away win or\n"
         "threw-away draw where the move is proven worse than a proven win or draw.\n"
         "Output of --match: seed S; for each game, game N P1 P2 winner 1|2|draw plies K\n"
         "moves XY ..., P1 and P2 the players of the colours (a depth or meister); last,\n"
         "result A W D L, the wins, draws and losses of A. A game begins with " +
         Zahl(Eroeffnungszuege) +
         " balls\ndropped into columns drawn from the seed, each opening played twice, A moving\n"
         "first in the odd games; the depths' ties are drawn from the seed too.\n"
         "With --json, the same facts in one object: value, moves [{x, y, value}], best\n"
         "{x, y}, visited, leaves, rng, time_ms; or counts, score, over, line [[x, y, z]]\n"
         "(null without one); or seed, moves [[x, y, z]], winner (null for a draw), draw,\n"
         "line; or depth, moves [{x, y, played, best, mistake}], end (won, draw or\n"
         "unfinished), winner (null unless won); or for --solve value, plies, best [x, y],\n"
         "moves [{x, y, value, plies}], nodes, seconds (plies and best null where unknown);\n"
         "or for --game with --solve moves [{x, y, played, best, threw_away}], end, winner,\n"
         "played and best as {value, plies}, threw_away \"win\", \"draw\" or null.\n"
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
         Zahl(AndererFehler) +
         "  any other failure, such as output that cannot be written (a full disk) or\n"
         "     too little memory; one line on standard error says what\n"
         "  " +
         Zahl(ZeitAbgelaufen) +
         "  --solve ran out of --time before it proved the value of the position\n"
         "     (with --game: of a position or a move played); what it proved is printed\n";
}

std::string Version() {
  return std::string("turmelo-analyse ") + TURMELO_VERSION + "\n";
}
