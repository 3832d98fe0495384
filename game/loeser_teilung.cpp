// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/loeser_teilung.h"

#include <algorithm>
#include <bit>

#include "game/loeser_symmetrie.h"

namespace loeserwurzel {
namespace {

// Whether R lies on the way from the test's root down to Ort.
bool Unter(const TKnoten* Ort, const TKnoten& R) {
  for (; Ort != nullptr; Ort = Ort->Eltern)
    if (Ort == &R) return true;
  return false;
}

}  // namespace

TTeilung::TTeilung(TLoesertabelle& Tabelle, std::vector<TLoesersuche>& Sucher, int Blattleer,
                   int Blatttiefe)
    : Tabelle_(Tabelle), Blattleer_(Blattleer), Blatttiefe_(Blatttiefe) {
  for (TLoesersuche& S : Sucher) Faeden_.emplace_back().Sucher = &S;
}

std::optional<int> TTeilung::Teste(int Faden, const TBitbrett& P, int alpha, bool Alle,
                                   const TStopp& St, std::unique_lock<std::mutex>& Sperre,
                                   TKnoten*& Laufend) {
  TKnoten& T = Tests_.emplace_back();
  T.P = P;
  T.alpha = alpha;
  T.Alle = Alle;
  Laufend = &T;
  Wecker.notify_all();
  int Wert = 0;
  const TAus Aus = Im(Faeden_[Faden], T, Wert, St, Sperre);
  Laufend = nullptr;
  if (Aus != TAus::Wert) return std::nullopt;
  return Wert;
}

bool TTeilung::Hilf(int Faden, TKnoten& Test, const TStopp& St,
                    std::unique_lock<std::mutex>& Sperre) {
  int Wert = 0;
  return Im(Faeden_[Faden], Test, Wert, St, Sperre) != TAus::Halt;
}

bool TTeilung::Zwecklos(const TKnoten& R) const {
  for (const TKnoten* K = R.Eltern; K != nullptr; K = K->Eltern)
    if (K->Fertig) return true;
  return false;
}

// Runs with the lock held, which it gives up while one of its searches runs.
TTeilung::TAus TTeilung::Im(TFaden& F, TKnoten& R, int& Wert, const TStopp& St,
                            std::unique_lock<std::mutex>& L) {
  ++R.Drin;
  TAus Aus = TAus::Halt;
  for (;;) {
    F.Ort = &R;
    if (R.Fertig) {
      Wert = R.Wert;
      Aus = TAus::Wert;
      break;
    }
    if (Zwecklos(R)) {
      Aus = TAus::Zwecklos;
      break;
    }
    // Cancelled, out of time, settled, or the thread out of nodes: no search here looks at
    // the clock and the flags.
    if (St.Erreicht(F.Sucher->Knoten())) break;
    // Nothing on the way down to here is settled: a search from here is of use.
    F.Zwecklos.store(false);
    if (!R.Erweitert) {
      R.Erweitert = true;
      F.Sucher->Zaehle();
      if (const std::optional<int> w =
              Oeffne(R, *F.Sucher, Tabelle_, Blattleer_, Blatttiefe_, St)) {
        Entscheide(F, R, *w, 0);
        continue;
      }
    }
    TZweig& Z = R.Zweige[Waehle(R)];
    ++Z.Helfer;
    int w = 0;
    TAus a;
    if (Z.Blatt) {
      TStopp Eigen = St;
      Eigen.Erledigt = &F.Zwecklos;
      F.Zweig = &Z;
      L.unlock();
      w = F.Sucher->Wert(R.P.Nach(Z.Feld), -R.alpha - 1, -R.alpha, Eigen);
      const bool Halt = F.Sucher->Angehalten();
      L.lock();
      F.Zweig = nullptr;
      a = !Halt ? TAus::Wert : F.Zwecklos.load() ? TAus::Zwecklos : TAus::Halt;
    } else {
      if (Z.Knoten == nullptr) {
        Z.Knoten = std::make_unique<TKnoten>();
        TKnoten& K = *Z.Knoten;
        K.P = R.P.Nach(Z.Feld);
        K.alpha = -R.alpha - 1;
        K.Alle = !R.Alle;
        K.Tiefe = R.Tiefe + (R.Verzweigt ? 1 : 0);
        K.Eltern = &R;
      }
      a = Im(F, *Z.Knoten, w, St, L);
    }
    --Z.Helfer;
    if (a == TAus::Wert) {
      if (!Z.Fertig && !R.Fertig) Trage(F, R, Z, -w);
    } else if (a == TAus::Halt) {
      break;
    }
  }
  F.Ort = R.Eltern;
  // The last thread to leave a settled node frees what lies below it.
  if (--R.Drin == 0 && R.Fertig)
    for (TZweig& Z : R.Zweige) Z.Knoten.reset();
  return Aus;
}

// The child to search: at a node expected to succeed, the first until it fails; elsewhere the
// first that nobody searches, else one searched already, preferably one that is split, so that
// the work splits below it, else the one the fewest threads search.
int TTeilung::Waehle(const TKnoten& R) const {
  if (!R.Alle && !R.Zweige[0].Fertig) return 0;
  int Beste = -1;
  for (int i = 0; i < static_cast<int>(R.Zweige.size()); ++i) {
    const TZweig& Z = R.Zweige[i];
    if (Z.Fertig) continue;
    if (Z.Helfer == 0) return i;
    if (Beste < 0) {
      Beste = i;
      continue;
    }
    const TZweig& B = R.Zweige[Beste];
    if (B.Blatt != Z.Blatt ? B.Blatt : Z.Helfer < B.Helfer) Beste = i;
  }
  return Beste;  // some child is not finished, else the node would be settled
}

void TTeilung::Trage(const TFaden& F, TKnoten& R, TZweig& Z, int Wert) {
  Z.Fertig = true;
  Z.Wert = Wert;
  // Other threads on the same child stop: its bound is known.
  for (TFaden& G : Faeden_)
    if (G.Zweig == &Z) G.Zwecklos.store(true);
  if (Wert > R.alpha) {
    F.Sucher->Lerne(R.P, Z.Feld);
    Entscheide(F, R, Wert, Z.Feld);
    return;
  }
  R.Bester = std::max(R.Bester, Wert);
  if (std::all_of(R.Zweige.begin(), R.Zweige.end(), [](const TZweig& K) { return K.Fertig; }))
    Entscheide(F, R, R.Bester, 0);
}

// Settles the node with its bound: every other thread below it stops, and the table keeps the
// bound for later searches.
void TTeilung::Entscheide(const TFaden& F, TKnoten& R, int Wert, TBits Feld) {
  R.Fertig = true;
  R.Wert = Wert;
  for (TFaden& G : Faeden_)
    if (&G != &F && Unter(G.Ort, R)) G.Zwecklos.store(true);
  if (R.Zweige.empty()) return;  // settled by the rules or the table
  const TKanon K = Kanon(R.P);
  TEintrag E{.Unten = -Unendlich, .Oben = Unendlich};
  if (TEintrag Alt; Tabelle_.Lies(K.Schluessel, Alt) && !Alt.Schaetzung) E = Alt;
  if (Wert > R.alpha) {
    E.Unten = static_cast<std::int8_t>(std::max<int>(E.Unten, Wert));
    if (Feld != 0) E.Saeule = Saeulenbild[K.Symmetrie][SaeuleVon(std::countr_zero(Feld))];
  } else {
    E.Oben = static_cast<std::int8_t>(std::min<int>(E.Oben, Wert));
  }
  E.Aufwand = GroessterAufwand;  // near the root: worth as much as any entry
  Tabelle_.Schreibe(K.Schluessel, E);
}

}  // namespace loeserwurzel
