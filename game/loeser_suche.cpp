// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/loeser_suche.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <utility>

#include "game/loeser_paritaet.h"
#include "game/loeser_regeln.h"
// loeser_suche_v3.cpp includes this file to build Suche once more for x86-64-v3: a header
// included here must come there too, before it switches the instruction set.

namespace {

// Positions with fewer empty cells are searched again rather than looked up: the table
// would cost more than it saves there.
constexpr int TabelleAbLeer = 4;
// Positions with at least this many empty cells look up all their children before searching
// any, for one that already decides or one that need not be searched; further down the
// look-ups cost more than they save.
constexpr int VorschauAbLeer = 8;
constexpr int PruefIntervall = 1023;  // nodes between looks at the clock and the flags
// At the nodes fewer than BlickTiefe plies below the position asked about, every child is
// first searched with at most Blickknoten nodes (a short look): a move found to cut within
// them is taken at once. The move ranked first may need millions of nodes to fail where
// another cuts after a few dozen; a look that ends unfinished leaves what it proved below in
// the table for the full search.
constexpr int BlickTiefe = 4;
constexpr std::uint64_t Blickknoten = 256;

// How this build finds the children's keys: the x86-64-v3 build in fewer instructions, to
// the same keys.
#ifdef TURMELO_LOESERSUCHE_V3
constexpr TSchluesselVon SchluesselDerSuche = SchluesselV3;
#else
constexpr TSchluesselVon SchluesselDerSuche = Schluessel;
#endif

// A move that cut at a sibling (the same ball of the game) ranks as two more threats of the
// kind on the other's parity: above the lines it keeps open, below a threat of one's own.
constexpr int KillerRang = 33;
// Each reply the move leaves the opponent (see Antworten) weighs as much as four lines it
// keeps open.
constexpr int AntwortRang = 26;
// A move's history weighs up to 64 lines it keeps open, a quarter of a threat: among moves
// alike in their threats, what cut elsewhere in the tree tells more than the lines and
// replies, which differ little between quiet moves.
constexpr int HistorienRang = 30;

struct TKandidat {
  TBits Feld;
  std::int64_t Rang;
  TKanon Kind;  // the key of the position after the move, when the child uses the table
  // For a child whose entry proves that it fails low: the bound it gives, without a search.
  int Schranke;
  TBits Seine;  // the empty cells that complete a line of the child's opponent
  int Nachzug;  // the child's Nachzuggrenze, or NachzugUnbekannt
};

// Along the lines through the cell m of the mover's next ball: the threats it makes (Neu),
// the lines it keeps open, and the opponent's lines it closes, the fuller the better.
struct TLinienbild {
  TBits Neu = 0;
  int Offen = 0;
  int Sperrt = 0;
};
TLinienbild Linienbild(TBits m, TBits Eigen, TBits Gegner) {
  TLinienbild B;
  const TLinienmasken& L = MaskenDurchFeld[std::countr_zero(m)];
  for (int k = 0; k < L.Anzahl; ++k) {
    const TBits Linie = L.Maske[k];
    if ((Linie & Gegner) == 0) {
      ++B.Offen;
      const TBits Rest = Linie & ~Eigen & ~m;
      if ((Rest & (Rest - 1)) == 0) B.Neu |= Rest;
    } else if ((Linie & Eigen) == 0) {
      const int g = Bitzahl(Linie & Gegner);
      B.Sperrt += g * g;
    }
  }
  return B;
}

// The rank of the mover's ball on the cell m, which no table entry names: the threats it makes,
// those on the mover's own kind of cell thrice, then its history (Historie), the lines it keeps
// open and the opponent's it closes, and whether it cut at a sibling (Killer), less the replies
// it leaves the opponent. B: the lines through m (Linienbild).
std::int64_t Zugrang(const TBitbrett& P, TBits m, TBits MeineDrohungen, TLinienbild B,
                     std::uint32_t Historie, bool Killer) {
  const TBits Neu = B.Neu & ~MeineDrohungen;
  const TBits Eigene = (P.Baelle & 1) == 0 ? GeradeHoehe : ~GeradeHoehe;
  std::int64_t Rang =
      (std::int64_t{3 * Bitzahl(Neu & Eigene) + Bitzahl(Neu & ~Eigene)} << 32) +
      (std::int64_t{B.Offen + B.Sperrt} << 24) +
      (std::int64_t{std::min<std::uint32_t>(Historie, 0xFFFFFF)} << (HistorienRang - 24));
  // A ball right under one's own threat lets the opponent block it.
  if (((m << 1) & MeineDrohungen) != 0) Rang -= std::int64_t{1} << 33;
  if (Killer) Rang += std::int64_t{1} << KillerRang;
  Rang -= std::int64_t{Bitzahl(Antworten(P.Alle, m, (MeineDrohungen | Neu) & ~m))} << AntwortRang;
  return Rang;
}

}  // namespace

#ifndef TURMELO_LOESERSUCHE_V3  // once, in the plain build
int TLoesersuche::Wert(const TBitbrett& P, int alpha, int beta, const TStopp& Stopp) {
  return Beginne(P, alpha, beta, Stopp, UINT64_MAX);
}

std::optional<int> TLoesersuche::Blick(const TBitbrett& P, int alpha, int beta,
                                       const TStopp& Stopp) {
  const int r = Beginne(P, alpha, beta, Stopp, Knoten_ + Blickknoten);
  const bool Fertig = !Halt_;
  Blickende_ = UINT64_MAX;
  Halt_ = false;
  if (!Fertig) return std::nullopt;
  return r;
}

int TLoesersuche::Beginne(const TBitbrett& P, int alpha, int beta, const TStopp& Stopp,
                          std::uint64_t Ende) {
  Stopp_ = Stopp;
  Halt_ = false;
  Blickende_ = Ende;
  Wurzelball_ = P.Baelle;
  Pruefe();
  if (Halt_) return 0;
  const TBits Leer = ~P.Alle;
  const TVorwissen W{.Meine = Vollender(P.Eigen) & Leer,
                     .Seine = Vollender(P.Fremd()) & Leer,
                     .Nachzug = NachzugUnbekannt};
  return V3_ ? SucheV3(P, alpha, beta, nullptr, W) : Suche(P, alpha, beta, nullptr, W);
}

void TLoesersuche::Pruefe() {
  if (Knoten_ >= Blickende_ || Stopp_.Erreicht(Knoten_)) Halt_ = true;
  Naechste_ = std::min((Knoten_ | PruefIntervall) + 1, Blickende_);
}

std::int64_t TLoesersuche::Rang(const TBitbrett& P, TBits m, TBits MeineDrohungen) const {
  const int b = P.Baelle;
  return Zugrang(P, m, MeineDrohungen, Linienbild(m, P.Eigen, P.Fremd()),
                 Historie_[b & 1][std::countr_zero(m)], m == Killer_[b][0] || m == Killer_[b][1]);
}
#endif

int TLoesersuche::Suche(const TBitbrett& P, int alpha, int beta, const TKanon* Vorab,
                        const TVorwissen& W) {
  if (++Knoten_ >= Naechste_) Pruefe();
  if (Halt_) return 0;
  const int b = P.Baelle;
  const TBits MeineDrohungen = W.Meine;
  const TBits SeineDrohungen = W.Seine;
  const TRegeln R = Regeln(P, alpha, beta, MeineDrohungen, SeineDrohungen, W.Nachzug,
                           Vorab != nullptr ? &Vorab->Offen : nullptr);
  if (R.Entschieden) return R.Wert;
  const TBits Gegner = P.Fremd();
  TBits Zuege = R.Zuege;
  const int Oben = R.Oben, Unten = R.Unten;
  alpha = std::max(alpha, Unten);
  beta = std::min(beta, Oben);

  const int Leerzahl = Felder - b;
  const std::uint64_t KnotenVorher = Knoten_;
  TKanon K;
  TEintrag Alt{.Unten = static_cast<std::int8_t>(Unten), .Oben = static_cast<std::int8_t>(Oben)};
  int Hinweis = KeineSaeule;
  const bool MitTabelle = Leerzahl >= TabelleAbLeer;
  if (MitTabelle) {
    K = Vorab != nullptr ? *Vorab : Kanon(P);
    TEintrag E;
    if (Tabelle_.Lies(K.Schluessel, E)) {
      if (E.Saeule != KeineSaeule) Hinweis = Saeulenurbild[K.Symmetrie][E.Saeule];
      if (!E.Schaetzung) {
        if (E.Unten >= beta) return E.Unten;
        if (E.Oben <= alpha) return E.Oben;
        alpha = std::max<int>(alpha, E.Unten);
        beta = std::min<int>(beta, E.Oben);
        if (alpha >= beta) return alpha;
        Alt.Unten = std::max(Alt.Unten, E.Unten);
        Alt.Oben = std::min(Alt.Oben, E.Oben);
      }
    }
  }

  if (MitTabelle && (Zuege & (Zuege - 1)) != 0)
    if (const unsigned e = Eigensymmetrien(P, K); e != 0) Zuege = OhneSpiegelbilder(Zuege, e);

  // A move found to cut before any child is searched: the entry keeps it, so that the next
  // visit ends at the parent's look-up of this entry, without the children's.
  const auto Schnitt = [&](int Wert, TBits Feld) {
    if (MitTabelle) {
      TEintrag E = Alt;
      E.Unten = static_cast<std::int8_t>(std::max<int>(E.Unten, Wert));
      E.Saeule = Saeulenbild[K.Symmetrie][SaeuleVon(std::countr_zero(Feld))];
      Tabelle_.Schreibe(K.Schluessel, E);
    }
    return Wert;
  };
  // Not cleared: every field of a candidate is set before it is read.
  union TListe {
    TKandidat Zug[Saeulen];
    TListe() {}
  } Speicher;
  TKandidat* const Liste = Speicher.Zug;
  int n = 0;
  // Where all children are looked up, their keys come first, and all their entries are
  // fetched into the cache at once, so that the look-ups wait for memory together instead of
  // one after another. Elsewhere a child's key is found, and its entry fetched, while the one
  // before is searched: after a cut, the keys of the others are not wanted.
  const bool KinderMitTabelle = Leerzahl - 1 >= TabelleAbLeer;
  if (Leerzahl >= VorschauAbLeer) {
    for (TBits z = Zuege; z != 0; z &= z - 1, ++n) {
      KanonNach<SchluesselDerSuche>(P, K, z & (~z + 1), Liste[n].Kind);
      Tabelle_.Vorhole(Liste[n].Kind.Schluessel);
    }
    n = 0;
  }
  for (TBits z = Zuege; z != 0; z &= z - 1, ++n) {
    const TBits m = z & (~z + 1);
    const int f = std::countr_zero(m);
    Liste[n].Feld = m;
    Liste[n].Schranke = Unendlich;
    Liste[n].Nachzug = NachzugUnbekannt;
    // The lines through the cell, and the follow-up rule's bound for the child, before its
    // entry is read: meanwhile the entry, fetched above, arrives.
    const TLinienbild B = Linienbild(m, P.Eigen, Gegner);
    Liste[n].Seine = (MeineDrohungen | B.Neu) & ~m;
    if (const TBitbrett Kind = P.Nach(m); (SeineDrohungen & Spielbar(Kind.Alle)) == 0)
      Liste[n].Nachzug = Nachzuggrenze(Kind, SeineDrohungen & ~m, Liste[n].Seine);
    if (Leerzahl >= VorschauAbLeer) {
      TEintrag E;
      if (Tabelle_.Lies(Liste[n].Kind.Schluessel, E) && !E.Schaetzung) {
        if (-E.Oben >= beta) return Schnitt(-E.Oben, m);
        // A child proven no better than alpha only bounds the value from above: it goes
        // last and is not searched.
        if (-E.Unten <= alpha) {
          Liste[n].Schranke = -E.Unten;
          Liste[n].Rang = std::numeric_limits<std::int64_t>::min();
          continue;
        }
      }
    }
    // A move after which the follow-up rule proves the opponent's loss decides at once.
    if (const int g = Liste[n].Nachzug; g <= -beta) return Schnitt(-g, m);
    Liste[n].Rang = SaeuleVon(f) == Hinweis ? std::int64_t{1} << 40
                                            : Zugrang(P, m, MeineDrohungen, B, Historie_[b & 1][f],
                                                      m == Killer_[b][0] || m == Killer_[b][1]);
  }
  // By rank, the highest first, equal ones in their order: each rank with its index below
  // it (every rank but the lowest lies well within 2^56), sorted.
  std::array<std::int64_t, Saeulen> Folge;
  for (int i = 0; i < n; ++i) {
    const std::int64_t r = std::max(Liste[i].Rang, -(std::int64_t{1} << 56));
    const std::int64_t k = r * Saeulen + (Saeulen - 1 - i);
    int j = i;
    for (; j > 0 && k > Folge[j - 1]; --j) Folge[j] = Folge[j - 1];
    Folge[j] = k;
  }
  const auto Zug = [&](int i) -> TKandidat& {
    return Liste[Saeulen - 1 - (Folge[i] & (Saeulen - 1))];
  };

  const int alphaStart = alpha;
  int Bester = -Unendlich;
  TBits BestesFeld = 0;
  // The child's score, searched in the window as it stands; then taken, true once it cuts.
  const auto Kindwert = [&](const TKandidat& C) {
    return -Suche(P.Nach(C.Feld), -beta, -alpha, KinderMitTabelle ? &C.Kind : nullptr,
                  {.Meine = SeineDrohungen & ~C.Feld, .Seine = C.Seine, .Nachzug = C.Nachzug});
  };
  const auto Nimm = [&](const TKandidat& C, int v) {
    if (v > Bester) {
      Bester = v;
      BestesFeld = C.Feld;
    }
    if (v <= alpha) return false;
    alpha = v;
    if (alpha < beta) return false;
    Lerne(P, C.Feld);
    return true;
  };
  bool Geschnitten = false;
  // The short looks, not within another one. Here every child's key is known (VorschauAbLeer).
  // A finished look gives the child's bound as a search would; an unfinished one says nothing.
  if (Blickende_ == UINT64_MAX && b - Wurzelball_ < BlickTiefe && Leerzahl >= VorschauAbLeer &&
      n > 1) {
    for (int i = 0; i < n && !Geschnitten; ++i) {
      TKandidat& C = Zug(i);
      if (C.Schranke != Unendlich) continue;
      Blickende_ = Knoten_ + Blickknoten;
      Naechste_ = std::min(Naechste_, Blickende_);
      const int v = Kindwert(C);
      Blickende_ = UINT64_MAX;
      if (Halt_) {
        Halt_ = false;
        Pruefe();
        if (Halt_) return 0;
        continue;
      }
      C.Schranke = v;
      Geschnitten = Nimm(C, v);
    }
  }
  for (int i = 0; i < n && !Geschnitten; ++i) {
    TKandidat& C = Zug(i);
    if (C.Schranke != Unendlich) {
      if (C.Schranke > Bester) {
        Bester = C.Schranke;
        BestesFeld = C.Feld;
      }
      continue;
    }
    // Below VorschauAbLeer no child has a bound from its entry, so none is skipped before it.
    if (KinderMitTabelle && Leerzahl < VorschauAbLeer) {
      if (i == 0) KanonNach<SchluesselDerSuche>(P, K, C.Feld, C.Kind);
      if (i + 1 < n) {
        TKandidat& Naechster = Zug(i + 1);
        KanonNach<SchluesselDerSuche>(P, K, Naechster.Feld, Naechster.Kind);
        Tabelle_.Vorhole(Naechster.Kind.Schluessel);
      }
    }
    const int v = Kindwert(C);
    if (Halt_) return 0;
    if (Nimm(C, v)) break;
  }

  if (MitTabelle) {
    TEintrag E = Alt;
    if (Bester >= beta) {
      E.Unten = static_cast<std::int8_t>(std::max<int>(E.Unten, Bester));
    } else if (Bester <= alphaStart) {
      E.Oben = static_cast<std::int8_t>(std::min<int>(E.Oben, Bester));
    } else {
      E.Unten = E.Oben = static_cast<std::int8_t>(Bester);
    }
    E.Saeule = Saeulenbild[K.Symmetrie][SaeuleVon(std::countr_zero(BestesFeld))];
    E.Aufwand = static_cast<std::uint8_t>(std::bit_width(Knoten_ - KnotenVorher));
    Tabelle_.Schreibe(K.Schluessel, E);
  }
  return Bester;
}
