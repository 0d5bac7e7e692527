// SPDX-License-Identifier: GPL-3.0-or-later
// For bench/sonda_sprawdzania.sh: loads a dictionary and prints, for each
// noun, verb and adjective entry read from it, its line and every form the
// program writes with PoliMorf's description of its place, one entry a line:
//   LINE <TAB> FORM|CLASSES|NUMBER|CASE|PERSON|VERBFORM|GENDERS <TAB> ...
// (UTF-8; the fields after the form are the bit masks of TMiejsceFormy).
#include <cstdio>
#include <string>

#include "checker/formy.h"
#include "checker/sprawdzanie.h"
#include "grammar/slownik.h"
#include "loading/Wczytywanie.h"
#include "text/kodowanie.h"

namespace {

template <typename TWpis, typename FWartosc>
void Wypisz(const std::vector<TWpis>& magazyn, std::size_t wbudowane,
            const std::vector<std::size_t>& linie, FWartosc wartosc,
            void (*budowa)(TWpis, uint8_t, bool, TFormyWpisu&)) {
  TFormyWpisu formy;
  std::array<TFormaWMiejscu, kNajwiecejMiejsc> doOceny;
  for (std::size_t i = wbudowane; i < magazyn.size(); ++i) {
    budowa(magazyn[i], wartosc(magazyn[i]), false, formy);
    const std::size_t ile = FormyDoOceny(formy, doOceny);
    std::string linia = std::to_string(linie[i - wbudowane]);
    for (std::size_t j = 0; j < ile; ++j) {
      const TMiejsceFormy& m = doOceny[j].Miejsce;
      linia += '\t';
      linia += Cp1250NaUtf8(doOceny[j].Tekst.view());
      for (const unsigned v : {unsigned(m.Klasy), unsigned(m.Liczba), unsigned(m.Przypadek),
                               unsigned(m.Osoba), unsigned(m.Forma), unsigned(m.Rodzaje)})
        linia += '|' + std::to_string(v);
    }
    std::puts(linia.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: formy_sondy DICTIONARY.slk\n", stderr);
    return 2;
  }
  TLinieWpisow linie;
  try {
    WczytajSlownik(argv[1], [&linie](uint8_t sekcja, std::size_t linia) {
      linie.Linie[sekcja - 1].push_back(linia);
    });
  } catch (const TBladPliku& blad) {
    std::fprintf(stderr, "%s\n", OpisBledu(blad).c_str());
    return 1;
  }
  Wypisz(
      Czasowniki, WbudowaneCzasowniki, linie.Linie[3],
      [](const TCzasownik& c) { return c.Koniugacja; }, &FormyCzasownika);
  Wypisz(
      Rzeczowniki, WbudowaneRzeczowniki, linie.Linie[4],
      [](const TRzeczownik& r) { return r.Deklinacja; }, &FormyRzeczownika);
  Wypisz(
      Przymiotniki, WbudowanePrzymiotniki, linie.Linie[5],
      [](const TPrzymiotnik& p) { return p.Odmiana; }, &FormyPrzymiotnika);
  return 0;
}
