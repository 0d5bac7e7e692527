// SPDX-License-Identifier: GPL-3.0-or-later
// The scanner's speed on one core, in verse lines per second: the corpus of
// tests/data/wiersze read as one text of many poems, scanned, then written
// as the terminal's text and as JSON (what --scan and --scan --json do).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "scansion/json.h"
#include "scansion/opis.h"
#include "scansion/rozbior.h"
#include "scansion/tekst_wiersza.h"

namespace {

// The corpus, every poem parted from the next by "* * *", `razy` times over.
std::string Korpus(int razy) {
  std::string jeden;
  for (const auto& plik :
       std::filesystem::directory_iterator(std::string(STROFIK_KATALOG) + "/tests/data/wiersze")) {
    std::ifstream wejscie(plik.path(), std::ios::binary);
    const std::string bajty{std::istreambuf_iterator<char>(wejscie), {}};
    jeden += TekstWiersza(bajty).Tekst + "\n* * *\n";
  }
  std::string tekst;
  for (int i = 0; i < razy; ++i) tekst += jeden;
  return tekst;
}

void Wersy(benchmark::State& state, std::size_t wersow) {
  state.counters["wersy/s"] = benchmark::Counter(static_cast<double>(wersow) * state.iterations(),
                                                 benchmark::Counter::kIsRate);
}

void BM_Rozbior(benchmark::State& state) {
  const std::string tekst = Korpus(20);
  std::size_t wersow = 0;
  for (auto _ : state) {
    const TRozbior r = RozbierzTekst(tekst);
    wersow = r.Wersy.size();
    benchmark::DoNotOptimize(r.Wiersze.data());
  }
  Wersy(state, wersow);
}
BENCHMARK(BM_Rozbior)->Unit(benchmark::kMillisecond);

void BM_RozbiorJakoTekst(benchmark::State& state) {
  const std::string tekst = Korpus(20);
  std::size_t wersow = 0;
  for (auto _ : state) {
    const TRozbior r = RozbierzTekst(tekst);
    wersow = r.Wersy.size();
    benchmark::DoNotOptimize(OpisRozbioru(r).size());
  }
  Wersy(state, wersow);
}
BENCHMARK(BM_RozbiorJakoTekst)->Unit(benchmark::kMillisecond);

void BM_RozbiorJakoJson(benchmark::State& state) {
  const std::string tekst = Korpus(20);
  std::size_t wersow = 0;
  for (auto _ : state) {
    const TRozbior r = RozbierzTekst(tekst);
    wersow = r.Wersy.size();
    benchmark::DoNotOptimize(JsonRozbioru(r, "korpus.txt").size());
  }
  Wersy(state, wersow);
}
BENCHMARK(BM_RozbiorJakoJson)->Unit(benchmark::kMillisecond);

}  // namespace
