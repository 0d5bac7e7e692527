// SPDX-License-Identifier: GPL-3.0-or-later
// Stanzas per second in each form (the plain stanza first, the floor the
// others are set beside: counter "vs_free" is a stanza's time over a plain
// one's), a sonnet's poems per second, the share of them that meets the form
// (counter "meets_form") and the number that does not ("misses"), with the shipped default.slk and
// with a smaller dictionary cut from it (about 100 nouns, 50 verbs and 50 adjectives).
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include "composer/strofa.h"
#include "grammar/slownik.h"
#include "loading/Wczytywanie.h"

namespace {

const std::string kDomyslny = STROFIK_KATALOG "/default.slk";

std::string Tekst(const std::string& nazwa) {
  std::ifstream plik(nazwa, std::ios::binary);
  std::ostringstream s;
  s << plik.rdbuf();
  return s.str();
}

bool Wpis(std::string_view linia) {
  return !linia.empty() && linia[0] != '[' && !linia.starts_with("//") &&
         linia.find_first_not_of(" \t\r") != std::string_view::npos;
}

// default.slk with every n-th entry of the noun, verb and adjective sections,
// n chosen to leave about the given numbers of them.
std::string Przerzedzony(std::size_t rzeczowniki, std::size_t czasowniki,
                         std::size_t przymiotniki) {
  const std::string pelny = Tekst(kDomyslny);
  // Sections 4, 5 and 6 are the verbs, nouns and adjectives.
  const std::size_t cele[] = {0, 0, 0, 0, czasowniki, rzeczowniki, przymiotniki};
  for (int przebieg = 0; przebieg < 2; ++przebieg) {
    static std::size_t wpisy[7];
    std::string wynik;
    std::size_t sekcja = 0, licznik[7] = {};
    std::istringstream s(pelny);
    for (std::string linia; std::getline(s, linia);) {
      if (linia.starts_with('[')) {
        const std::size_t n = ZnajdzSekcje(linia.substr(1, linia.find(']') - 1));
        sekcja = n >= 4 ? n : 0;
      }
      if (sekcja != 0 && Wpis(linia)) {
        const std::size_t k = licznik[sekcja]++;
        if (przebieg == 0) continue;
        const std::size_t co = std::max<std::size_t>(1, wpisy[sekcja] / cele[sekcja]);
        if (k % co != 0 || k / co >= cele[sekcja]) continue;
      }
      wynik += linia;
      wynik += '\n';
    }
    if (przebieg == 0) std::copy(std::begin(licznik), std::end(licznik), wpisy);
    else return wynik;
  }
  return {};
}

// Nanoseconds of a plain stanza of the loaded dictionary (seed 1, after the
// first thousand): the floor that counter "vs_free" divides by.
double NsWolnejStrofy() {
  TKompozytor k(TLosowanie(1));
  std::array<std::string, 4> wersy;
  for (int i = 0; i < 1000; ++i) PiszStrofe(k, TForma{}, wersy);
  constexpr int kStrofy = 100000;
  const auto od = std::chrono::steady_clock::now();
  for (int i = 0; i < kStrofy; ++i) {
    PiszStrofe(k, TForma{}, wersy);
    benchmark::DoNotOptimize(wersy.data());
  }
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - od).count() /
         kStrofy;
}

void Strofy(benchmark::State& state, const TForma& forma) {
  const double podloga = NsWolnejStrofy();
  TKompozytor k(TLosowanie(1));
  std::array<std::string, 4> wersy;
  int64_t strofy = 0, zgodne = 0;
  const auto od = std::chrono::steady_clock::now();
  for (auto _ : state) {
    zgodne += PiszStrofe(k, forma, wersy);
    ++strofy;
    benchmark::DoNotOptimize(wersy.data());
  }
  const double ns =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - od).count();
  state.SetItemsProcessed(strofy);
  state.counters["vs_free"] = ns / static_cast<double>(strofy) / podloga;
  state.counters["meets_form"] = static_cast<double>(zgodne) / static_cast<double>(strofy);
  state.counters["misses"] = static_cast<double>(strofy - zgodne);
}

void BM_Domyslny(benchmark::State& state, TSchemat schemat, uint8_t od, uint8_t doo) {
  WczytajSlownik(kDomyslny);
  Strofy(state, {schemat, od, doo});
}

// A form of the command line: a scheme, syllables as --syllables reads
// them ("" none) and a metre.
void BM_Forma(benchmark::State& state, TSchemat schemat, const char* sylaby, TMetrum metrum) {
  WczytajSlownik(kDomyslny);
  TForma forma{schemat};
  if (*sylaby != '\0') CzytajSylaby(sylaby, forma);
  forma.Metrum = metrum;
  Strofy(state, forma);
}

// A sonnet's order (ABBA ABBA CDC DCD, 7+6) as a whole poem; items are poems.
void BM_Sonet(benchmark::State& state) {
  WczytajSlownik(kDomyslny);
  TZamowienieWiersza z;
  TForma forma{TSchemat::ABAB};
  CzytajSylaby("7+6", forma);
  for (const char c : std::string_view("ABBAABBACDCDCD")) {
    z.Linie[z.Wersy] = MiaraWersu(forma, 0);
    z.Linie[z.Wersy++].Rym = static_cast<uint8_t>(c - 'A' + 1);
  }
  TKompozytor k(TLosowanie(1));
  std::array<std::string, kNajwiecejWersowWiersza> wersy;
  int64_t wiersze = 0, zgodne = 0;
  for (auto _ : state) {
    zgodne += PiszWiersz(k, z, wersy);
    ++wiersze;
    benchmark::DoNotOptimize(wersy.data());
  }
  state.SetItemsProcessed(wiersze);
  state.counters["meets_form"] = static_cast<double>(zgodne) / static_cast<double>(wiersze);
}

void BM_Maly(benchmark::State& state, TSchemat schemat) {
  WczytajTekstSlownika(Przerzedzony(100, 50, 50));
  state.counters["nouns"] = IleRzeczownikow - WbudowaneRzeczowniki;
  state.counters["verbs"] = IleCzasownikow - 2;
  state.counters["adjectives"] = IlePrzymiotnikow - 1;
  Strofy(state, {schemat, 0, 0});
}

BENCHMARK_CAPTURE(BM_Domyslny, free, TSchemat::Brak, 0, 0);
BENCHMARK_CAPTURE(BM_Domyslny, abab, TSchemat::ABAB, 0, 0);
BENCHMARK_CAPTURE(BM_Domyslny, aabb, TSchemat::AABB, 0, 0);
BENCHMARK_CAPTURE(BM_Domyslny, abba, TSchemat::ABBA, 0, 0);
BENCHMARK_CAPTURE(BM_Domyslny, abab_syllables_8, TSchemat::ABAB, 8, 8);
BENCHMARK_CAPTURE(BM_Domyslny, abab_syllables_13, TSchemat::ABAB, 13, 13);
BENCHMARK_CAPTURE(BM_Domyslny, syllables_8, TSchemat::Brak, 8, 8);
BENCHMARK_CAPTURE(BM_Forma, abab_trochee, TSchemat::ABAB, "", TMetrum::Trochej);
BENCHMARK_CAPTURE(BM_Forma, abab_7_6, TSchemat::ABAB, "7+6", TMetrum::Brak);
BENCHMARK_CAPTURE(BM_Forma, aabb_5_6, TSchemat::AABB, "5+6", TMetrum::Brak);
BENCHMARK_CAPTURE(BM_Forma, abab_syllables_30, TSchemat::ABAB, "30", TMetrum::Brak);
BENCHMARK(BM_Sonet);
BENCHMARK_CAPTURE(BM_Maly, abab_small_dictionary, TSchemat::ABAB);

}  // namespace
