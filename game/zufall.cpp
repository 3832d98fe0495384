// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/zufall.h"

#include <chrono>
#include <iomanip>
#include <sstream>

TZufall& Zufallsgenerator() {
  static TZufall Generator{0};
  return Generator;
}

void Randomize() {
  const auto Jetzt = std::chrono::high_resolution_clock::now().time_since_epoch();
  RandSeed(static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(Jetzt).count()));
}

void RandSeed(std::uint64_t Saat) {
  Zufallsgenerator().Saeen(Saat);
}

std::int32_t ZufallsBit() {
  return Zufallsgenerator().Bit();
}

std::string Zustandstext(const TZufall& Zufall) {
  std::ostringstream s;
  s << std::hex << std::setfill('0') << std::setw(16) << Zufall.Zaehler() << std::setw(2)
    << Zufall.Uebrig();
  return s.str();
}
