// SPDX-License-Identifier: GPL-3.0-or-later
// The checker's side of a dictionary: arbitrary bytes loaded as a dictionary,
// and every entry's forms built under every declension value the checker
// tries (and a few it never offers), each as PoliMorf would judge it; and the
// same bytes read as a zip archive and as PoliMorf's automaton, with a few
// lookups. Besides the sanitizers' checks, it stops on any broken promise: a
// form longer than 32 bytes, more forms than their array holds, a form to
// judge without a place, a lookup that gives analyses of a damaged automaton.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "checker/formy.h"
#include "grammar/slownik.h"
#include "loading/Wczytywanie.h"
#include "polimorf/archiwum.h"
#include "polimorf/polimorf.h"

namespace {

void Wymagaj(bool warunek) {
  if (!warunek) __builtin_trap();
}

// Declension values beyond those the checker offers: 0 and the top byte.
constexpr uint8_t kInneWartosci[] = {0, 13, 99, 255};

template <typename TWpis, typename TBuduj>
void SprawdzWpis(const TWpis& wpis, TOdmienny rodzaj, TBuduj buduj) {
  TFormyWpisu formy;
  std::array<TFormaWMiejscu, kNajwiecejMiejsc> doOceny;
  auto sprawdz = [&](uint8_t wartosc) {
    for (const bool rozne : {false, true}) {
      buduj(wpis, wartosc, rozne, formy);
      Wymagaj(formy.Ile <= TFormyWpisu::Pojemnosc);
      for (const TFormaWpisu& f : formy.Wszystkie()) Wymagaj(f.Tekst.size() <= CStr::Pojemnosc);
      Wymagaj(FormyDoOceny(formy, doOceny) <= kNajwiecejMiejsc);
    }
  };
  for (const uint8_t w : Opis(rodzaj).Wartosci) sprawdz(w);
  for (const uint8_t w : kInneWartosci) sprawdz(w);
}

void SprawdzSlownik(std::string_view tekst) {
  ZerujSlownik();
  WpiszWbudowane();
  WczytajTekstSlownika(tekst);
  // Entries cut down so that a large input stays quick.
  constexpr std::size_t kNajwiecej = 64;
  for (std::size_t i = 0; i < IleRzeczownikow && i < kNajwiecej; ++i)
    SprawdzWpis(Rzeczowniki[i], TOdmienny::Rzeczownik, FormyRzeczownika);
  for (std::size_t i = 0; i < IleCzasownikow && i < kNajwiecej; ++i)
    SprawdzWpis(Czasowniki[i], TOdmienny::Czasownik, FormyCzasownika);
  for (std::size_t i = 0; i < IlePrzymiotnikow && i < kNajwiecej; ++i)
    SprawdzWpis(Przymiotniki[i], TOdmienny::Przymiotnik, FormyPrzymiotnika);
}

void SprawdzPoliMorf(std::string_view bajty) {
  std::vector<std::uint8_t> dane;
  std::string blad;
  if (WyjmijZBajtow(bajty, TPoliMorf::kAutomat, dane, blad)) Wymagaj(blad.empty());
  else Wymagaj(dane.empty());

  TPoliMorf slownik;
  const std::vector<std::uint8_t> automat(bajty.begin(), bajty.end());
  const bool otwarty =
      slownik.Wczytaj(automat, "fsa.dict.separator=;\nfsa.dict.encoder=PREFIX\n", blad);
  TAnalizy analizy;
  const std::string_view formy[] = {"kot", "a", "gwiazda", "żółw", bajty.substr(0, 16)};
  for (const std::string_view forma : formy) {
    if (!slownik.Znajdz(forma, analizy)) Wymagaj(analizy.empty());
    if (!otwarty) Wymagaj(analizy.empty());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, std::size_t rozmiar) {
  const std::string_view tekst(reinterpret_cast<const char*>(dane), rozmiar);
  SprawdzSlownik(tekst);
  SprawdzPoliMorf(tekst);
  return 0;
}
