// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one source of random numbers: a process-wide Mersenne Twister
// that gives exactly std::mt19937's sequence. Every draw takes exactly one
// 32-bit output. Tests may put a scripted source in its place. Single-threaded.
#pragma once

#include <cstdint>

#include "composer/mersenne.h"

// Seeds the generator; the same seed gives the same sequence of draws.
void ZasiejLosowanie(uint32_t ziarno);

// Seeds the generator from the clock.
void ZasiejLosowanieZZegara();

// A replacement source for tests: it receives the bound of each draw and
// returns the number. nullptr gives the generator back.
using TZrodloLosowe = uint32_t (*)(uint32_t n);
void PodstawZrodloLosowe(TZrodloLosowe zrodlo);

namespace losowanie_wnetrze {
// Drawn inline by LosowaPonizej; set only through the functions above.
extern TMersenne32 gGenerator;
extern TZrodloLosowe gZrodlo;
}  // namespace losowanie_wnetrze

// A random number below n: (uint64_t(gen()) * n) >> 32, so 0 for n 0 and 1.
// Always inlined: the composer draws a dozen times a line, and optimizing
// across units would otherwise keep it a call.
[[gnu::always_inline]] inline uint32_t LosowaPonizej(uint32_t n) {
  using namespace losowanie_wnetrze;
  if (gZrodlo != nullptr) [[unlikely]]
    return gZrodlo(n);
  return static_cast<uint32_t>((static_cast<uint64_t>(gGenerator()) * n) >> 32);
}

// True when a random number below n is 0 (probability 1/n; always for 0, 1).
[[gnu::always_inline]] inline bool Losuj(uint8_t n) { return LosowaPonizej(n) == 0; }
