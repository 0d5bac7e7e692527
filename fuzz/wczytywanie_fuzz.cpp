// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the dictionary loader, the encoding detector, the
// UTF-8 decoder and the line readers. Besides the sanitizers' checks, it
// stops on any broken promise: a counter that differs from its store's
// length, a changed built-in word, a result whose counts disagree with its
// stores or its records, a detector whose answer depends on how the text is
// cut, a cursor outside the rules of the readers.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "grammar/slownik.h"
#include "loading/KodowanieSlownika.h"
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

// The loader's result against the stores and itself.
void SprawdzWynik(const TWynikWczytania& w) {
  const uint64_t dopisane =
      (IleRzeczownikow - WbudowaneRzeczowniki) + (IleCzasownikow - WbudowaneCzasowniki) +
      (IlePrzymiotnikow - WbudowanePrzymiotniki) + (IlePrzyslowkow - WbudowanePrzyslowki) +
      (IleRetorycznych - WbudowaneRetoryczne) + (IleInnych - WbudowaneInne);
  Wymagaj(w.Wpisy == dopisane);
  uint64_t pominiete = 0;
  for (const uint64_t n : w.Pominiete) pominiete += n;
  Wymagaj(w.Pominiecia.size() == std::min<uint64_t>(pominiete, kNajwiecejPominiec));
  std::size_t poprzednia = 0;
  for (const TPominiecie& p : w.Pominiecia) {
    Wymagaj(p.Linia > poprzednia && p.Tekst.size() <= kDlugoscTekstuPominiecia);
    poprzednia = p.Linia;
  }
}

// The detector gives one answer however the text is cut, and the decoder
// takes one byte for each fault and counts as the converter does.
void SprawdzKodowanie(std::string_view tekst) {
  const TRozpoznanieKodowania calosc = RozpoznajKodowanie(tekst);
  TRozpoznanieKodowania kawalki;
  std::size_t od = 0, do_ = 0;
  while (!kawalki.Gotowe()) {
    do_ = std::min(tekst.size(), do_ + 7);
    od += kawalki.Dodaj(tekst.substr(od, do_ - od), do_ == tekst.size());
    if (do_ == tekst.size()) break;
  }
  Wymagaj(calosc.Kodowanie() == kawalki.Kodowanie() && calosc.DlugoscBom() == kawalki.DlugoscBom());
  Wymagaj(calosc.KoniecLiniiCr() == kawalki.KoniecLiniiCr());

  std::size_t zle = 0;
  for (std::size_t i = 0; i < tekst.size();) {
    const std::size_t przed = i;
    const char32_t z = DekodujUtf8(tekst, i);
    Wymagaj(i > przed && i <= przed + 4 && i <= tekst.size());
    Wymagaj(z == kBladUtf8 ? i == przed + 1 : z <= 0x10FFFF && (z < 0xD800 || z > 0xDFFF));
    zle += z == kBladUtf8;
  }
  std::string cel(tekst.size(), '\0');
  const TZamianaUtf8 zamiana = Utf8NaCp1250W(tekst, cel.data());
  Wymagaj(zamiana.ZleBajty == zle && zamiana.Dlugosc <= tekst.size());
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
  SprawdzWynik(WczytajTekstSlownika(tekst));
  SprawdzMagazyny();
  SprawdzKodowanie(tekst.substr(0, 4096));
  // The same bytes as UTF-16 text: converted, then loaded.
  SprawdzWynik(WczytajTekstSlownika(std::string("\xFF\xFE") + std::string(tekst.substr(0, 4096))));
  SprawdzMagazyny();
  SprawdzCzytniki(tekst.substr(0, tekst.find('\n')));
  return 0;
}
