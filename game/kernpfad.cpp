// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/kernpfad.h"

#include "game/kern_kinder.h"

#if defined(__x86_64__) || defined(__i386__)
#define TURMELO_X86 1
#else
#define TURMELO_X86 0
#endif

const char* Name(TKernpfad Pfad) {
  switch (Pfad) {
    case TKernpfad::Avx2:
      return "avx2";
    case TKernpfad::Avx512:
      return "avx512";
    case TKernpfad::Skalar:
      break;
  }
  return "scalar";
}

bool Verfuegbar(TKernpfad Pfad) {
  switch (Pfad) {
    case TKernpfad::Skalar:
      return true;
#if TURMELO_X86
    case TKernpfad::Avx2:
      // The processor reports popcnt apart from the vector unit, so both must be there.
      return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
    case TKernpfad::Avx512:
      return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("popcnt");
#else
    default:
      return false;
#endif
  }
  return false;
}

// Walks AlleKernpfade from its end, so that array must stay ordered from narrowest to widest. The
// choice is made on the first call and kept.
TKernpfad BesterKernpfad() {
  static const TKernpfad Bester = [] {
    // The comparison comes before the decrement: the body sees i as 2, 1, 0.
    for (auto i = AlleKernpfade.size(); i-- > 0;)
      if (Verfuegbar(AlleKernpfade[i])) return AlleKernpfade[i];
    return TKernpfad::Skalar;
  }();
  return Bester;
}

namespace suchkern {

// A path that is not available yields the scalar kernel instead of an error, so callers need not
// ask Verfuegbar first.
TKinderrechnung Kinderrechnung(TKernpfad Pfad) {
#if TURMELO_X86
  if (Pfad == TKernpfad::Avx512 && Verfuegbar(Pfad)) return KinderAvx512;
  if (Pfad == TKernpfad::Avx2 && Verfuegbar(Pfad)) return KinderAvx2;
#endif
  (void)Pfad;
  return KinderSkalar;
}

}  // namespace suchkern
