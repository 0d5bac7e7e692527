// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a dictionary that fills all six stores to 65,535 entries (about
// 393,000 lines), from memory and from a file, written in Windows-1250 and in
// UTF-8 (as the shipped dictionaries are). Reports MB/s of dictionary text,
// the heap allocations of one load, and `x_floor`: a load's time over the
// floor's, counting the line feeds of the same bytes (what `wc -l` does). The
// stores' memory is kept from the previous load (the usual case) or given
// back before each load.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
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

// The dictionary's text: Windows-1250, or UTF-8.
const std::string& Tekst(bool utf8) {
  static const std::string cp1250 = Slownik();
  static const std::string wUtf8 = Cp1250NaUtf8(cp1250);
  return utf8 ? wUtf8 : cp1250;
}

// The dictionary written once to a temporary file, removed at exit.
const std::string& Plik(bool utf8) {
  struct Zapisany {
    std::string nazwa;
    explicit Zapisany(bool u)
        : nazwa((std::filesystem::temp_directory_path() /
                 ("wczytywanie_bench_" + std::to_string(::getpid()) + (u ? "_utf8" : "") + ".slk"))
                    .string()) {
      std::ofstream(nazwa, std::ios::binary) << Tekst(u);
    }
    ~Zapisany() { std::remove(nazwa.c_str()); }
  };
  static const Zapisany cp1250(false), wUtf8(true);
  return utf8 ? wUtf8.nazwa : cp1250.nazwa;
}

using Zegar = std::chrono::steady_clock;

// The floor: the line feeds of `tekst` counted, as `wc -l` counts them; the
// fastest of a few runs, in seconds.
double Podloga(const std::string& tekst) {
  double najkrotszy = 1e9;
  for (int i = 0; i < 20; ++i) {
    const auto od = Zegar::now();
    benchmark::DoNotOptimize(std::count(tekst.begin(), tekst.end(), '\n'));
    najkrotszy = std::min(najkrotszy, std::chrono::duration<double>(Zegar::now() - od).count());
  }
  return najkrotszy;
}

template <typename Wczytaj>
void Zmierz(benchmark::State& state, bool utf8, Wczytaj wczytaj) {
  const bool zwalniaj = state.range(0) != 0;
  wczytaj();  // the stores reach their full size
  if (IleRzeczownikow != PojemnoscMagazynu || IleInnych != PojemnoscMagazynu)
    state.SkipWithError("the stores were not filled");
  std::size_t przydzialy = 0;
  double sekundy = 0;
  for (auto _ : state) {
    if (zwalniaj) {
      state.PauseTiming();
      ZwolnijSlownik();
      state.ResumeTiming();
    }
    const std::size_t przed = gLiczbaAlokacji;
    const auto od = Zegar::now();
    benchmark::DoNotOptimize(wczytaj());
    sekundy += std::chrono::duration<double>(Zegar::now() - od).count();
    przydzialy += gLiczbaAlokacji - przed;
  }
  const double wczytania = static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Tekst(utf8).size()));
  state.counters["x_floor"] = sekundy / wczytania / Podloga(Tekst(utf8));
  state.counters["lines"] = 6.0 * PojemnoscMagazynu;
  state.counters["allocs/load"] = static_cast<double>(przydzialy) / wczytania;
  state.counters["allocs/entry"] =
      static_cast<double>(przydzialy) / wczytania / (6.0 * PojemnoscMagazynu);
}

void BM_WczytajZPamieci(benchmark::State& state) {
  Zmierz(state, false, [] { return WczytajTekstSlownika(Tekst(false)); });
}
BENCHMARK(BM_WczytajZPamieci)->ArgName("release")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_WczytajZPliku(benchmark::State& state) {
  const std::string& nazwa = Plik(false);
  Zmierz(state, false, [&nazwa] { return WczytajSlownik(nazwa); });
}
BENCHMARK(BM_WczytajZPliku)->ArgName("release")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_WczytajUtf8ZPamieci(benchmark::State& state) {
  Zmierz(state, true, [] { return WczytajTekstSlownika(Tekst(true)); });
}
BENCHMARK(BM_WczytajUtf8ZPamieci)->ArgName("release")->Arg(0)->Unit(benchmark::kMillisecond);

void BM_WczytajUtf8ZPliku(benchmark::State& state) {
  const std::string& nazwa = Plik(true);
  Zmierz(state, true, [&nazwa] { return WczytajSlownik(nazwa); });
}
BENCHMARK(BM_WczytajUtf8ZPliku)->ArgName("release")->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
