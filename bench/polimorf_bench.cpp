// SPDX-License-Identifier: GPL-3.0-or-later
// The PoliMorf reader on Debian's dictionary: opening the jar (goal: 50 ms)
// and looking forms up on one core (goal: 1 M lookups a second), with and
// without reading the tags of each analysis.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "polimorf/polimorf.h"
#include "polimorf/znaczniki.h"

namespace {

// Forms of every kind the checker asks about, a few unknown ones among them.
const std::vector<std::string> kFormy = {
    "kot",      "kota",      "kotu",   "kotem",     "kocie",     "gwiazda",  "gwieździe", "gwiazdą",
    "las",      "lesie",     "lasem",  "okno",      "oknie",     "oknu",     "ludzie",    "ludźmi",
    "dom",      "domu",      "domowi", "noc",       "nocą",      "słyszę",   "słyszysz",  "słyszy",
    "słyszymy", "słyszycie", "słyszą", "jestem",    "jasny",     "jasnego",  "jasnemu",   "jasną",
    "jaśni",    "jasnymi",   "dobry",  "najlepszy", "zielonego", "czerwone", "wiosna",    "wiośnie",
    "ojczyzna", "Bóg",       "drogi",  "dróg",      "łez",       "mgieł",    "okniu",     "kotuu",
    "słyszisz", "xqzt",
};

const TPoliMorf* Slownik(benchmark::State& stan) {
  static TPoliMorf slownik;
  static std::string blad;
  static const bool otwarty = slownik.Otworz(TPoliMorf::kPlikDomyslny, blad);
  if (!otwarty) stan.SkipWithError(("PoliMorf: " + blad).c_str());
  return otwarty ? &slownik : nullptr;
}

void BM_Otworz(benchmark::State& stan) {
  for (auto _ : stan) {
    TPoliMorf slownik;
    std::string blad;
    if (!slownik.Otworz(TPoliMorf::kPlikDomyslny, blad)) {
      stan.SkipWithError(("PoliMorf: " + blad).c_str());
      break;
    }
    benchmark::DoNotOptimize(slownik);
  }
}
BENCHMARK(BM_Otworz)->Unit(benchmark::kMillisecond);

void BM_Znajdz(benchmark::State& stan) {
  const TPoliMorf* slownik = Slownik(stan);
  if (slownik == nullptr) return;
  TAnalizy wynik;
  std::size_t i = 0;
  for (auto _ : stan) {
    slownik->Znajdz(kFormy[i], wynik);
    benchmark::DoNotOptimize(wynik.size());
    if (++i == kFormy.size()) i = 0;
  }
  stan.SetItemsProcessed(stan.iterations());
}
BENCHMARK(BM_Znajdz);

void BM_ZnajdzIOdczytaj(benchmark::State& stan) {
  const TPoliMorf* slownik = Slownik(stan);
  if (slownik == nullptr) return;
  TAnalizy wynik;
  std::size_t i = 0;
  for (auto _ : stan) {
    slownik->Znajdz(kFormy[i], wynik);
    unsigned przypadki = 0;
    for (const TAnaliza& a : wynik.Wszystkie())
      KazdyOdczyt(a.Znaczniki, [&](const TOdczyt& o) { przypadki |= o[TPole::Przypadek]; });
    benchmark::DoNotOptimize(przypadki);
    if (++i == kFormy.size()) i = 0;
  }
  stan.SetItemsProcessed(stan.iterations());
}
BENCHMARK(BM_ZnajdzIOdczytaj);

}  // namespace
