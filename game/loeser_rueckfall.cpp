// SPDX-License-Identifier: GPL-3.0-or-later
// The fallback search: iterative deepening over a principal variation search with the
// solver's table, the game's exact knowledge at every node (a win at once, a forced block,
// two threats, the cell under an opposing threat), forced blocks searched without using up
// depth, and moves ordered by the table, the threats they make and what cut off before.
#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

#include "game/bitbrett.h"
#include "game/loeser_meister.h"
#include "game/loeser_suche.h"
#include "game/regeln.h"
#include "game/rueckfall_bewertung.h"

namespace {

using TUhr = std::chrono::steady_clock;
using rueckfall::Bewertung;

constexpr int Entschieden = RueckfallEntschieden;
constexpr int Jenseits = Entschieden + Siegwert + 1;  // beyond every score
constexpr int PruefIntervall = 1023;
constexpr int Tabellenzug = 1 << 30;  // the rank of the table's move, above every other
constexpr int ErsteTabellentiefe = 2;

class TRueckfallsuche {
 public:
  TRueckfallsuche(TLoesertabelle& Tabelle, const TStopp& Stopp)
      : Tabelle_(Tabelle), Stopp_(Stopp) {}

  int Suche(const TBitbrett& P, int Tiefe, int alpha, int beta);
  // Orders the moves of Zuege into Liste, the hint's column first; returns their number.
  int Ordne(const TBitbrett& P, TBits Zuege, int Hinweis, TBits* Liste) const;
  // A cut-off by the ball on Feld at this depth: tried earlier in its siblings from now on.
  void Lobe(const TBitbrett& P, TBits Feld, int Tiefe) {
    Historie_[P.Baelle & 1][std::countr_zero(Feld)] += static_cast<std::uint32_t>(Tiefe * Tiefe);
  }
  bool Halt = false;
  bool Unterbrechbar = false;  // the first depth always finishes
  std::uint64_t Knoten = 0;

 private:
  void Pruefe() {
    if (!Unterbrechbar) return;
    const auto Gesetzt = [](const std::atomic<bool>* f) {
      return f != nullptr && f->load(std::memory_order_relaxed);
    };
    if (Gesetzt(Stopp_.Abbruch) || Gesetzt(Stopp_.Erledigt) || TUhr::now() >= Stopp_.Frist)
      Halt = true;
  }

  TLoesertabelle& Tabelle_;
  TStopp Stopp_;
  std::array<std::array<std::uint32_t, Felder>, 2> Historie_{};  // by the mover's parity
};

// What a ball on the cell does on the lines through it: a line of the player's own with two
// balls becomes a threat, one of the opponent's with two or one is closed.
inline int Zugrang(const TBitbrett& P, int Feld) {
  static constexpr int Eigene[Linienlaenge] = {1, 2, 8, 0};
  static constexpr int Fremde[Linienlaenge] = {0, 1, 3, 0};
  const TBits Gegner = P.Fremd();
  const TLinienmasken& M = MaskenDurchFeld[Feld];
  int r = 0;
  for (int i = 0; i < M.Anzahl; ++i) {
    const TBits L = M.Maske[i];
    if ((L & Gegner) == 0)
      r += Eigene[Bitzahl(L & P.Eigen)];
    else if ((L & P.Eigen) == 0)
      r += Fremde[Bitzahl(L & Gegner)];
  }
  return r;
}

int TRueckfallsuche::Ordne(const TBitbrett& P, TBits Zuege, int Hinweis, TBits* Liste) const {
  const auto& H = Historie_[P.Baelle & 1];
  int Rang[Saeulen];
  int n = 0;
  for (TBits z = Zuege; z != 0; z &= z - 1) {
    const TBits m = z & (~z + 1);
    const int f = std::countr_zero(m);
    const int r =
        SaeuleVon(f) == Hinweis
            ? Tabellenzug
            : static_cast<int>(std::min<std::uint32_t>(H[f], 1 << 20)) * 64 + Zugrang(P, f);
    int i = n++;
    for (; i > 0 && Rang[i - 1] < r; --i) {
      Liste[i] = Liste[i - 1];
      Rang[i] = Rang[i - 1];
    }
    Liste[i] = m;
    Rang[i] = r;
  }
  return n;
}

int TRueckfallsuche::Suche(const TBitbrett& P, int Tiefe, int alpha, int beta) {
  if ((++Knoten & PruefIntervall) == 0) Pruefe();
  if (Halt) return 0;
  const int b = P.Baelle;
  const TBits Leer = ~P.Alle;
  const TBits Sp = Spielbar(P.Alle);
  const TBits MeineVollender = Vollender(P.Eigen);
  if ((MeineVollender & Sp) != 0) return Entschieden + SiegMit(b + 1);
  if (Sp == 0) return 0;
  const TBits SeineDrohungen = Vollender(P.Fremd()) & Leer;
  const TBits Zwang = SeineDrohungen & Sp;
  const int Verlust = -(Entschieden + SiegMit(b + 2));
  if ((Zwang & (Zwang - 1)) != 0) return Verlust;
  const TBits Unter = Darunter(SeineDrohungen);
  if (Zwang != 0) {
    if ((Zwang & Unter) != 0) return Verlust;
    // A forced block is no choice: it costs no depth, so no leaf stops in the middle of it.
    return -Suche(P.Nach(Zwang), Tiefe, -beta, -alpha);
  }
  const TBits Zuege = Sp & ~Unter;
  if (Zuege == 0) return Verlust;
  if (Tiefe <= 0) return Bewertung(P, MeineVollender & Leer, SeineDrohungen);

  // The solver's exact entries decide where they can; its own estimates need their depth.
  // Just above the leaves the table costs more than the few leaves it could save.
  const bool MitTabelle = Tiefe >= ErsteTabellentiefe;
  const TKanon K = MitTabelle ? Kanon(P) : TKanon{};
  TEintrag E;
  int Hinweis = KeineSaeule;
  bool Genau = false;
  if (MitTabelle && Tabelle_.Lies(K.Schluessel, E)) {
    if (E.Saeule != KeineSaeule) Hinweis = Saeulenurbild[K.Symmetrie][E.Saeule];
    if (!E.Schaetzung) {
      Genau = true;
      if (E.Unten > 0 && Entschieden + E.Unten >= beta) return Entschieden + E.Unten;
      if (E.Oben < 0 && -Entschieden + E.Oben <= alpha) return -Entschieden + E.Oben;
      if (E.Unten == 0 && E.Oben == 0) return 0;
    } else if (E.Aufwand >= Tiefe) {
      if (E.Grenze == TGrenze::Genau || (E.Grenze == Untergrenze && E.Wert >= beta) ||
          (E.Grenze == Obergrenze && E.Wert <= alpha))
        return E.Wert;
    }
  }

  TBits Liste[Saeulen];
  const int n = Ordne(P, Zuege, Hinweis, Liste);
  const int alphaStart = alpha;
  int Bester = -Jenseits;
  TBits BestesFeld = Liste[0];
  for (int i = 0; i < n; ++i) {
    const TBitbrett Kind = P.Nach(Liste[i]);
    int v;
    if (i == 0) {
      v = -Suche(Kind, Tiefe - 1, -beta, -alpha);
    } else {
      // The first move is most likely the best: the others only have to be shown worse.
      v = -Suche(Kind, Tiefe - 1, -alpha - 1, -alpha);
      if (!Halt && v > alpha && v < beta) v = -Suche(Kind, Tiefe - 1, -beta, -alpha);
    }
    if (Halt) return 0;
    if (v > Bester) {
      Bester = v;
      BestesFeld = Liste[i];
    }
    alpha = std::max(alpha, v);
    if (alpha >= beta) {
      Lobe(P, Liste[i], Tiefe);
      break;
    }
  }
  if (MitTabelle && !Genau) {
    TEintrag N;
    N.Schaetzung = true;
    N.Wert = static_cast<std::int16_t>(Bester);
    N.Grenze = Bester <= alphaStart ? Obergrenze : Bester >= beta ? Untergrenze : TGrenze::Genau;
    N.Saeule = Saeulenbild[K.Symmetrie][SaeuleVon(std::countr_zero(BestesFeld))];
    N.Aufwand = static_cast<std::uint8_t>(std::min(Tiefe, GroessterAufwand));
    Tabelle_.Schreibe(K.Schluessel, N);
  }
  return Bester;
}

// Searches the root's moves in Liste deeper and deeper from ErsteTiefe on; the best move of
// the deepest depth that told one.
TRueckfall Vertiefe(TRueckfallsuche& S, const TBitbrett& P, TBits* Liste, int n, int ErsteTiefe) {
  TRueckfall R;
  for (int Tiefe = ErsteTiefe; Tiefe <= Felder - P.Baelle; ++Tiefe) {
    S.Unterbrechbar = Tiefe > 1;
    int alpha = -Jenseits, Bester = -Jenseits, BesterIndex = 0;
    for (int i = 0; i < n && !S.Halt; ++i) {
      const TBitbrett Kind = P.Nach(Liste[i]);
      int v = i == 0 ? -S.Suche(Kind, Tiefe - 1, -Jenseits, -alpha)
                     : -S.Suche(Kind, Tiefe - 1, -alpha - 1, -alpha);
      if (i > 0 && !S.Halt && v > alpha) v = -S.Suche(Kind, Tiefe - 1, -Jenseits, -alpha);
      if (!S.Halt && v > Bester) {
        Bester = v;
        BesterIndex = i;
        alpha = std::max(alpha, v);
      }
    }
    // Cut short, a depth still tells when a move beat the fully searched best one before it.
    if (S.Halt && BesterIndex == 0) break;
    // The best move first in the next depth, the others in their order.
    std::rotate(Liste, Liste + BesterIndex, Liste + BesterIndex + 1);
    R = {ZugIn(SaeuleVon(std::countr_zero(Liste[0]))), Tiefe, Bester, S.Knoten};
    if (S.Halt || R.Entschieden()) break;
  }
  return R;
}

}  // namespace

TRueckfall Rueckfallzug(TLoesertabelle& Tabelle, const TBrett& B, TBudget Budget,
                        const std::atomic<bool>* Abbruch, std::uint16_t Erlaubt) {
  TRueckfall R;
  if (Vorbei(B)) return R;
  const TUhr::time_point Start = TUhr::now();
  const TBitbrett P = Bitbrett(B);
  TBits Zuege = 0;
  for (int Saeule = 0; Saeule < Saeulen; ++Saeule)
    if ((Erlaubt >> Saeule & 1U) != 0) Zuege |= FeldDerSaeule(P.Alle, Saeule);
  if (Zuege == 0) Zuege = Spielbar(P.Alle);
  // A win at once needs no search.
  if (const TBits Sieg = Vollender(P.Eigen) & Zuege; Sieg != 0) {
    R.Zug = ZugIn(SaeuleVon(std::countr_zero(Sieg)));
    R.Wert = Entschieden + SiegMit(P.Baelle + 1);
    return R;
  }
  const auto Frist = Budget >= std::chrono::duration_cast<TBudget>(TUhr::time_point::max() - Start)
                         ? TUhr::time_point::max()
                         : Start + Budget;
  // A helper on the other core searches the same root one depth ahead and leaves what it
  // finds in the shared table; on a busy machine it also gets the player a second share of
  // the processors.
  std::atomic<bool> Fertig{false};
  TRueckfallsuche Helfer(Tabelle, {Abbruch, Frist, &Fertig});
  TBits Liste[Saeulen];
  const int n = Helfer.Ordne(P, Zuege, KeineSaeule, Liste);
  std::thread Zweiter([&Helfer, &P, Liste, n]() mutable { Vertiefe(Helfer, P, Liste, n, 2); });
  TRueckfallsuche S(Tabelle, {Abbruch, Frist, nullptr});
  R = Vertiefe(S, P, Liste, n, 1);
  Fertig = true;
  Zweiter.join();
  R.Knoten = S.Knoten + Helfer.Knoten;
  return R;
}
