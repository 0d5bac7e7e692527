#include "composer/losowanie.h"

#include <chrono>
#include <random>

namespace {
std::mt19937 gGenerator;
TZrodloLosowe gZrodlo = nullptr;
}  // namespace

void ZasiejLosowanie(uint32_t ziarno) { gGenerator.seed(ziarno); }

void ZasiejLosowanieZZegara() {
  const auto teraz = std::chrono::steady_clock::now().time_since_epoch().count() ^
                     std::chrono::system_clock::now().time_since_epoch().count();
  ZasiejLosowanie(static_cast<uint32_t>(teraz ^ (teraz >> 32)));
}

uint32_t LosowaPonizej(uint32_t n) {
  if (gZrodlo != nullptr) return gZrodlo(n);
  return static_cast<uint32_t>((static_cast<uint64_t>(gGenerator()) * n) >> 32);
}

bool Losuj(uint8_t n) { return LosowaPonizej(n) == 0; }

void PodstawZrodloLosowe(TZrodloLosowe zrodlo) { gZrodlo = zrodlo; }
