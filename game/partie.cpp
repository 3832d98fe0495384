// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/partie.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "game/staerken.h"

TPartie::TPartie() : spiel_(KeinSpieler, KeinSpieler, VorgabeStaerke.Tiefe) {}

TPartie::THoererNummer TPartie::Hoere(THoerer Hoerer) {
  hoerer_.emplace_back(naechsterHoerer_, std::move(Hoerer));
  return naechsterHoerer_++;
}

void TPartie::HoereNichtMehr(THoererNummer Nummer) {
  std::erase_if(hoerer_, [Nummer](const auto& H) { return H.first == Nummer; });
}

void TPartie::Melde(TPartieAenderung Aenderung) {
  // A listener may come or go while the others are told: each is looked up afresh, and
  // one that left is not called.
  std::vector<THoererNummer> Nummern;
  for (const auto& H : hoerer_) Nummern.push_back(H.first);
  for (THoererNummer N : Nummern) {
    const auto It =
        std::find_if(hoerer_.begin(), hoerer_.end(), [N](const auto& H) { return H.first == N; });
    if (It == hoerer_.end()) continue;
    const THoerer Hoerer = It->second;
    Hoerer(Aenderung);
  }
}

void TPartie::Setze(TZug Zug) {
  verlauf_.Ziehe(Zug);
  spiel_.Brett = verlauf_.Stellung();
}

void TPartie::Wiederhole(const TVerlauf& Zuege, std::size_t n) {
  spiel_ = TSpiel(anfangsarten_[Spieler1], anfangsarten_[Spieler2], spiel_.Suchtiefe);
  verlauf_.Leere();
  for (std::size_t i = 0; i < n && i < Zuege.Anzahl(); ++i) Setze(Zuege.Zuege()[i]);
}

void TPartie::Neu(std::uint8_t Art1, std::uint8_t Art2, std::int32_t Tiefe,
                  const TVerlauf& Anfang) {
  if (!TiefeErlaubt(Tiefe)) {
    // A search of no depth finds no move; such a game must never begin.
    std::fprintf(stderr, "3D-Turmelo: Suchtiefe %d außerhalb von %d bis %d\n", Tiefe, KleinsteTiefe,
                 GroessteTiefe);
    std::abort();
  }
  anfangsarten_ = {KeinSpieler, Art1, Art2};
  spiel_.Suchtiefe = Tiefe;
  Wiederhole(Anfang, Anfang.Anzahl());
  Melde(TPartieAenderung::Neu);
}

bool TPartie::Ziehe(TZug Zug) {
  if (verlauf_.Pruefe(Zug) != TZugfehler::Keiner) return false;
  Setze(Zug);
  Melde(TPartieAenderung::Zug);
  return true;
}

void TPartie::NimmZurueckAuf(std::size_t n) {
  const TVerlauf Bisher = verlauf_;
  Wiederhole(Bisher, n);
  Melde(TPartieAenderung::Zurueck);
}

bool TPartie::Vorbei() {
  return spiel_.Ende(spiel_.Brett);
}

std::optional<TZug> TPartie::ComputerZug() {
  std::int32_t Wert = 0;
  TZug Zug = KeinZug;
  spiel_.ComputerZug(Wert, Zug);
  // A search that found no move (a game that is over) must not reach the board.
  if (verlauf_.Pruefe(Zug) != TZugfehler::Keiner) return {};
  return Zug;
}

bool TPartie::Beende() {
  const TLinienZahl Zahl = spiel_.Linien(spiel_.Brett);
  const bool Gewonnen = Zahl[VierSumme(Spieler1)] > 0 || Zahl[VierSumme(Spieler2)] > 0;
  if (Gewonnen) {
    // The winner is the player who is not to move.
    const std::uint8_t Marke = spiel_.Brett.AmZug == Spieler1 ? MarkeSiegRot : MarkeSiegBlau;
    for (const TFeld& Feld : spiel_.Siegerlinie) spiel_.Brett.Feld[Feldnummer(Feld)] = Marke;
  }
  spiel_.Spielerart[Spieler1] = KeinSpieler;
  spiel_.Spielerart[Spieler2] = KeinSpieler;
  Melde(TPartieAenderung::Ende);
  return Gewonnen;
}

bool TPartie::Ruht() const {
  return spiel_.Spielerart[Spieler1] == KeinSpieler && spiel_.Spielerart[Spieler2] == KeinSpieler;
}

bool TPartie::MenschAmZug() const {
  return spiel_.Spielerart[spiel_.Brett.AmZug] == Mensch;
}
