// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a dictionary that fills all six stores to 65,535 entries (about
// 393,000 lines), from memory and from a file. Reports MB/s of dictionary text
// and the heap allocations of one load, with the stores' memory kept from the
// previous load (the usual case) and given back before each load.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include "bench/licznik_alokacji.h"
#include "grammar/slownik.h"
#include "loading/Wczytywanie.h"
#include "text/kodowanie.h"

namespace {

// A word of Polish letters, different for every number.
std::string Slowo(unsigned n) {
  static constexpr std::string_view kSylaby[] = {"ko"_cp, "ta"_cp, "rzę"_cp, "śl"_cp, "mó"_cp,
                                                 "wi"_cp, "że"_cp, "no"_cp,  "pa"_cp, "łą"_cp};
  std::string s;
  do {
    s += kSylaby[n % 10];
    n /= 10;
  } while (n > 0);
  return s;
}

std::string Slownik() {
  struct Sekcja {
    std::string_view naglowek;
    unsigned wbudowane;
    const char* kolumny;
  };
  const Sekcja kSekcje[] = {
      // clang-format off
      {"[Retoryczne]", WbudowaneRetoryczne, nullptr}, {"[Przysłówki]"_cp, WbudowanePrzyslowki, ""},
      {"[Inne]", WbudowaneInne, ""},                  {"[Czasowniki]", WbudowaneCzasowniki, " 4 0 4"},
      {"[Rzeczowniki]", WbudowaneRzeczowniki, " 3 1 1 3"}, {"[Przymiotniki]", WbudowanePrzymiotniki, " 1"},
      // clang-format on
  };
  std::string tekst("// Słownik do pomiaru\r\n"_cp);
  for (const Sekcja& s : kSekcje) {
    tekst.append(s.naglowek).append("\r\n// słowo i kolumny\r\n"_cp);
    for (unsigned i = 0; i < PojemnoscMagazynu - s.wbudowane; ++i) {
      if (s.kolumny == nullptr) {
        tekst.append("'o ").append(Slowo(i)).append(" moja'\r\n");
      } else {
        tekst.append(Slowo(i)).append(s.kolumny).append("\r\n");
      }
    }
  }
  return tekst;
}

const std::string& Tekst() {
  static const std::string tekst = Slownik();
  return tekst;
}

// The dictionary written once to a temporary file, removed at exit.
const std::string& Plik() {
  static const struct Zapisany {
    std::string nazwa = (std::filesystem::temp_directory_path() /
                         ("wczytywanie_bench_" + std::to_string(::getpid()) + ".slk"))
                            .string();
    Zapisany() { std::ofstream(nazwa, std::ios::binary) << Tekst(); }
    ~Zapisany() { std::remove(nazwa.c_str()); }
  } plik;
  return plik.nazwa;
}

template <typename Wczytaj>
void Zmierz(benchmark::State& state, bool zwalniaj, Wczytaj wczytaj) {
  wczytaj();  // the stores reach their full size
  if (IleRzeczownikow != PojemnoscMagazynu || IleInnych != PojemnoscMagazynu)
    state.SkipWithError("the stores were not filled");
  std::size_t przydzialy = 0;
  for (auto _ : state) {
    if (zwalniaj) {
      state.PauseTiming();
      ZwolnijSlownik();
      state.ResumeTiming();
    }
    const std::size_t przed = gLiczbaAlokacji;
    benchmark::DoNotOptimize(wczytaj());
    przydzialy += gLiczbaAlokacji - przed;
  }
  const double wczytania = static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Tekst().size()));
  state.counters["lines"] = 6.0 * PojemnoscMagazynu;
  state.counters["allocs/load"] = static_cast<double>(przydzialy) / wczytania;
  state.counters["allocs/entry"] =
      static_cast<double>(przydzialy) / wczytania / (6.0 * PojemnoscMagazynu);
}

void BM_WczytajZPamieci(benchmark::State& state) {
  Zmierz(state, state.range(0) != 0, [] { return WczytajTekstSlownika(Tekst()); });
}
BENCHMARK(BM_WczytajZPamieci)->ArgName("release")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_WczytajZPliku(benchmark::State& state) {
  const std::string& nazwa = Plik();
  Zmierz(state, state.range(0) != 0, [&nazwa] { return WczytajSlownik(nazwa); });
}
BENCHMARK(BM_WczytajZPliku)->ArgName("release")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
