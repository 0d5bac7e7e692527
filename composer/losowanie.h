// SPDX-License-Identifier: GPL-3.0-or-later
// A composer's draws: a Mersenne Twister that gives exactly std::mt19937's
// sequence, every draw taking exactly one 32-bit output. Tests may put a
// scripted source in its place. A plain value: a copy goes on with the same
// sequence as the original. Single-threaded.
#pragma once

#include <cstdint>

#include "composer/mersenne.h"

// A replacement source for tests: it receives the `dane` given with it and
// the bound of each draw, and returns the number.
using TZrodloLosowe = uint32_t (*)(void* dane, uint32_t n);

class TLosowanie {
 public:
  explicit TLosowanie(uint32_t ziarno = TMersenne32::kDomyslneZiarno) : generator_(ziarno) {}

  // Restarts the sequence; the same seed gives the same sequence of draws.
  void Zasiej(uint32_t ziarno) { generator_.Zasiej(ziarno); }

  // How many numbers the generator gave since the latest seeding (a
  // replacement source's numbers are not counted).
  uint64_t Wylosowane() const { return generator_.Wylosowane(); }

  // Puts `zrodlo` in the generator's place, until it is called with nullptr;
  // the generator then goes on where it stood.
  void PodstawZrodlo(TZrodloLosowe zrodlo, void* dane = nullptr) {
    zrodlo_ = zrodlo;
    dane_ = dane;
  }

  // A random number below n: (uint64_t(gen()) * n) >> 32, so 0 for n 0 and 1.
  // Always inlined: the composer draws a dozen times a line, and optimizing
  // across units would otherwise keep it a call.
  [[gnu::always_inline]] uint32_t Ponizej(uint32_t n) {
    if (zrodlo_ != nullptr) [[unlikely]]
      return zrodlo_(dane_, n);
    return static_cast<uint32_t>((static_cast<uint64_t>(generator_()) * n) >> 32);
  }

 private:
  TMersenne32 generator_;
  TZrodloLosowe zrodlo_ = nullptr;
  void* dane_ = nullptr;
};

// A seed from the clock, for a run given none.
uint32_t ZiarnoZZegara();
