// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/mersenne.h"

namespace {
// Renews the 624 state words in place, then tempers them into the block that operator() hands out.
constexpr uint32_t kGorny = 0x80000000u;
constexpr uint32_t kDolne = 0x7fffffffu;
constexpr uint32_t kMacierz = 0x9908b0dfu;

constexpr uint32_t Splot(uint32_t a, uint32_t b, uint32_t c) {
  const uint32_t y = (a & kGorny) | (b & kDolne);
  return c ^ (y >> 1) ^ ((y & 1u) ? kMacierz : 0u);
}
}  // namespace

void TMersenne32::Odnow() {
  std::size_t k = 0;
  for (; k < kN - kM; ++k) stan_[k] = Splot(stan_[k], stan_[k + 1], stan_[k + kM]);
  // From k = 227 the word kM ahead wraps to one already renewed: 227 + 397 - 624 = 0.
  for (; k < kN - 1; ++k) stan_[k] = Splot(stan_[k], stan_[k + 1], stan_[k + kM - kN]);
  stan_[kN - 1] = Splot(stan_[kN - 1], stan_[0], stan_[kM - 1]);
  for (k = 0; k < kN; ++k) {
    uint32_t y = stan_[k];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    wyniki_[k] = y;
  }
  pozycja_ = 0;
  // Keeps Wylosowane right: after the first block, 1 * 624 + 0 - 624 = 0 drawn.
  ++bloki_;
}
