// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/slownik.h"

#include <iterator>
#include <string_view>

#include "text/kodowanie.h"

// The stores must stand above kUstawiony: its initialiser resizes and fills them, and objects of
// one translation unit are initialised in the order they are defined.
std::vector<TRzeczownik> Rzeczowniki;
std::vector<TCzasownik> Czasowniki;
std::vector<TPrzymiotnik> Przymiotniki;
std::vector<CStr> Przyslowki;
std::vector<CStr> Retoryczne;
std::vector<CStr> Inne;
std::vector<TFormyWypisane> FormyWypisane;

uint16_t IleRzeczownikow = 0;
uint16_t IleCzasownikow = 0;
uint16_t IlePrzymiotnikow = 0;
uint16_t IlePrzyslowkow = 0;
uint16_t IleRetorycznych = 0;
uint16_t IleInnych = 0;
uint16_t IleFormWypisanych = 0;
// The ZerujSlownik call in kUstawiony raises this from 0 to 1 during start-up.
uint32_t PokolenieFormWypisanych = 0;

bool SlownikZKlasami = false;

namespace {

// Pronouns; the three without a word are subjects shown only by the verb.
constexpr TRzeczownik kWbudowaneRzeczowniki[] = {
    // clang-format off
    {1, 0, 0, 1, "ja", 0, KlasyZaimkow},      {4, 0, 0, 1, "my", 0, KlasyZaimkow},
    {5, 0, 0, 1, "wy", 0, KlasyZaimkow},      {3, 1, 0, 2, "ktoś"_cp, 0, KlasyZaimkow},
    {3, 1, 0, 2, "nikt", 0, KlasyZaimkow},    {3, 1, 0, 1, "on", 0, KlasyZaimkow},
    {3, 3, 0, 1, "ona", 0, KlasyZaimkow},     {4, 0, 0, 1, "", 0, KlasyZaimkow},
    {1, 0, 0, 1, "", 0, KlasyZaimkow},        {6, 1, 0, 1, "oni", 0, KlasyZaimkow},
    {2, 0, 0, 1, "", 0, KlasyZaimkow},
    // clang-format on
};
// WpiszWbudowane copies the whole array into a store of exactly this many entries, so one row too
// many would write past its end.
static_assert(std::size(kWbudowaneRzeczowniki) == WbudowaneRzeczowniki);

// True when the row at `i` has this person, gender and word.
constexpr bool Jest(uint16_t i, uint8_t osoba, uint8_t rodzaj, std::string_view slowo) {
  // Inside a static_assert an index past the array does not compile, so a wrong place constant
  // stops the build.
  const TRzeczownik& r = kWbudowaneRzeczowniki[i];
  return r.Osoba == osoba && r.Rodzaj == rodzaj && r.Slowo == slowo;
}
static_assert(Jest(kJa, 1, 0, "ja") && Jest(kMy, 4, 0, "my") && Jest(kWy, 5, 0, "wy"));
static_assert(Jest(kKtos, 3, 1, "ktoś"_cp) && Jest(kNikt, 3, 1, "nikt"));
static_assert(Jest(kOn, 3, 1, "on") && Jest(kOna, 3, 3, "ona") && Jest(kOni, 6, 1, "oni"));
// These three share an empty word and gender 0, so only the person tells them apart: 4, 1 and 2 at
// places 7, 8 and 10.
static_assert(Jest(kNiepisaneMy, 4, 0, "") && Jest(kNiepisaneJa, 1, 0, "") &&
              Jest(kNiepisaneTy, 2, 0, ""));

// Verb 0 is the composer's working entry; verb 1 is być.
constexpr TCzasownik kWbudowaneCzasowniki[] = {{"", 0, 0, 1}, {"jestem", 0, 0, 1}};
static_assert(std::size(kWbudowaneCzasowniki) == WbudowaneCzasowniki);
static_assert(kWbudowaneCzasowniki[kRoboczy].Slowo.empty() &&
              kWbudowaneCzasowniki[kJestem].Slowo == "jestem");

// "pełn" may stand alone too: "pełna smutku" for a person.
constexpr TPrzymiotnik kWbudowanePrzymiotniki[] = {{"pełn"_cp, 1, 0, {}, true}};
static_assert(std::size(kWbudowanePrzymiotniki) == WbudowanePrzymiotniki);
static_assert(kWbudowanePrzymiotniki[kPelny].Slowo == "pełn"_cp);

constexpr CStr kWbudowanePrzyslowki[] = {"nigdy"};
static_assert(std::size(kWbudowanePrzyslowki) == WbudowanePrzyslowki);
static_assert(kWbudowanePrzyslowki[kNigdy] == "nigdy");

// Runs before main: the lexicon holds the built-in words from the start.
const bool kUstawiony = [] {
  // Sizing comes first, because WpiszWbudowane writes through begin() and adds no entries itself.
  ZerujSlownik();
  WpiszWbudowane();
  return true;
}();

}  // namespace

// Each counter is set first and then serves as the new length, which keeps the two equal. With 500
// nouns stored, the resize to 11 drops the 489 from the dictionary and leaves the front untouched.
void ZerujSlownik() {
  SlownikZKlasami = false;
  IleRetorycznych = WbudowaneRetoryczne;
  IlePrzyslowkow = WbudowanePrzyslowki;
  IleInnych = WbudowaneInne;
  IleCzasownikow = WbudowaneCzasowniki;
  IleRzeczownikow = WbudowaneRzeczowniki;
  IlePrzymiotnikow = WbudowanePrzymiotniki;
  Retoryczne.resize(IleRetorycznych);
  Przyslowki.resize(IlePrzyslowkow);
  Inne.resize(IleInnych);
  Czasowniki.resize(IleCzasownikow);
  Rzeczowniki.resize(IleRzeczownikow);
  Przymiotniki.resize(IlePrzymiotnikow);
  IleFormWypisanych = 0;
  FormyWypisane.clear();
  // Raised even when the store was already empty, so a copy of listed forms taken before this call
  // counts as out of date.
  ++PokolenieFormWypisanych;
}

// Overwrites the front places only and leaves later entries alone. Retoryczne and Inne have no
// built-in entries, hence no copy for them.
void WpiszWbudowane() {
  std::copy(std::begin(kWbudowaneRzeczowniki), std::end(kWbudowaneRzeczowniki),
            Rzeczowniki.begin());
  std::copy(std::begin(kWbudowaneCzasowniki), std::end(kWbudowaneCzasowniki), Czasowniki.begin());
  std::copy(std::begin(kWbudowanePrzymiotniki), std::end(kWbudowanePrzymiotniki),
            Przymiotniki.begin());
  std::copy(std::begin(kWbudowanePrzyslowki), std::end(kWbudowanePrzyslowki), Przyslowki.begin());
}

// Afterwards the counters no longer match the empty stores, and places such as kJa hold nothing.
// Before the lexicon is used again, ZerujSlownik must restore the lengths and WpiszWbudowane the
// words, since the regrown entries are blank.
void ZwolnijSlownik() {
  // Swapping with empty vectors gives the memory back, unlike clear().
  std::vector<CStr>().swap(Retoryczne);
  std::vector<CStr>().swap(Przyslowki);
  std::vector<CStr>().swap(Inne);
  std::vector<TCzasownik>().swap(Czasowniki);
  std::vector<TRzeczownik>().swap(Rzeczowniki);
  std::vector<TPrzymiotnik>().swap(Przymiotniki);
  std::vector<TFormyWypisane>().swap(FormyWypisane);
  ++PokolenieFormWypisanych;
}
