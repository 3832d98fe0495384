// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/loeser_suche.h"

#include <algorithm>
#include <bit>

namespace {

// Positions with fewer empty cells are searched again rather than looked up: the table
// would cost more than it saves there.
constexpr int TabelleAbLeer = 6;
// Positions with at least this many empty cells look up all their children before searching
// any, for one that already decides.
constexpr int VorschauAbLeer = 22;
constexpr int PruefIntervall = 1023;  // nodes between looks at the clock and the flags

struct TKandidat {
  TBits Feld = 0;
  std::int64_t Rang = 0;
};

}  // namespace

int TLoesersuche::Wert(const TBitbrett& P, int alpha, int beta, const TStopp& Stopp) {
  Stopp_ = Stopp;
  Halt_ = false;
  Pruefe();
  if (Halt_) return 0;
  return Suche(P, alpha, beta);
}

void TLoesersuche::Pruefe() {
  if ((Stopp_.Abbruch != nullptr && Stopp_.Abbruch->load(std::memory_order_relaxed)) ||
      (Stopp_.Erledigt != nullptr && Stopp_.Erledigt->load(std::memory_order_relaxed)) ||
      std::chrono::steady_clock::now() >= Stopp_.Frist)
    Halt_ = true;
}

int TLoesersuche::Suche(const TBitbrett& P, int alpha, int beta) {
  if ((++Knoten_ & PruefIntervall) == 0) Pruefe();
  if (Halt_) return 0;
  const int b = P.Baelle;
  const TBits Leer = ~P.Alle;
  const TBits Sp = Spielbar(P.Alle);
  if ((Vollender(P.Eigen) & Sp) != 0) return SiegMit(b + 1);
  if (Sp == 0) return 0;
  const TBits Gegner = P.Fremd();
  const TBits SeineDrohungen = Vollender(Gegner) & Leer;
  const TBits Zwang = SeineDrohungen & Sp;
  const int Verlust = -SiegMit(b + 2);
  // Two threats cannot both be blocked; a ball under a threat lets the opponent complete it.
  if ((Zwang & (Zwang - 1)) != 0) return Verlust;
  const TBits Unter = Darunter(SeineDrohungen);
  const TBits Zuege = Zwang != 0 ? Zwang : Sp & ~Unter;
  if (Zuege == 0 || (Zuege & Unter) != 0) return Verlust;

  // No win with the next ball, no loss with the one after: the mover wins with ball b + 3 at
  // the soonest and loses with ball b + 4 at the soonest, and not at all on lines that hold
  // balls of both players.
  const int Oben = b + 3 <= Felder && HatLinieIn(~Gegner) ? SiegMit(b + 3) : 0;
  const int Unten = b + 4 <= Felder && HatLinieIn(~P.Eigen) ? -SiegMit(b + 4) : 0;
  if (Oben <= alpha) return Oben;
  if (Unten >= beta) return Unten;
  if (Unten == Oben) return Unten;
  alpha = std::max(alpha, Unten);
  beta = std::min(beta, Oben);

  const int Leerzahl = Felder - b;
  const std::uint64_t KnotenVorher = Knoten_;
  TKanon K;
  TEintrag Alt{.Unten = static_cast<std::int8_t>(Unten), .Oben = static_cast<std::int8_t>(Oben)};
  int Hinweis = KeineSaeule;
  const bool MitTabelle = Leerzahl >= TabelleAbLeer;
  if (MitTabelle) {
    K = Kanon(P);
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

  std::array<TKandidat, Saeulen> Liste;
  int n = 0;
  const TBits MeineDrohungen = Vollender(P.Eigen) & Leer;
  for (TBits z = Zuege; z != 0; z &= z - 1) {
    const TBits m = z & (~z + 1);
    const int f = std::countr_zero(m);
    if (Leerzahl >= VorschauAbLeer) {
      TEintrag E;
      if (Tabelle_.Lies(Kanon(P.Nach(m)).Schluessel, E) && !E.Schaetzung && -E.Oben >= beta)
        return -E.Oben;
    }
    std::int64_t Rang;
    if (SaeuleVon(f) == Hinweis) {
      Rang = std::int64_t{1} << 40;
    } else {
      const TBits Neu = Vollender(P.Eigen | m) & Leer & ~m & ~MeineDrohungen;
      Rang = (std::int64_t{std::popcount(Neu)} << 32) +
             (std::int64_t{OffeneLinienDurch(f, Gegner)} << 24) + Historie_[b & 1][f];
      // A ball right under one's own threat lets the opponent block it.
      if (((m << 1) & MeineDrohungen) != 0) Rang -= std::int64_t{1} << 33;
      if (Variante_ != 0) Rang ^= (f * 2654435761U + static_cast<unsigned>(Variante_)) & 0xFFFFFF;
    }
    Liste[n++] = {m, Rang};
  }
  std::stable_sort(Liste.begin(), Liste.begin() + n,
                   [](const TKandidat& a, const TKandidat& c) { return a.Rang > c.Rang; });

  const int alphaStart = alpha;
  int Bester = -Unendlich;
  TBits BestesFeld = 0;
  for (int i = 0; i < n; ++i) {
    const int v = -Suche(P.Nach(Liste[i].Feld), -beta, -alpha);
    if (Halt_) return 0;
    if (v > Bester) {
      Bester = v;
      BestesFeld = Liste[i].Feld;
    }
    if (v > alpha) {
      alpha = v;
      if (alpha >= beta) {
        Historie_[b & 1][std::countr_zero(Liste[i].Feld)] +=
            static_cast<std::uint32_t>(Leerzahl * Leerzahl);
        break;
      }
    }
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
