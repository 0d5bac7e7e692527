// SPDX-License-Identifier: GPL-3.0-or-later
// Counts the rhyme pairs of a batch's stanzas by the prosody unit: reads a
// poem file (Windows-1250, stanzas of four lines between empty lines, the
// signature last) written in scheme SCHEMAT and prints the pairs (each line
// that closes a rhyme with the line that opened it) that are false (the
// sounds do not agree), of one root, masculine on a bare vowel, and
// grammatical (one ending, from spelling), with their shares.
// Usage: jakosc_rymow SCHEMAT FILE
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "composer/forma.h"
#include "prosody/klauzula.h"
#include "prosody/ocena_rymu.h"

int main(int argc, char** argv) {
  TSchemat schemat = TSchemat::Brak;
  if (argc != 3 || !CzytajSchemat(argv[1], schemat) || UkladDla(schemat) == nullptr) {
    std::fprintf(stderr, "jakosc_rymow SCHEMAT FILE\n");
    return 2;
  }
  std::ifstream plik(argv[2], std::ios::binary);
  std::stringstream s;
  s << plik.rdbuf();
  std::vector<std::string> strofa;
  uint64_t pary = 0, falszywe = 0, rdzen = 0, samogloska = 0, gramatyczne = 0, strofy = 0;
  const TUklad* u = UkladDla(schemat);
  const auto Policz = [&] {
    if (strofa.size() != 4) return;
    ++strofy;
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < i; ++j)
        if (u->Rym[j] == u->Rym[i]) {
          const TOcenaRymu o = OcenRym(KlauzulaWersu(strofa[j]), KlauzulaWersu(strofa[i]));
          ++pary;
          falszywe += !o.Dokladny;
          rdzen += o.TenSamRdzen;
          samogloska += o.GolaSamogloska;
          gramatyczne += o.Gramatyczny;
          break;
        }
  };
  for (std::string linia; std::getline(s, linia);) {
    if (!linia.empty() && linia.back() == '\r') linia.pop_back();
    if (linia.empty()) {
      Policz();
      strofa.clear();
    } else {
      strofa.push_back(linia);
    }
  }
  const auto Udzial = [&](uint64_t n) {
    return pary ? 100.0 * static_cast<double>(n) / static_cast<double>(pary) : 0.0;
  };
  std::printf(
      "stanzas %llu pairs %llu | false %llu | same root %llu | bare vowel %llu | grammatical %llu "
      "(%.1f %%)\n",
      static_cast<unsigned long long>(strofy), static_cast<unsigned long long>(pary),
      static_cast<unsigned long long>(falszywe), static_cast<unsigned long long>(rdzen),
      static_cast<unsigned long long>(samogloska), static_cast<unsigned long long>(gramatyczne),
      Udzial(gramatyczne));
  return 0;
}
