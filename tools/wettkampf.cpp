// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/wettkampf.h"

#include <string>

#include "tools/ausgabe.h"

namespace {

std::string Name(TWettkaempfer W) {
  return W.IstMeister() ? std::string(Meistername) : std::to_string(W.Tiefe);
}

}  // namespace

void ZeigeWettkampf(std::ostream& Aus, const TAuftrag& A, std::uint64_t Saat,
                    const TWettkampfart& Art) {
  const TWettkaempfer SeiteA{A.SpielerA}, SeiteB{A.SpielerB};
  Aus << "seed " << Saat << '\n';
  Abgeschickt(Aus);
  const TWettkampfstand Stand =
      Wettkampf(SeiteA, SeiteB, A.Partien, Saat, Art, [&](const TWettkampfpartie& P) {
        Aus << "game " << P.Nummer << ' ' << Name(P.AFaengtAn ? SeiteA : SeiteB) << ' '
            << Name(P.AFaengtAn ? SeiteB : SeiteA) << " winner ";
        if (P.Sieger)
          Aus << P.Sieger;
        else
          Aus << "draw";
        Aus << " plies " << P.Zuege.size() << " moves";
        for (const TZug& z : P.Zuege) Aus << ' ' << z.X << z.Y;
        Aus << '\n';
        Abgeschickt(Aus);
      });
  Aus << "result " << Name(SeiteA) << ' ' << Stand.Siege << ' ' << Stand.Remis << ' '
      << Stand.Niederlagen << '\n';
}
