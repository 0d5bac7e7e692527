// SPDX-License-Identifier: GPL-3.0-or-later
// Counts every heap allocation of a benchmark program by replacing the global
// operator new. Include it in exactly one file of each benchmark program.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <new>

inline uint64_t gLiczbaAlokacji = 0;

// Kept out of line: inlined, g++ takes the malloc/free pair for a mismatch.
[[gnu::noinline]] void* operator new(std::size_t n) {
  ++gLiczbaAlokacji;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  ++gLiczbaAlokacji;
  return std::malloc(n ? n : 1);
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
