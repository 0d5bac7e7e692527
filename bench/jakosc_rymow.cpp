// SPDX-License-Identifier: GPL-3.0-or-later
// Counts the rhyme pairs of a batch by the prosody unit: reads a poem file
// (Windows-1250, the signature last) written in scheme SCHEMAT (stanzas of
// four lines between empty lines) or in poem form FORMA (--form: poems
// parted by "* * *") and prints the pairs (each line that closes a rhyme
// with the line that opened it) that are false (the sounds do not agree), of
// one root, masculine on a bare vowel, and grammatical (one ending, from
// spelling), with their shares; for a poem form also the poems in which a
// rhyme word comes twice.
// Usage: jakosc_rymow SCHEMAT|FORMA FILE
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "composer/forma_wiersza.h"
#include "prosody/klauzula.h"
#include "prosody/ocena_rymu.h"

int main(int argc, char** argv) {
  TForma forma;
  if (argc != 3 ||
      (!CzytajSchemat(argv[1], forma.Schemat) && !CzytajFormeWiersza(argv[1], forma.Wiersz))) {
    std::fprintf(stderr, "jakosc_rymow SCHEMAT|FORMA FILE\n");
    return 2;
  }
  const TZamowienieWiersza z = ZamowienieCzesci(forma);
  const bool wiersze = forma.Wiersz != TFormaWiersza::Brak;
  std::ifstream plik(argv[2], std::ios::binary);
  std::stringstream s;
  s << plik.rdbuf();
  std::vector<std::string> czesc;  // the lines of a stanza or a poem
  uint64_t pary = 0, falszywe = 0, rdzen = 0, samogloska = 0, gramatyczne = 0, czesci = 0,
           powtorzone = 0;
  const auto Policz = [&] {
    if (czesc.size() != z.Wersy) return;
    ++czesci;
    std::set<std::string> slowa;
    int rymowane = 0;
    for (int i = 0; i < z.Wersy; ++i) {
      if (z.Linie[i].Rym == 0) continue;
      ++rymowane;
      slowa.insert(std::string(KlauzulaWersu(czesc[i]).Slowo.view()));
      for (int j = 0; j < i; ++j)
        if (z.Linie[j].Rym == z.Linie[i].Rym) {
          const TOcenaRymu o = OcenRym(KlauzulaWersu(czesc[j]), KlauzulaWersu(czesc[i]));
          ++pary;
          falszywe += !o.Dokladny;
          rdzen += o.TenSamRdzen;
          samogloska += o.GolaSamogloska;
          gramatyczne += o.Gramatyczny;
          break;
        }
    }
    powtorzone += slowa.size() != static_cast<std::size_t>(rymowane);
  };
  for (std::string linia; std::getline(s, linia);) {
    if (!linia.empty() && linia.back() == '\r') linia.pop_back();
    if (std::string_view(linia).starts_with("Napisane przez program Strofik")) break;
    if (wiersze ? linia == "* * *" : linia.empty()) {
      Policz();
      czesc.clear();
    } else if (!linia.empty()) {
      czesc.push_back(linia);
    }
  }
  Policz();
  const auto Udzial = [&](uint64_t n) {
    return pary ? 100.0 * static_cast<double>(n) / static_cast<double>(pary) : 0.0;
  };
  std::printf(
      "%s %llu pairs %llu | false %llu | same root %llu | bare vowel %llu | grammatical %llu "
      "(%.1f %%)",
      wiersze ? "poems" : "stanzas", static_cast<unsigned long long>(czesci),
      static_cast<unsigned long long>(pary), static_cast<unsigned long long>(falszywe),
      static_cast<unsigned long long>(rdzen), static_cast<unsigned long long>(samogloska),
      static_cast<unsigned long long>(gramatyczne), Udzial(gramatyczne));
  if (wiersze) std::printf(" | a word twice %llu", static_cast<unsigned long long>(powtorzone));
  std::printf("\n");
  return 0;
}
