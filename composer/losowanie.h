// The program's one source of random numbers: a process-wide std::mt19937.
// Every draw takes exactly one 32-bit output. Tests may put a scripted source
// in its place. Single-threaded.
#pragma once

#include <cstdint>

// Seeds the generator; the same seed gives the same sequence of draws.
void ZasiejLosowanie(uint32_t ziarno);

// Seeds the generator from the clock.
void ZasiejLosowanieZZegara();

// A random number below n: (uint64_t(gen()) * n) >> 32, so 0 for n 0 and 1.
uint32_t LosowaPonizej(uint32_t n);

// True when a random number below n is 0 (probability 1/n; always for 0, 1).
bool Losuj(uint8_t n);

// A replacement source for tests: it receives the bound of each draw and
// returns the number. nullptr gives the generator back.
using TZrodloLosowe = uint32_t (*)(uint32_t n);
void PodstawZrodloLosowe(TZrodloLosowe zrodlo);
