// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/loeser_meister.h"

#include <algorithm>
#include <chrono>

#include "game/bitbrett.h"
#include "game/loeser_suche.h"
#include "game/regeln.h"

namespace {

using TUhr = std::chrono::steady_clock;

// Scores of the fallback: an evaluation within +-Schranke, a game decided within the search
// Entschieden plus or minus the solver's score, which prefers the faster win.
constexpr int Schranke = 20000;
constexpr int Entschieden = 30000;
constexpr int Jenseits = Entschieden + Siegwert + 1;  // beyond every score
constexpr int PruefIntervall = 1023;

// For the player to move: lines open to one player only, by the balls on them, and threat
// cells, more on cells of one's own height parity.
int Bewertung(const TBitbrett& P) {
  static constexpr int Gewicht[Linienlaenge + 1] = {0, 1, 4, 16, 0};
  const TBits Gegner = P.Fremd(), Leer = ~P.Alle;
  int w = 0;
  for (TBits L : Linienmasken) {
    if ((L & Gegner) == 0)
      w += Gewicht[Bitzahl(L & P.Eigen)];
    else if ((L & P.Eigen) == 0)
      w -= Gewicht[Bitzahl(L & Gegner)];
  }
  const TBits Meine = (P.Baelle & 1) == 0 ? GeradeHoehe : ~GeradeHoehe;
  const TBits MeineDrohungen = Vollender(P.Eigen) & Leer;
  const TBits SeineDrohungen = Vollender(Gegner) & Leer;
  w += 40 * Bitzahl(MeineDrohungen & Meine) + 15 * Bitzahl(MeineDrohungen & ~Meine);
  w -= 40 * Bitzahl(SeineDrohungen & ~Meine) + 15 * Bitzahl(SeineDrohungen & Meine);
  return std::clamp(w, -Schranke, Schranke);
}

class TRueckfallsuche {
 public:
  TRueckfallsuche(TLoesertabelle& Tabelle, const TStopp& Stopp)
      : Tabelle_(Tabelle), Stopp_(Stopp) {}

  int Suche(const TBitbrett& P, int Tiefe, int alpha, int beta);
  bool Halt = false;
  bool Unterbrechbar = false;  // the first depth always finishes
  std::uint64_t Knoten = 0;

 private:
  void Pruefe() {
    if (!Unterbrechbar) return;
    if ((Stopp_.Abbruch != nullptr && Stopp_.Abbruch->load(std::memory_order_relaxed)) ||
        TUhr::now() >= Stopp_.Frist)
      Halt = true;
  }

  TLoesertabelle& Tabelle_;
  TStopp Stopp_;
};

int TRueckfallsuche::Suche(const TBitbrett& P, int Tiefe, int alpha, int beta) {
  if ((++Knoten & PruefIntervall) == 0) Pruefe();
  if (Halt) return 0;
  const int b = P.Baelle;
  const TBits Leer = ~P.Alle;
  const TBits Sp = Spielbar(P.Alle);
  if ((Vollender(P.Eigen) & Sp) != 0) return Entschieden + SiegMit(b + 1);
  if (Sp == 0) return 0;
  const TBits SeineDrohungen = Vollender(P.Fremd()) & Leer;
  const TBits Zwang = SeineDrohungen & Sp;
  const int Verlust = -(Entschieden + SiegMit(b + 2));
  if ((Zwang & (Zwang - 1)) != 0) return Verlust;
  const TBits Unter = Darunter(SeineDrohungen);
  const TBits Zuege = Zwang != 0 ? Zwang : Sp & ~Unter;
  if (Zuege == 0 || (Zuege & Unter) != 0) return Verlust;
  if (Tiefe <= 0) return Bewertung(P);

  // The solver's exact entries decide where they can; its own estimates need their depth.
  const TKanon K = Kanon(P);
  TEintrag E;
  int Hinweis = KeineSaeule;
  bool Genau = false;
  if (Tabelle_.Lies(K.Schluessel, E)) {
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
  int Rang[Saeulen];
  int n = 0;
  for (TBits z = Zuege; z != 0; z &= z - 1) {
    const TBits m = z & (~z + 1);
    const int r = SaeuleVon(std::countr_zero(m)) == Hinweis
                      ? 1000
                      : Bitzahl(Vollender(P.Eigen | m) & Leer & ~m) * 8 +
                            OffeneLinienDurch(std::countr_zero(m), P.Fremd());
    int i = n++;
    for (; i > 0 && Rang[i - 1] < r; --i) {
      Liste[i] = Liste[i - 1];
      Rang[i] = Rang[i - 1];
    }
    Liste[i] = m;
    Rang[i] = r;
  }
  const int alphaStart = alpha;
  int Bester = -Jenseits;
  TBits BestesFeld = Liste[0];
  for (int i = 0; i < n; ++i) {
    const int v = -Suche(P.Nach(Liste[i]), Tiefe - 1, -beta, -alpha);
    if (Halt) return 0;
    if (v > Bester) {
      Bester = v;
      BestesFeld = Liste[i];
    }
    alpha = std::max(alpha, v);
    if (alpha >= beta) break;
  }
  if (!Genau) {
    TEintrag N;
    N.Schaetzung = true;
    N.Wert = static_cast<std::int16_t>(Bester);
    N.Grenze = Bester <= alphaStart ? Obergrenze : Bester >= beta ? Untergrenze : TGrenze::Genau;
    N.Saeule = Saeulenbild[K.Symmetrie][SaeuleVon(std::countr_zero(BestesFeld))];
    N.Aufwand = static_cast<std::uint8_t>(std::min(Tiefe, 63));
    Tabelle_.Schreibe(K.Schluessel, N);
  }
  return Bester;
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
  TRueckfallsuche S(Tabelle, {Abbruch, Frist, nullptr});
  TBits Bestes = Zuege & (~Zuege + 1);
  for (int Tiefe = 1; Tiefe <= Felder - P.Baelle; ++Tiefe) {
    S.Unterbrechbar = Tiefe > 1;
    // The best move of the depth before first.
    TBits Liste[Saeulen];
    int n = 0;
    Liste[n++] = Bestes;
    for (TBits z = Zuege & ~Bestes; z != 0; z &= z - 1) Liste[n++] = z & (~z + 1);
    int alpha = -Jenseits, Bester = -Jenseits;
    TBits Feld = Bestes;
    for (int i = 0; i < n && !S.Halt; ++i) {
      const int v = -S.Suche(P.Nach(Liste[i]), Tiefe - 1, -Jenseits, -alpha);
      if (!S.Halt && v > Bester) {
        Bester = v;
        Feld = Liste[i];
        alpha = std::max(alpha, v);
      }
    }
    if (S.Halt) break;
    Bestes = Feld;
    R = {ZugIn(SaeuleVon(std::countr_zero(Feld))), Tiefe, Bester, S.Knoten};
    if (Bester >= Entschieden || Bester <= -Entschieden) break;  // decided within the search
  }
  R.Knoten = S.Knoten;
  return R;
}

TZug MeisterZug(TLoeser& Loeser, const TBrett& B, TBudget Budget,
                const std::atomic<bool>* Abbruch) {
  const TUhr::time_point Start = TUhr::now();
  const TLoesung L = Loeser.Loese(B, Budget / 2, Abbruch);
  if (AufDemBrett(L.BesterZug) || Vorbei(B)) return L.BesterZug;
  std::uint16_t Erlaubt = 0;
  for (int Saeule = 0; Saeule < Saeulen; ++Saeule)
    if (L.Zugwerte[Saeule].Ausgang != TAusgang::Niederlage) Erlaubt |= 1U << Saeule;
  const auto Verbraucht = std::chrono::duration_cast<TBudget>(TUhr::now() - Start);
  return Rueckfallzug(Loeser.Tabelle(), B, std::max(Budget - Verbraucht, TBudget(0)), Abbruch,
                      Erlaubt)
      .Zug;
}

TZug MeisterZug(const TBrett& B, TBudget Budget, const std::atomic<bool>* Abbruch) {
  TLoeser Loeser;
  return MeisterZug(Loeser, B, Budget, Abbruch);
}
