// A Mersenne Twister MT19937 with its state in 32-bit words: the same
// sequence as std::mt19937 for every seed, in half the memory of the standard
// library's (whose words are 64 bits wide on this platform), with the next
// number drawn inline. Plain data; one instance per sequence.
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
  }

  // The next 32-bit number of the sequence; always inlined, as its callers are.
  [[gnu::always_inline]] uint32_t operator()() {
    if (pozycja_ >= kN) [[unlikely]]
      Odnow();
    uint32_t y = stan_[pozycja_++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    return y;
  }

 private:
  // Computes the next 624 words of state at once.
  void Odnow();

  uint32_t stan_[kN];
  std::size_t pozycja_ = kN;
};
