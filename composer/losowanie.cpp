// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/losowanie.h"

#include <chrono>

// Mixes both clocks and folds the high 32 bits into the low, so both halves affect the seed.
uint32_t ZiarnoZZegara() {
  const auto teraz = std::chrono::steady_clock::now().time_since_epoch().count() ^
                     std::chrono::system_clock::now().time_since_epoch().count();
  return static_cast<uint32_t>(teraz ^ (teraz >> 32));
}
