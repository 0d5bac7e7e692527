// SPDX-License-Identifier: GPL-3.0-or-later
// The program's generator must give std::mt19937's sequence for every seed,
// across the refills of its state, and after being seeded again; it counts
// its draws.
#include "composer/mersenne.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

TEST(Mersenne32, GivesTheStandardSequence) {
  const uint32_t ziarna[] = {0, 1, 42, 5489, 0x7fffffffu, 0x80000000u, 0xffffffffu};
  for (const uint32_t ziarno : ziarna) {
    std::mt19937 wzor(ziarno);
    TMersenne32 nasz(ziarno);
    ASSERT_EQ(nasz.Wylosowane(), 0u);
    for (int i = 0; i < 5 * 624 + 7; ++i) {
      ASSERT_EQ(nasz(), static_cast<uint32_t>(wzor())) << "seed " << ziarno << ", draw " << i;
      ASSERT_EQ(nasz.Wylosowane(), static_cast<uint64_t>(i) + 1);
    }
  }
}

TEST(Mersenne32, SeedingAgainRestartsTheSequence) {
  TMersenne32 nasz;  // the standard default seed
  std::mt19937 wzor;
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(nasz(), static_cast<uint32_t>(wzor()));
  nasz.Zasiej(7);
  wzor.seed(7);
  EXPECT_EQ(nasz.Wylosowane(), 0u);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(nasz(), static_cast<uint32_t>(wzor())) << i;
}
