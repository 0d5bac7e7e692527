// SPDX-License-Identifier: GPL-3.0-or-later
// A Mersenne Twister MT19937 with its state in 32-bit words: the same
// sequence as std::mt19937 for every seed, with the next number drawn inline
// from a block of 624 numbers made at once. Plain data (5 KB, as much as the
// standard library's, whose words are 64 bits wide on this platform); one
// instance per sequence.
#pragma once

#include <cstddef>
#include <cstdint>

class TMersenne32 {
 public:
  static constexpr std::size_t kN = 624;
  static constexpr std::size_t kM = 397;
  static constexpr uint32_t kDomyslneZiarno = 5489;  // std::mt19937's default

  TMersenne32() { Zasiej(kDomyslneZiarno); }
  explicit TMersenne32(uint32_t ziarno) { Zasiej(ziarno); }

  // Restarts the sequence, as std::mt19937::seed does.
  void Zasiej(uint32_t ziarno) {
    stan_[0] = ziarno;
    for (std::size_t i = 1; i < kN; ++i)
      stan_[i] = 1812433253u * (stan_[i - 1] ^ (stan_[i - 1] >> 30)) + static_cast<uint32_t>(i);
    pozycja_ = kN;
    bloki_ = 0;
  }

  // The next 32-bit number of the sequence; always inlined, as its callers are.
  [[gnu::always_inline]] uint32_t operator()() {
    if (pozycja_ >= kN) [[unlikely]]
      Odnow();
    return wyniki_[pozycja_++];
  }

  // How many numbers were drawn since the latest seeding: a measure of the
  // work done, the same for a seed on every machine.
  uint64_t Wylosowane() const { return bloki_ * kN + pozycja_ - kN; }

 private:
  // Computes the next 624 words of state at once, and their tempered values
  // (the numbers drawn) in one loop the compiler vectorizes.
  void Odnow();

  uint32_t stan_[kN];
  uint32_t wyniki_[kN];
  std::size_t pozycja_ = kN;
  uint64_t bloki_ = 0;  // blocks made since the seeding
};
