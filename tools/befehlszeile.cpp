// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of turmelo-analyse read by the table of options.
#include "tools/befehlszeile.h"

#include "tools/sichtbar.h"

namespace {

const TOption* Suche(std::string_view Name) {
  for (const TOption& o : Optionen())
    if (o.Name == Name || (o.Kurz && Name.size() == 2 && Name[0] == '-' && Name[1] == o.Kurz))
      return &o;
  return nullptr;
}

// The options that choose the tasks in Gilt, as the help names them.
std::string Waehlende(TAufgaben Gilt) {
  std::string Namen;
  for (const TOption& o : Optionen())
    if (o.Waehlt && (Gilt & Bit(*o.Waehlt)))
      Namen += (Namen.empty() ? "" : " and ") + std::string(o.Name);
  return Namen;
}

// --game and --solve choose together: the saved game valued by the solver.
bool ZusammenErlaubt(const TOption& a, const TOption& b) {
  const auto Paar = [&](TAufgabe x, TAufgabe y) { return a.Waehlt == x && b.Waehlt == y; };
  return Paar(TAufgabe::Spielanalyse, TAufgabe::Loesung) ||
         Paar(TAufgabe::Loesung, TAufgabe::Spielanalyse);
}

bool IstOption(const std::string& a) {
  return a.size() >= 2 && a[0] == '-';
}

}  // namespace

TAuftrag LiesBefehlszeile(const std::vector<std::string>& Argumente) {
  TAuftrag A;
  const TOption* Waehler = nullptr;     // the option that chose the task
  bool Spielloesung = false;            // --game and --solve together
  std::vector<const TOption*> Gegeben;  // in the order given
  std::vector<std::string> Positionen;
  for (std::size_t i = 0; i < Argumente.size(); ++i) {
    const std::string& a = Argumente[i];
    if (!IstOption(a)) {
      Positionen.push_back(a);
      continue;
    }
    // --name=value gives the value in the same word.
    const std::size_t Gleich = a.starts_with("--") ? a.find('=') : std::string::npos;
    const std::string Name = a.substr(0, Gleich);
    const TOption* o = Suche(Name);
    if (!o) throw TEingabefehler{"unknown option " + Zitiert(Name)};
    std::string Wert;
    if (o->Wert.empty()) {
      if (Gleich != std::string::npos)
        throw TEingabefehler{std::string(o->Name) + " takes no value"};
    } else if (Gleich != std::string::npos) {
      Wert = a.substr(Gleich + 1);
    } else {
      if (i + 1 >= Argumente.size()) throw TEingabefehler{std::string(o->Name) + " needs a value"};
      Wert = Argumente[++i];
    }
    if (o->Waehlt == TAufgabe::Hilfe || o->Waehlt == TAufgabe::Version) {
      A.Aufgabe = *o->Waehlt;
      return A;
    }
    if (o->Waehlt) {
      if (Waehler && Waehler != o && ZusammenErlaubt(*Waehler, *o)) {
        Spielloesung = true;
      } else if (Waehler && Waehler != o)
        throw TEingabefehler{std::string(Waehler->Name) + " and " + std::string(o->Name) +
                             " exclude each other"};
      // With --solve, --game stays the option the messages name.
      if (!Waehler || Waehler->Waehlt != TAufgabe::Spielanalyse) Waehler = o;
    }
    o->Wirkung(A, o->Name, Wert);
    Gegeben.push_back(o);
  }
  A.Aufgabe = Spielloesung ? TAufgabe::Spielloesung : Waehler ? *Waehler->Waehlt : TAufgabe::Suche;
  for (const TOption* o : Gegeben) {
    if (Spielloesung && o->Waehlt) continue;
    if (o->Gilt & Bit(A.Aufgabe)) continue;
    if (Spielloesung) throw TEingabefehler{"--game with --solve takes no " + std::string(o->Name)};
    if (Waehler)
      throw TEingabefehler{std::string(Waehler->Name) + " takes no " + std::string(o->Name)};
    throw TEingabefehler{std::string(o->Name) + " applies only to " + Waehlende(o->Gilt)};
  }
  if (A.Aufgabe == TAufgabe::Wettkampf) {
    if (Positionen.size() != 1)
      throw TEingabefehler{Positionen.empty() ? "--match needs two players, A and B"
                                              : "unexpected argument " + Zitiert(Positionen[1])};
    A.SpielerB = Wettkaempfer(Positionen[0]);
    return A;
  }
  if (A.Aufgabe == TAufgabe::Selbstspiel || A.Aufgabe == TAufgabe::Spielanalyse ||
      A.Aufgabe == TAufgabe::Spielloesung) {
    if (!Positionen.empty())
      throw TEingabefehler{std::string(Waehler->Name) + " takes no BOARD, but got " +
                           Zitiert(Positionen[0])};
    return A;
  }
  if (Positionen.empty()) throw TEingabefehler{"missing BOARD (64 characters 0, 1 or 5)"};
  if (Positionen.size() > 2) throw TEingabefehler{"unexpected argument " + Zitiert(Positionen[2])};
  A.Brett = Positionen[0];
  if (Positionen.size() == 2) A.Spieler = Positionen[1];
  return A;
}
