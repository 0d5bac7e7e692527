// SPDX-License-Identifier: GPL-3.0-or-later
// The prosody's hot calls: a word measured (what the composer does once per
// form it makes), a word tried on a line being built, a line scanned, its
// rhyme found and a pair rated (what the scanner does for every line). Lines
// of public-domain Polish verse, built in, so the figures need no file.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/licznik_alokacji.h"
#include "prosody/klauzula.h"
#include "prosody/litery.h"
#include "prosody/ocena_rymu.h"
#include "prosody/skansja.h"
#include "prosody/slowo.h"
#include "prosody/wymogi.h"
#include "text/kodowanie.h"

namespace {

constexpr const char* kWersy[] = {
    "Litwo! Ojczyzno moja! ty jesteś jak zdrowie.",
    "Ile cię trzeba cenić, ten tylko się dowie,",
    "Kto cię stracił. Dziś piękność twą w całej ozdobie",
    "Widzę i opisuję, bo tęsknię po tobie.",
    "Panno Święta, co Jasnej bronisz Częstochowy",
    "I w Ostrej świecisz Bramie! Ty, co gród zamkowy",
    "Nowogródzki ochraniasz z jego wiernym ludem!",
    "Czego chcesz od nas, Panie, za Twe hojne dary?",
    "Czego za dobrodziejstwa, którym nie masz miary?",
    "Kościół Cię nie ogarnie, wszędy pełno Ciebie,",
    "I w otchłaniach, i w morzu, na ziemi, na niebie.",
    "Jedzie, jedzie pan na koniu,",
    "Siedzi kot na płocie",
    "Szumiały wysokie topole",
    "Idzie po lesie samotnie",
    "Nie ma wiosny bez kwiatów i nie ma jej bez ciebie",
    "Wieża tańczy z wieczorami",
    "Połysk boi się o tchnienie",
    "Jak zapłakane kamienie",
    "Skowronek bywa ze łzami",
    "Byliśmy tam, gdzie szumi muzyka i wiatr",
    "Zrobilibyśmy wszystko, by wrócić na wiek",
    "A jednak idzie w stronę domu",
    "Czarny kot śpi na dachu",
};

std::vector<std::string> Wersy() {
  std::vector<std::string> wersy;
  for (const char* w : kWersy) wersy.push_back(Utf8NaCp1250(w));
  return wersy;
}

std::vector<std::string> Slowa() {
  std::vector<std::string> slowa;
  for (const std::string& wers : Wersy()) {
    std::size_t pozycja = 0;
    for (std::string_view s; !(s = NastepneSlowo(wers, pozycja)).empty();) slowa.emplace_back(s);
  }
  return slowa;
}

void UstawLiczniki(benchmark::State& state, std::size_t naObrot, uint64_t alokacje) {
  const auto ile = static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(naObrot);
  state.SetItemsProcessed(ile);
  state.counters["allocations"] = static_cast<double>(alokacje);
}

// One item is one word measured.
void BM_MierzSlowo(benchmark::State& state) {
  const std::vector<std::string> slowa = Slowa();
  uint64_t alokacje = 0;
  for (auto _ : state) {
    const uint64_t przed = gLiczbaAlokacji;
    for (const std::string& s : slowa) benchmark::DoNotOptimize(MierzSlowo(s));
    alokacje += gLiczbaAlokacji - przed;
  }
  UstawLiczniki(state, slowa.size(), alokacje);
}
BENCHMARK(BM_MierzSlowo);

// One item is one measured word tried on a line being built, as the composer
// does for each candidate: a trochee of 8, a word at each place of the line.
void BM_Zmiesci(benchmark::State& state) {
  std::vector<TMiaraSlowa> miary;
  for (const std::string& s : Slowa()) miary.push_back(MierzSlowo(s));
  TWymogiWersu wymogi;
  wymogi.Metrum = TMetrum::Trochej;
  wymogi.SylabyOd = wymogi.SylabyDo = 8;
  uint64_t pasuja = 0;
  for (auto _ : state) {
    TSkansja wers;
    for (const TMiaraSlowa& m : miary) {
      if (Zmiesci(wers, m, wymogi)) {
        ++pasuja;
        DodajSlowo(wers, m);
        if (wers.Sylaby >= 8) wers = TSkansja();
      }
    }
  }
  benchmark::DoNotOptimize(pasuja);
  UstawLiczniki(state, miary.size(), 0);
}
BENCHMARK(BM_Zmiesci);

// One item is one line: the scansion alone, then the scanner's whole reading
// of it (words, scansion and rhyme).
void BM_SkansjaWersu(benchmark::State& state) {
  const std::vector<std::string> wersy = Wersy();
  for (auto _ : state)
    for (const std::string& w : wersy) benchmark::DoNotOptimize(SkansjaWersu(w));
  UstawLiczniki(state, wersy.size(), 0);
}
BENCHMARK(BM_SkansjaWersu);

void BM_RozbiorIKlauzula(benchmark::State& state) {
  const std::vector<std::string> wersy = Wersy();
  TRozbiorWersu rozbior;
  uint64_t alokacje = 0;
  for (auto _ : state) {
    const uint64_t przed = gLiczbaAlokacji;
    for (const std::string& w : wersy) {
      RozbierzWers(w, rozbior);
      benchmark::DoNotOptimize(rozbior);
      benchmark::DoNotOptimize(KlauzulaWersu(w));
    }
    alokacje += gLiczbaAlokacji - przed;
  }
  UstawLiczniki(state, wersy.size(), alokacje);
}
BENCHMARK(BM_RozbiorIKlauzula);

// One item is one pair of neighbouring lines rated as rhymes.
void BM_OcenRym(benchmark::State& state) {
  std::vector<TKlauzula> klauzule;
  for (const std::string& w : Wersy()) klauzule.push_back(KlauzulaWersu(w));
  for (auto _ : state)
    for (std::size_t i = 0; i + 1 < klauzule.size(); ++i)
      benchmark::DoNotOptimize(OcenRym(klauzule[i], klauzule[i + 1]));
  UstawLiczniki(state, klauzule.size() - 1, 0);
}
BENCHMARK(BM_OcenRym);

}  // namespace
