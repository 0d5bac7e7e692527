// SPDX-License-Identifier: GPL-3.0-or-later
// Inflection throughput: every noun of a full store in six cases, every verb
// of a full store in six persons, adjectives in every agreement. Items are
// forms; the "allocs" counter is heap allocations per iteration (goal: 0).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "bench/licznik_alokacji.h"
#include "grammar/czasownik.h"
#include "grammar/przymiotnik.h"
#include "grammar/rzeczownik.h"
#include "text/kodowanie.h"

namespace {

// One source row for a noun, its word in UTF-8. The table fills it by position, so the member
// order is part of the data: {"dom", 3, 1, 1, 3} gives osoba 3, rodzaj 1, zywotnosc 1 and
// deklinacja 3. Swapping two of the byte members would still compile and would quietly change what
// is inflected.
struct Rzeczownik {
  const char* slowo;
  uint8_t osoba, rodzaj, zywotnosc, deklinacja;
};

// Realistic entries covering the pronouns and every noun pattern.
const Rzeczownik kRzeczowniki[] = {
    // clang-format off
    {"ja", 1, 0, 0, 1},         {"oni", 6, 1, 0, 1},        {"ona", 3, 3, 0, 1},
    {"ktoś", 3, 1, 0, 2},       {"dom", 3, 1, 1, 3},        {"rynek", 3, 1, 1, 3},
    {"malec", 3, 1, 0, 4},      {"kaganiec", 3, 1, 1, 4},   {"kościół", 3, 1, 1, 5},
    {"stół", 3, 1, 1, 5},       {"koń", 3, 1, 0, 6},        {"dzień", 3, 1, 1, 6},
    {"kot", 3, 1, 0, 7},        {"pies", 3, 1, 0, 7},       {"sen", 3, 1, 1, 8},
    {"lód", 3, 1, 1, 8},        {"wiatr", 3, 1, 1, 9},      {"las", 3, 1, 1, 9},
    {"ludzie", 6, 1, 0, 50},    {"konie", 6, 1, 0, 50},     {"zdanie", 3, 2, 1, 101},
    {"ucho", 3, 2, 1, 102},     {"miasto", 3, 2, 1, 103},   {"ciało", 3, 2, 1, 103},
    {"kwiaty", 6, 1, 1, 150},   {"skrzydła", 6, 2, 1, 150}, {"kwiaty", 6, 1, 1, 151},
    {"noce", 6, 3, 1, 152},     {"ziemia", 3, 3, 0, 201},   {"krew", 3, 3, 1, 201},
    {"róża", 3, 3, 0, 202},     {"ręka", 3, 3, 0, 203},     {"kobieta", 3, 3, 0, 204},
    {"niewiasta", 3, 3, 0, 204}, {"historia", 3, 3, 0, 205}, {"marzenia", 6, 2, 1, 250},
    // clang-format on
};

// The verb's row, also filled by position: {"boję", 10, 3} sets przyimek_zaimek to 10 and
// koniugacja to 3.
struct Czasownik {
  const char* slowo;
  uint8_t przyimek_zaimek, koniugacja;
};

const Czasownik kCzasowniki[] = {
    // clang-format off
    {"jestem", 0, 1},  {"zapomniałem", 0, 1}, {"mam", 0, 1},    {"słyszę", 0, 2},
    {"stoję", 0, 3},   {"boję", 10, 3},       {"czytam", 1, 4}, {"łamię", 0, 5},
    {"biorę", 0, 6},   {"piszę", 20, 6},      {"robię", 2, 7},  {"idę", 4, 8},
    {"myślę", 12, 7},  {"śpiewam", 0, 4},     {"tańczę", 3, 2}, {"kradnę", 0, 6},
    // clang-format on
};

struct Przymiotnik {
  const char* slowo;
  uint8_t odmiana;
};

// Unlike the nouns and verbs, these 13 rows are not repeated to fill a store; the benchmark gets
// its volume from the 72 agreements of each row.
const Przymiotnik kPrzymiotniki[] = {
    // clang-format off
    {"pełn", 1},  {"dobry", 1}, {"zielony", 1}, {"czysty", 1}, {"cichy", 1},  {"wesoły", 1},
    {"drogi", 2}, {"tani", 2},  {"wysoki", 2},  {"głupi", 2},  {"mój", 11},   {"nasz", 11},
    {"blond", 12},
    // clang-format on
};

// Builds a store of 65535 entries by going round the table, with `wpis` turning a row into a T.
// The caller names T; the array comes by reference, which keeps its bound for std::size. With the
// 36 noun rows, 65535 = 1820 * 36 + 15, so the first 15 rows occur once more than the rest.
template <class T, class Z, class F>
std::vector<T> Magazyn(const Z& zrodlo, F wpis) {
  std::vector<T> magazyn;
  // One allocation up front, so the store does not move while it is filled.
  magazyn.reserve(65535);
  for (std::size_t i = 0; i < 65535; ++i) magazyn.push_back(wpis(zrodlo[i % std::size(zrodlo)]));
  return magazyn;
}

// `alokacje` counts only the allocations made inside the measured loops,
// not those of the benchmark library between iterations.
void UstawLiczniki(benchmark::State& state, uint64_t form, uint64_t alokacje) {
  // `form` is the number of forms in one iteration, not the total: a noun store gives 65535 * 6 =
  // 393210.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * form));
  // kAvgIterations divides by the iteration count, so `alokacje` must be the sum over the whole
  // run; dividing it beforehand would divide twice.
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(alokacje), benchmark::Counter::kAvgIterations);
}

void BM_Rzeczowniki(benchmark::State& state) {
  const auto magazyn = Magazyn<TRzeczownik>(kRzeczowniki, [](const Rzeczownik& r) {
    TRzeczownik t;
    t.Osoba = r.osoba;
    t.Rodzaj = r.rodzaj;
    t.Zywotnosc = r.zywotnosc;
    t.Deklinacja = r.deklinacja;
    // The conversion runs here, while the store is built, and so stays out of both the timing and
    // the allocation count.
    t.Slowo = CStr(Utf8NaCp1250(r.slowo));
    return t;
  });
  uint64_t alokacje = 0;
  // One buffer serves all the calls, so its construction is not measured with each form.
  CStr forma;
  for (auto _ : state) {
    // The counter is global and already includes the building of the store, hence the difference
    // of two readings.
    const uint64_t przed = gLiczbaAlokacji;
    for (const auto& r : magazyn) {
      for (uint8_t przypadek = 1; przypadek <= 6; ++przypadek) {
        OdmienRzeczownik(r, przypadek, forma);
        benchmark::DoNotOptimize(forma);
      }
    }
    alokacje += gLiczbaAlokacji - przed;
  }
  UstawLiczniki(state, magazyn.size() * 6, alokacje);
}
BENCHMARK(BM_Rzeczowniki);

void BM_Czasowniki(benchmark::State& state) {
  const auto magazyn = Magazyn<TCzasownik>(kCzasowniki, [](const Czasownik& c) {
    TCzasownik t;
    t.Slowo = CStr(Utf8NaCp1250(c.slowo));
    t.PrzyimekZaimek = c.przyimek_zaimek;
    t.Koniugacja = c.koniugacja;
    return t;
  });
  uint64_t alokacje = 0;
  CStr forma;
  for (auto _ : state) {
    const uint64_t przed = gLiczbaAlokacji;
    for (const auto& c : magazyn) {
      for (uint8_t osoba = 1; osoba <= 6; ++osoba) {
        OdmienCzasownik(c, osoba, forma);
        // Makes the result count as used; otherwise the optimizer could drop work whose output
        // nobody reads.
        benchmark::DoNotOptimize(forma);
      }
    }
    alokacje += gLiczbaAlokacji - przed;
  }
  UstawLiczniki(state, magazyn.size() * 6, alokacje);
}
BENCHMARK(BM_Czasowniki);

// Every adjective in both numbers, six cases, three genders, two animacies.
void BM_Przymiotniki(benchmark::State& state) {
  std::vector<TPrzymiotnik> wpisy;
  for (const auto& p : kPrzymiotniki) {
    TPrzymiotnik t;
    t.Slowo = CStr(Utf8NaCp1250(p.slowo));
    t.Odmiana = p.odmiana;
    wpisy.push_back(t);
  }
  uint64_t alokacje = 0;
  CStr forma;
  for (auto _ : state) {
    const uint64_t przed = gLiczbaAlokacji;
    // One pass makes 13 * 72 = 936 forms against 393210 for nouns or verbs, so compare the
    // benchmarks by items per second, not by time per iteration.
    for (const auto& p : wpisy)
      for (const uint8_t liczba : {uint8_t{3}, uint8_t{6}})
        for (uint8_t przypadek = 1; przypadek <= 6; ++przypadek)
          for (uint8_t rodzaj = 1; rodzaj <= 3; ++rodzaj)
            for (uint8_t zywotnosc = 0; zywotnosc <= 1; ++zywotnosc) {
              OdmienPrzymiotnik(p, liczba, przypadek, rodzaj, zywotnosc, forma);
              benchmark::DoNotOptimize(forma);
            }
    alokacje += gLiczbaAlokacji - przed;
  }
  // The factors mirror the loops above (number, case, gender, animacy) and must change with them,
  // or the reported throughput will be wrong.
  UstawLiczniki(state, wpisy.size() * 2 * 6 * 3 * 2, alokacje);
}
BENCHMARK(BM_Przymiotniki);

}  // namespace
