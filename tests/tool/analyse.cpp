// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/tool/analyse.h"

#include <sstream>

TLauf Analyse(const Woerter& Argumente) {
  return Starte(TURMELO_ANALYSE, Argumente);
}

Woerter Zeilen(const std::string& Text) {
  Woerter z;
  std::istringstream s(Text);
  for (std::string Zeile; std::getline(s, Zeile);) z.push_back(Zeile);
  return z;
}

Woerter Eintrag(const std::string& Text, const std::string& Schluessel) {
  for (const std::string& Zeile : Zeilen(Text)) {
    std::istringstream s(Zeile);
    std::string Wort;
    s >> Wort;
    if (Wort != Schluessel) continue;
    Woerter Rest;
    while (s >> Wort) Rest.push_back(Wort);
    return Rest;
  }
  return {"<missing " + Schluessel + ">"};
}

const std::string LeeresBrett(64, '0');

std::string Aufgefuellt(std::string Anfang) {
  Anfang.resize(LeeresBrett.size(), '0');
  return Anfang;
}
const std::string DreiInEinerReihe = [] {
  std::string s(64, '0');
  for (int f : {0, 16, 32}) s[f] = '1';
  for (int f : {12, 28, 60}) s[f] = '5';
  return s;
}();
const std::string VierInEinerReihe = [] {
  std::string s = DreiInEinerReihe;
  s[48] = '1';
  return s;
}();
const std::string RoteViererreihe = [] {
  std::string s = DreiInEinerReihe;
  s[44] = '5';
  s[20] = '1';
  return s;
}();
const std::string ZweiViererreihen = [] {
  std::string s(64, '0');
  for (int f : {0, 16, 32, 48}) s[f] = '1';
  for (int f : {12, 28, 44, 60}) s[f] = '5';
  return s;
}();
const std::string VollesRemis = "5511155555115111115551151151155551155551555111511115151551551151";
const std::string NeunBlaue = [] {
  std::string s(64, '0');
  s.replace(0, 9, 9, '1');
  return s;
}();
