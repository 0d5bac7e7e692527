// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/podzial.h"

#include <algorithm>
#include <cassert>
#include <iterator>

#include "grammar/przyimek.h"
#include "text/kodowanie.h"
#include "text/narzedzia.h"

namespace {

// Words other than the prepositions (kPrzyimki) that lean on the word after
// them: the negation and the openings of a comparison or a naming.
constexpr std::string_view kPrzedNastepnym[] = {"nie", "jak", "niczym", "a", "to"};

// Words that lean on the word before them.
constexpr std::string_view kPoPoprzednim[] = {"się"_cp, "sobie", "mi"};

template <std::size_t N>
constexpr std::size_t NajdluzszeZ(const std::string_view (&lista)[N]) {
  std::size_t n = 0;
  for (const std::string_view s : lista) n = std::max(n, s.size());
  return n;
}

template <std::size_t N>
bool Wsrod(std::string_view slowo, const std::string_view (&lista)[N]) {
  if (slowo.size() > NajdluzszeZ(lista)) return false;  // most words: none of the list's
  return std::any_of(std::begin(lista), std::end(lista),
                     [&](std::string_view wzor) { return RowneBezWielkosci(slowo, wzor); });
}

// The longest word that leans on the word after it.
constexpr std::size_t kNajdluzszyOpierajacy = [] {
  std::size_t n = NajdluzszeZ(kPrzedNastepnym);
  for (const TPrzyimek& p : kPrzyimki) n = std::max({n, p.Slowo.size(), p.Dluzsze.size()});
  return n;
}();

// True when `slowo` leans on the word after it: a preposition in either form,
// or one of kPrzedNastepnym.
bool OpieraSieNaNastepnym(std::string_view slowo) {
  if (slowo.size() > kNajdluzszyOpierajacy) return false;
  for (const TPrzyimek& p : kPrzyimki)
    if (RowneBezWielkosci(slowo, p.Slowo) ||
        (!p.Dluzsze.empty() && RowneBezWielkosci(slowo, p.Dluzsze)))
      return true;
  return Wsrod(slowo, kPrzedNastepnym);
}

}  // namespace

bool MoznaDzielicPrzy(std::string_view linia, std::size_t spacja) {
  assert(spacja < linia.size() && linia[spacja] == ' ');
  std::string_view przed = linia.substr(0, spacja);
  przed = przed.substr(przed.rfind(' ') + 1);  // the whole text when it has no space
  std::string_view po = linia.substr(spacja + 1);
  po = po.substr(0, po.find(' '));
  while (!po.empty() && RodzajGloski(static_cast<uint8_t>(po.back())) == 255) po.remove_suffix(1);
  return !OpieraSieNaNastepnym(przed) && !Wsrod(po, kPoPoprzednim);
}
