// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/wettkampf.h"

#include <stdexcept>

#include "game/loeser_meister.h"
#include "game/regeln.h"
#include "game/zufall.h"

namespace {

// A column with room, drawn evenly from Zufall.
int Zufallssaeule(const TBrett& B, TZufall& Zufall) {
  int Frei[Saeulen];
  int Anzahl = 0;
  for (int s = 0; s < Saeulen; ++s)
    if (HatPlatz(B, s)) Frei[Anzahl++] = s;
  return Frei[Zufall.Naechste() % static_cast<std::uint64_t>(Anzahl)];
}

class TSpielerzug {
 public:
  explicit TSpielerzug(const TWettkampfart& Art) : Art_(Art), Loeser_(Art.Loeser) {}

  TZug operator()(TWettkaempfer W, const TBrett& B, TZufall& Zufall) {
    if (W.IstMeister()) return MeisterZug(Loeser_, B, Art_.Bedenkzeit);
    return Durchsuche(B, W.Tiefe, Zufall, Art_.Suche).Zug;
  }

 private:
  const TWettkampfart& Art_;
  TLoeser Loeser_;  // the Meister keeps what its table learnt from game to game
};

}  // namespace

TWettkampfstand Wettkampf(TWettkaempfer A, TWettkaempfer B, int Partien, std::uint64_t Saat,
                          const TWettkampfart& Art,
                          const std::function<void(const TWettkampfpartie&)>& Fertig) {
  TSpielerzug Zug(Art);
  TZufall Quelle(Saat);
  std::uint64_t Paarsaat = 0;
  TWettkampfstand Stand;
  for (int n = 0; n < Partien; ++n) {
    if (n % 2 == 0) Paarsaat = Quelle.Naechste();
    TWettkampfpartie P;
    P.Nummer = n + 1;
    P.AFaengtAn = n % 2 == 0;
    TZufall Eroeffnung(Paarsaat);
    // The designed side's ties: a generator of each game's own.
    TZufall Zufall(Paarsaat + 1 + static_cast<std::uint64_t>(n % 2));
    TBrett Brett;
    Brett.AmZug = Spieler1;
    while (!Vorbei(Brett)) {
      int Saeule = 0;
      if (static_cast<int>(P.Zuege.size()) < Eroeffnungszuege) {
        Saeule = Zufallssaeule(Brett, Eroeffnung);
      } else {
        const bool AmZugIstA = (Brett.AmZug == Spieler1) == P.AFaengtAn;
        const TZug z = Zug(AmZugIstA ? A : B, Brett, Zufall);
        // Both players find a move in a position that is not over; never drop a ball blind.
        if (!AufDemBrett(z) || !HatPlatz(Brett, SaeuleVon(z)))
          throw std::logic_error("a player of the match found no move");
        Saeule = SaeuleVon(z);
      }
      P.Zuege.push_back(ZugIn(Saeule));
      Brett = Fallen(Brett, Saeule);
    }
    const TZensus Z = Zensus(Brett);
    P.Sieger = Z.HatVier(Spieler1) ? Spieler1 : Z.HatVier(Spieler2) ? Spieler2 : 0;
    const int ASpieler = P.AFaengtAn ? Spieler1 : Spieler2;
    P.FuerA = P.Sieger == 0 ? 0 : P.Sieger == ASpieler ? 1 : -1;
    (P.FuerA > 0 ? Stand.Siege : P.FuerA < 0 ? Stand.Niederlagen : Stand.Remis) += 1;
    Fertig(P);
  }
  return Stand;
}
