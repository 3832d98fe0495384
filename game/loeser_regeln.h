// SPDX-License-Identifier: GPL-3.0-or-later
// What the game's rules settle at a node of the exact search before its table entry is read,
// each exactly: the search and the shared nodes above it (loeser_knoten.cpp) open a node alike.
#pragma once

#include <algorithm>

#include "game/bitbrett.h"
#include "game/loeser_paritaet.h"
#include "game/loeser_schluessel.h"
#include "game/loeser_suche.h"

// Either the node's score or bound (Entschieden), or the moves left to search and the bounds
// on its score.
struct TRegeln {
  bool Entschieden = false;
  int Wert = 0;
  TBits Zuege = 0;
  int Oben = 0;
  int Unten = 0;
};

// MeineDrohungen, SeineDrohungen: the empty cells that complete a line of the mover's and of
// the opponent's. Nachzug: the follow-up rule's bound (Nachzuggrenze) if known, else
// NachzugUnbekannt. Offen: the position's open cells if its key has found them, else nullptr.
inline TRegeln Regeln(const TBitbrett& P, int alpha, int beta, TBits MeineDrohungen,
                      TBits SeineDrohungen, int Nachzug, const TOffen* Offen) {
  TRegeln R;
  const int b = P.Baelle;
  const TBits Sp = Spielbar(P.Alle);
  const auto Fertig = [&R](int Wert) {
    R.Entschieden = true;
    R.Wert = Wert;
    return R;
  };
  if ((MeineDrohungen & Sp) != 0) return Fertig(SiegMit(b + 1));
  if (Sp == 0) return Fertig(0);
  const TBits Zwang = SeineDrohungen & Sp;
  const int Verlust = -SiegMit(b + 2);
  // Two threats cannot both be blocked; a ball under a threat lets the opponent complete it.
  if ((Zwang & (Zwang - 1)) != 0) return Fertig(Verlust);
  const TBits Unter = Darunter(SeineDrohungen);
  TBits Zuege = Zwang != 0 ? Zwang : Sp & ~Unter;
  if (Zuege == 0 || (Zuege & Unter) != 0) return Fertig(Verlust);
  // A column whose empty cells all lie on lines that hold balls of both players only counts
  // its cells: a ball there changes nothing else. Balls in two such columns lead to positions
  // of the same value, so one such column is tried only.
  const TOffeneLinien Linien =
      Offen != nullptr ? LinienVon(*Offen) : OffeneLinien(~P.Fremd(), ~P.Eigen);
  if ((Zuege & (Zuege - 1)) != 0) {
    const TBits Tot = Zuege & ~SaeulenDer(~P.Alle & Linien.Zellen);
    Zuege ^= Tot & (Tot - 1);
  }
  R.Zuege = Zuege;

  // No win with the next ball, no loss with the one after: the mover wins with ball b + 3 at
  // the soonest and loses with ball b + 4 at the soonest, and not at all on lines that hold
  // balls of both players.
  R.Oben = b + 3 <= Felder && Linien.In1 ? SiegMit(b + 3) : 0;
  R.Oben = std::min(R.Oben, Nachzug != NachzugUnbekannt
                                ? Nachzug
                                : Nachzuggrenze(P, MeineDrohungen, SeineDrohungen));
  R.Unten = b + 4 <= Felder && Linien.In2 ? -SiegMit(b + 4) : 0;
  if (R.Oben <= alpha) return Fertig(R.Oben);
  if (R.Unten >= beta || R.Unten == R.Oben) return Fertig(R.Unten);
  return R;
}
