// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/losowanie.h"

#include <chrono>

namespace losowanie_wnetrze {
TMersenne32 gGenerator;
TZrodloLosowe gZrodlo = nullptr;
}  // namespace losowanie_wnetrze

void ZasiejLosowanie(uint32_t ziarno) { losowanie_wnetrze::gGenerator.Zasiej(ziarno); }

void ZasiejLosowanieZZegara() {
  const auto teraz = std::chrono::steady_clock::now().time_since_epoch().count() ^
                     std::chrono::system_clock::now().time_since_epoch().count();
  ZasiejLosowanie(static_cast<uint32_t>(teraz ^ (teraz >> 32)));
}

void PodstawZrodloLosowe(TZrodloLosowe zrodlo) { losowanie_wnetrze::gZrodlo = zrodlo; }
