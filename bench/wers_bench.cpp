// SPDX-License-Identifier: GPL-3.0-or-later
// Verse lines per second with a dictionary of a realistic size: a few hundred
// made-up words of each kind, each spelt to fit its declension pattern or
// conjugation class, built here so the figure needs no file.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "composer/losowanie.h"
#include "composer/wers.h"
#include "grammar/slownik.h"
#include "text/kodowanie.h"

namespace {

constexpr std::string_view kSylaby[] = {
    "ba", "ko", "mi",  "ro",  "sza", "te", "lu", "wie",  "dro",  "cze",
    "ga", "no", "pra", "śni", "zło", "ły", "ja", "chmu", "gwia", "rze",
};

// A noun pattern and the ending that its nominative takes.
struct TWzorRzeczownika {
  // The four numbers go unchanged into the noun's entry; the ending is UTF-8, as this source is,
  // until Slowo converts the finished word.
  uint8_t Osoba, Rodzaj, Zywotnosc, Deklinacja;
  std::string_view Koncowka;
};
// Each of the 20 rows is equally likely to be drawn, so 400 nouns give about 20 to a row.
constexpr TWzorRzeczownika kWzoryRzeczownikow[] = {
    {3, 1, 1, 3, "k"},     {3, 1, 0, 4, "niec"},  {3, 1, 1, 5, "ół"},    {3, 1, 0, 6, "ń"},
    {3, 1, 0, 7, "t"},     {3, 1, 1, 8, "sen"},   {3, 1, 1, 9, "r"},     {6, 1, 0, 50, "dzie"},
    {3, 2, 1, 101, "nie"}, {3, 2, 1, 102, "cho"}, {3, 2, 1, 103, "sto"}, {6, 2, 1, 150, "ty"},
    {6, 3, 1, 151, "wy"},  {6, 3, 1, 152, "ce"},  {3, 3, 0, 201, "mia"}, {3, 3, 0, 202, "ża"},
    {3, 3, 1, 203, "ka"},  {3, 3, 0, 204, "ta"},  {3, 3, 0, 205, "ria"}, {6, 2, 1, 250, "nia"},
};

struct TWzorCzasownika {
  uint8_t Koniugacja;
  std::string_view Koncowka;
};
constexpr TWzorCzasownika kWzoryCzasownikow[] = {
    {2, "szę"}, {3, "ję"}, {4, "am"}, {5, "mię"}, {6, "biorę"}, {7, "wię"}, {8, "dę"},
};
// Zero stands three times among the ten values, so about 30% of the verbs get it and about 10% get
// each of the others.
constexpr uint8_t kPrzyimkiZaimki[] = {0, 0, 0, 1, 2, 3, 4, 10, 14, 20};

// Joins the beginning, one to three random syllables and the ending, then converts the whole from
// UTF-8 to Windows-1250. With "czy " and "sz", a single drawn "ko" gives "czy kosz". Nothing here
// stops the same word from coming up twice.
CStr Slowo(std::mt19937& los, std::string_view koncowka, std::string_view poczatek = "") {
  std::string utf8(poczatek);
  for (uint32_t i = 0, ile = 1 + los() % 3; i < ile; ++i)
    utf8 += kSylaby[los() % std::size(kSylaby)];
  utf8 += koncowka;
  return CStr(Utf8NaCp1250(utf8));
}

// Starts from a reset dictionary, so repeated calls don't pile up entries. The fixed seed makes
// every call draw the same words, which keeps the figures comparable between runs; adding or
// reordering a draw changes all the words after it.
void ZbudujSlownik() {
  ZerujSlownik();
  std::mt19937 los(2024);
  for (int i = 0; i < 400; ++i) {
    const TWzorRzeczownika& w = kWzoryRzeczownikow[los() % std::size(kWzoryRzeczownikow)];
    Rzeczowniki.push_back({w.Osoba, w.Rodzaj, w.Zywotnosc, w.Deklinacja, Slowo(los, w.Koncowka)});
  }
  for (int i = 0; i < 300; ++i) {
    const TWzorCzasownika& w = kWzoryCzasownikow[los() % std::size(kWzoryCzasownikow)];
    Czasowniki.push_back({Slowo(los, w.Koncowka), static_cast<uint8_t>(los() % 7),
                          kPrzyimkiZaimki[los() % std::size(kPrzyimkiZaimki)], w.Koniugacja});
  }
  for (int i = 0; i < 300; ++i) {
    const uint32_t typ = los() % 10;
    // Draws 0 to 5 give 1, 6 to 8 give 2 and 9 gives 11, a split of about 60, 30 and 10 percent.
    // The ending below must follow the same choice: a draw of 7 gives 2, and so "ki".
    const uint8_t odmiana = typ < 6 ? 1 : typ < 9 ? 2 : 11;
    Przymiotniki.push_back({Slowo(los, odmiana == 1 ? "ny" : odmiana == 2 ? "ki" : "ój"), odmiana});
  }
  for (int i = 0; i < 200; ++i) Przyslowki.push_back(Slowo(los, "nie"));
  for (int i = 0; i < 50; ++i) Retoryczne.push_back(Slowo(los, "sz", "czy "));
  for (int i = 0; i < 50; ++i) Inne.push_back(Slowo(los, "ż"));
  // The counts are kept apart from the stores, so they are set once all words are in. Taking
  // size() also includes entries that were there before the loops.
  IleRzeczownikow = static_cast<uint16_t>(Rzeczowniki.size());
  IleCzasownikow = static_cast<uint16_t>(Czasowniki.size());
  IlePrzymiotnikow = static_cast<uint16_t>(Przymiotniki.size());
  IlePrzyslowkow = static_cast<uint16_t>(Przyslowki.size());
  IleRetorycznych = static_cast<uint16_t>(Retoryczne.size());
  IleInnych = static_cast<uint16_t>(Inne.size());
}

// One iteration is one verse line; lines go in stanzas (flags 1, 1, 1, 0).
void BM_PiszWers(benchmark::State& state) {
  // Built ahead of the timed loop, so its cost stays out of the figure.
  ZbudujSlownik();
  TKompozytor k(TLosowanie(1));
  std::string linia;
  // The counter i gives both the line's place in its stanza and the number of lines written.
  uint64_t i = 0, bajty = 0;
  for (auto _ : state) {
    PiszWers(k, i++ % 4 < 3 ? 1 : 0, linia);
    bajty += linia.size();
    benchmark::DoNotOptimize(linia.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(i));
  state.counters["bytes_per_line"] = static_cast<double>(bajty) / static_cast<double>(i);
  // Puts the dictionary back, so the made-up words don't reach a benchmark run later in this
  // process.
  ZerujSlownik();
}
BENCHMARK(BM_PiszWers);

// The same with the built-in words alone: the shortest lines.
void BM_PiszWersWbudowane(benchmark::State& state) {
  ZerujSlownik();
  TKompozytor k(TLosowanie(1));
  std::string linia;
  uint64_t i = 0;
  for (auto _ : state) {
    PiszWers(k, i++ % 4 < 3 ? 1 : 0, linia);
    benchmark::DoNotOptimize(linia.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(i));
}
BENCHMARK(BM_PiszWersWbudowane);

}  // namespace
