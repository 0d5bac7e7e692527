// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the dictionary loader and to the line readers.
// Besides the sanitizers' checks, it stops on any broken promise: a counter
// that differs from its store's length, a changed built-in word, a cursor
// outside the rules of the readers.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "grammar/slownik.h"
#include "loading/Wczytywanie.h"
#include "text/kodowanie.h"
#include "text/narzedzia.h"

namespace {

void Wymagaj(bool warunek) {
  if (!warunek) __builtin_trap();
}

void SprawdzMagazyny() {
  Wymagaj(IleRzeczownikow == Rzeczowniki.size() && IleCzasownikow == Czasowniki.size() &&
          IlePrzymiotnikow == Przymiotniki.size() && IlePrzyslowkow == Przyslowki.size() &&
          IleRetorycznych == Retoryczne.size() && IleInnych == Inne.size());
  Wymagaj(IleRzeczownikow >= WbudowaneRzeczowniki && IleCzasownikow >= WbudowaneCzasowniki &&
          IlePrzymiotnikow >= WbudowanePrzymiotniki && IlePrzyslowkow >= WbudowanePrzyslowki);
  Wymagaj(Rzeczowniki[kJa].Slowo.view() == "ja" && Rzeczowniki[kKtos].Slowo.view() == "ktoś"_cp &&
          Rzeczowniki[kNiepisaneTy].Slowo.empty() && Rzeczowniki[kNiepisaneTy].Osoba == 2);
  Wymagaj(Czasowniki[kJestem].Slowo.view() == "jestem" &&
          Przymiotniki[kPelny].Slowo.view() == "pełn"_cp && Przyslowki[kNigdy].view() == "nigdy");
}

// Each reader from a few starting positions of the text read as one line.
void SprawdzCzytniki(std::string_view linia) {
  std::string token;
  const std::size_t ostatnia = std::min<std::size_t>(linia.size() + 2, 64);
  for (std::size_t start = 1; start <= ostatnia; ++start) {
    const bool wLinii = start <= linia.size();
    std::size_t p = start;
    PominOdstepy(linia, p);
    Wymagaj(p >= start && (!wLinii || p <= linia.size()));
    Wymagaj(!wLinii || p == linia.size() ||
            RodzajZnaku(static_cast<uint8_t>(linia[p - 1])) != ZnakOdstep);

    // The token is the bytes consumed, less the quotes of a quoted text.
    p = start;
    CzytajSlowo(linia, p, token);
    if (wLinii && RodzajZnaku(static_cast<uint8_t>(linia[start - 1])) == ZnakCudzyslow)
      Wymagaj(token.size() + start + 1 == p && p <= linia.size() + 1);
    else
      Wymagaj(token.size() + start == p + 1 &&
              linia.substr(std::min(start - 1, linia.size()), token.size()) == token);

    p = start;
    CzytajLiczbe(linia, p, token);
    Wymagaj(token.size() + start == p + 1);
    Wymagaj(token.find(',') == std::string::npos);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, std::size_t rozmiar) {
  const std::string_view tekst(reinterpret_cast<const char*>(dane), rozmiar);
  WczytajTekstSlownika(tekst);
  SprawdzMagazyny();
  SprawdzCzytniki(tekst.substr(0, tekst.find('\n')));
  return 0;
}
