#include "grammar/slownik.h"

#include <iterator>

#include "text/kodowanie.h"

std::vector<TRzeczownik> Rzeczowniki;
std::vector<TCzasownik> Czasowniki;
std::vector<TPrzymiotnik> Przymiotniki;
std::vector<CStr> Przyslowki;
std::vector<CStr> Retoryczne;
std::vector<CStr> Inne;

uint16_t IleRzeczownikow = 0;
uint16_t IleCzasownikow = 0;
uint16_t IlePrzymiotnikow = 0;
uint16_t IlePrzyslowkow = 0;
uint16_t IleRetorycznych = 0;
uint16_t IleInnych = 0;

namespace {

// Pronouns; the three without a word are subjects shown only by the verb.
const TRzeczownik kWbudowaneRzeczowniki[] = {
    {1, 0, 0, 1, "ja"},        {4, 0, 0, 1, "my"},        {5, 0, 0, 1, "wy"},
    {3, 1, 0, 2, "ktoś"_cp},   {3, 1, 0, 2, "nikt"},      {3, 1, 0, 1, "on"},
    {3, 3, 0, 1, "ona"},       {4, 0, 0, 1, ""},          {1, 0, 0, 1, ""},
    {6, 1, 0, 1, "oni"},       {2, 0, 0, 1, ""},
};
static_assert(std::size(kWbudowaneRzeczowniki) == WbudowaneRzeczowniki);

// Verb 0 is the composer's working entry; verb 1 is być.
const TCzasownik kWbudowaneCzasowniki[] = {{"", 0, 0, 1}, {"jestem", 0, 0, 1}};
static_assert(std::size(kWbudowaneCzasowniki) == WbudowaneCzasowniki);

const TPrzymiotnik kWbudowanePrzymiotniki[] = {{"pełn"_cp, 1}};
static_assert(std::size(kWbudowanePrzymiotniki) == WbudowanePrzymiotniki);

const CStr kWbudowanePrzyslowki[] = {"nigdy"};
static_assert(std::size(kWbudowanePrzyslowki) == WbudowanePrzyslowki);

// Runs before main: the lexicon holds the built-in words from the start.
const bool kUstawiony = [] {
  ZerujSlownik();
  WpiszWbudowane();
  return true;
}();

}  // namespace

void ZerujSlownik() {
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
}

void WpiszWbudowane() {
  std::copy(std::begin(kWbudowaneRzeczowniki), std::end(kWbudowaneRzeczowniki), Rzeczowniki.begin());
  std::copy(std::begin(kWbudowaneCzasowniki), std::end(kWbudowaneCzasowniki), Czasowniki.begin());
  std::copy(std::begin(kWbudowanePrzymiotniki), std::end(kWbudowanePrzymiotniki), Przymiotniki.begin());
  std::copy(std::begin(kWbudowanePrzyslowki), std::end(kWbudowanePrzyslowki), Przyslowki.begin());
}

void ZwolnijSlownik() {
  // Swapping with empty vectors gives the memory back, unlike clear().
  std::vector<CStr>().swap(Retoryczne);
  std::vector<CStr>().swap(Przyslowki);
  std::vector<CStr>().swap(Inne);
  std::vector<TCzasownik>().swap(Czasowniki);
  std::vector<TRzeczownik>().swap(Rzeczowniki);
  std::vector<TPrzymiotnik>().swap(Przymiotniki);
}
