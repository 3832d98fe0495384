#include "tools/befehlszeile.h"

#include <charconv>
#include <string_view>

namespace {

template <typename T>
std::optional<T> Zahl(std::string_view Text) {
  T Wert{};
  const auto [Ende, Fehler] = std::from_chars(Text.data(), Text.data() + Text.size(), Wert);
  if (Text.empty() || Fehler != std::errc{} || Ende != Text.data() + Text.size()) return {};
  return Wert;
}

std::int32_t ZahlVonBis(const std::string& Option, const std::string& Text, std::int32_t Von,
                        std::int32_t Bis) {
  const auto t = Zahl<std::int32_t>(Text);
  if (!t || *t < Von || *t > Bis)
    throw TEingabefehler{Option + " must be a whole number from " + std::to_string(Von) + " to " +
                         std::to_string(Bis) + ", not '" + Text + "'"};
  return *t;
}

std::int32_t Tiefe(const std::string& Option, const std::string& Text) {
  return ZahlVonBis(Option, Text, KleinsteTiefe, GroessteTiefe);
}

}  // namespace

TAuftrag LiesBefehlszeile(const std::vector<std::string>& Argumente) {
  TAuftrag A;
  bool Zensus = false;
  bool Selbstspiel = false;
  std::vector<std::string> Optionen;  // the options given, for checking what fits together
  std::vector<std::string> Positionen;
  for (std::size_t i = 0; i < Argumente.size(); ++i) {
    const std::string& a = Argumente[i];
    if (a.size() < 2 || a[0] != '-' || a[1] != '-') {
      if (!a.empty() && a[0] == '-') throw TEingabefehler{"unknown option '" + a + "'"};
      Positionen.push_back(a);
      continue;
    }
    const auto Wert = [&]() -> const std::string& {
      if (i + 1 >= Argumente.size()) throw TEingabefehler{a + " needs a value"};
      return Argumente[++i];
    };
    Optionen.push_back(a);
    if (a == "--help") {
      A.Aufgabe = TAufgabe::Hilfe;
      return A;
    } else if (a == "--version") {
      A.Aufgabe = TAufgabe::Version;
      return A;
    } else if (a == "--depth") {
      A.Tiefe = Tiefe(a, Wert());
    } else if (a == "--depth2") {
      A.Tiefe2 = Tiefe(a, Wert());
    } else if (a == "--seed") {
      const std::string& s = Wert();
      A.Saat = Zahl<std::uint64_t>(s);
      if (!A.Saat)
        throw TEingabefehler{"--seed must be a whole number from 0 to 2^64-1, not '" + s + "'"};
    } else if (a == "--threads") {
      A.Threads = ZahlVonBis(a, Wert(), 1, GroessteThreadzahl);
    } else if (a == "--json") {
      A.Json = true;
    } else if (a == "--census") {
      Zensus = true;
    } else if (a == "--selfplay") {
      Selbstspiel = true;
    } else if (a == "--game") {
      A.Spieldatei = Wert();
    } else {
      throw TEingabefehler{"unknown option '" + a + "'"};
    }
  }
  const auto Gegeben = [&](std::string_view o) {
    for (const auto& x : Optionen)
      if (x == o) return true;
    return false;
  };
  if (Zensus && Selbstspiel) throw TEingabefehler{"--census and --selfplay exclude each other"};
  if (A.Spieldatei) {
    for (const char* Andere : {"--census", "--selfplay"})
      if (Gegeben(Andere)) throw TEingabefehler{std::string("--game excludes ") + Andere};
    for (const char* Andere : {"--depth2", "--seed", "--json"})
      if (Gegeben(Andere)) throw TEingabefehler{std::string("--game takes no ") + Andere};
    if (!Positionen.empty())
      throw TEingabefehler{"--game takes no BOARD, but got '" + Positionen[0] + "'"};
    A.Aufgabe = TAufgabe::Spielanalyse;
    return A;
  }
  if (!Selbstspiel && Gegeben("--depth2"))
    throw TEingabefehler{"--depth2 applies only to --selfplay"};
  if (Zensus && (Gegeben("--depth") || Gegeben("--seed") || Gegeben("--threads")))
    throw TEingabefehler{"--census takes no --depth, no --seed and no --threads"};

  if (Selbstspiel) {
    A.Aufgabe = TAufgabe::Selbstspiel;
    if (!Positionen.empty())
      throw TEingabefehler{"--selfplay takes no BOARD, but got '" + Positionen[0] + "'"};
    return A;
  }
  A.Aufgabe = Zensus ? TAufgabe::Zensus : TAufgabe::Suche;
  if (Positionen.empty()) throw TEingabefehler{"missing BOARD (64 characters 0, 1 or 5)"};
  if (Positionen.size() > 2) throw TEingabefehler{"unexpected argument '" + Positionen[2] + "'"};
  A.Brett = Positionen[0];
  if (Positionen.size() == 2) A.Spieler = Positionen[1];
  return A;
}
