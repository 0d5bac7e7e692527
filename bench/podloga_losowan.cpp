// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of a batch: drawing as many numbers as it draws, and nothing
// else. `podloga_losowan --policz SLOWNIK STROFY` prints how many draws the
// batch of STROFY stanzas with seed 1 makes (composing them, unwritten);
// `podloga_losowan N` draws N numbers from std::mt19937 and prints their sum.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "composer/kompozytor.h"
#include "composer/mersenne.h"
#include "composer/strofa.h"
#include "grammar/slownik.h"
#include "loading/Wczytywanie.h"

namespace {

TMersenne32 gLiczacy(1);
uint64_t gLosowania = 0;

uint32_t LiczLosowanie(void*, uint32_t n) {
  ++gLosowania;
  return static_cast<uint32_t>((static_cast<uint64_t>(gLiczacy()) * n) >> 32);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--policz") == 0) {
    ZerujSlownik();
    WpiszWbudowane();
    WczytajSlownik(argv[2]);
    TKompozytor k;
    k.Losowanie.PodstawZrodlo(LiczLosowanie);
    std::array<std::string, 4> wersy;
    for (long i = 0, n = std::atol(argv[3]); i < n; ++i) PiszStrofe(k, TForma{}, wersy);
    std::printf("%llu\n", static_cast<unsigned long long>(gLosowania));
    return 0;
  }
  if (argc != 2) {
    std::fprintf(stderr, "użycie: podloga_losowan N | --policz SŁOWNIK STROFY\n");
    return 2;
  }
  std::mt19937 generator(1);
  uint64_t suma = 0;
  for (unsigned long long i = 0, n = std::strtoull(argv[1], nullptr, 10); i < n; ++i)
    suma += generator();
  std::printf("%llu\n", static_cast<unsigned long long>(suma));
  return 0;
}
