// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/pamiec_slow.h"

#include <string>
#include <unordered_map>

#include "grammar/slownik.h"

namespace {

// The stores' sizes and built-in entries, in TRodzajSlowa order.
uint16_t Ile(std::size_t k) {
  const uint16_t ile[] = {IleRzeczownikow, IleCzasownikow, IlePrzymiotnikow, IlePrzyslowkow};
  return ile[k];
}
constexpr uint16_t kWbudowane[] = {WbudowaneRzeczowniki, WbudowaneCzasowniki, WbudowanePrzymiotniki,
                                   WbudowanePrzyslowki};

std::string_view Tekst(std::size_t k, uint16_t i) {
  switch (k) {
    case 0: return Rzeczowniki[i].Slowo;
    case 1: return Czasowniki[i].Slowo;
    case 2: return Przymiotniki[i].Slowo;
    default: return Przyslowki[i];
  }
}

}  // namespace

std::string_view RdzenSlowa(std::string_view slowo) {
  if (slowo.size() >= 6) return slowo.substr(0, 5);
  if (slowo.size() >= 4) return slowo.substr(0, 4);
  return slowo;
}

void TPamiecSlow::Poznaj() {
  // Words meet by their roots (mieniący and mienię się, cichy and cicho);
  // a text of several words (an adverb such as "co dzień") by the whole text.
  std::unordered_map<std::string, uint32_t> numery;
  uint32_t nastepny = 1;
  for (std::size_t k = 0; k < slowa_.size(); ++k) {
    slowa_[k].assign(Ile(k), 0);
    for (uint16_t i = kWbudowane[k]; i < Ile(k); ++i) {
      const std::string_view tekst = Tekst(k, i);
      const bool rdzen = tekst.find(' ') == std::string_view::npos;
      std::string klucz(1, rdzen ? 'R' : 'T');
      klucz += rdzen ? RdzenSlowa(tekst) : tekst;
      const auto [it, nowe] = numery.try_emplace(klucz, nastepny);
      nastepny += nowe;
      slowa_[k][i] = it->second;
    }
  }
  strofy_.assign(nastepny, 0);
  wers_ = 0;
}
