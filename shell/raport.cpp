// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/raport.h"

#include <string_view>

#include "grammar/czasownik.h"
#include "grammar/rzeczownik.h"
#include "grammar/slownik.h"
#include "shell/teksty.h"
#include "text/kodowanie.h"

namespace {

// One count line per store, in the report's order: its label (15 bytes), the
// store's counter and how many of its entries are built in.
struct TWierszLiczby {
  std::string_view Etykieta;
  const uint16_t* Licznik;
  uint16_t Wbudowane;
};

constexpr TWierszLiczby kLiczby[] = {
    {"Retorycznych:  ", &IleRetorycznych, WbudowaneRetoryczne},
    {"Przysłówków:   "_cp, &IlePrzyslowkow, WbudowanePrzyslowki},
    {"Innych słów:   "_cp, &IleInnych, WbudowaneInne},
    {"Czasowników:   "_cp, &IleCzasownikow, WbudowaneCzasowniki},
    {"Rzeczowników:  "_cp, &IleRzeczownikow, WbudowaneRzeczowniki},
    {"Przymiotników: "_cp, &IlePrzymiotnikow, WbudowanePrzymiotniki},
};
static_assert([] {
  for (const auto& w : kLiczby)
    if (w.Etykieta.size() != 15) return false;
  return true;
}());

constexpr std::string_view kOddzielForm = ", ";

// The six forms that `odmien` gives for `wpis`, joined by ", ", in `linia`.
template <typename TWpis, typename TOdmiana>
void SzescForm(const TWpis& wpis, TOdmiana odmien, std::string& linia) {
  linia.clear();
  CStr forma;
  for (uint8_t numer = 1; numer <= 6; ++numer) {
    if (numer > 1) linia += kOddzielForm;
    odmien(wpis, numer, forma);
    linia += forma.view();
  }
}

// One table of the report: an empty line, the heading underlined, then the
// six forms of each entry of `magazyn`, a line each, made in `linia`.
template <typename TWpis, typename TOdmiana>
void Tabela(std::string_view naglowek, const std::vector<TWpis>& magazyn, TOdmiana odmien,
            const std::function<void(std::string_view)>& odbiorca, std::string& linia) {
  odbiorca({});
  odbiorca(naglowek);
  odbiorca(std::string(naglowek.size(), '-'));
  for (const TWpis& wpis : magazyn) {
    SzescForm(wpis, odmien, linia);
    odbiorca(linia);
  }
}

}  // namespace

void TestujGramatyke(const std::string& nazwaSlownika,
                     const std::function<void(std::string_view)>& odbiorca) {
  // One line's buffer, reused by every line.
  std::string linia(kRaportPlik);
  linia += Utf8NaCp1250(nazwaSlownika);
  odbiorca(linia);
  odbiorca({});
  odbiorca(kRaportLiczby);
  for (const TWierszLiczby& w : kLiczby) {
    const int wszystkie = *w.Licznik;
    linia = w.Etykieta;
    linia += std::to_string(wszystkie - w.Wbudowane);
    linia += " (z ";
    linia += std::to_string(wszystkie);
    linia += ")";
    odbiorca(linia);
  }
  // The tables walk the stores themselves, not their counters: after
  // ZwolnijSlownik the counters stay while the stores are empty.
  Tabela(kRaportRzeczowniki, Rzeczowniki, OdmienRzeczownik, odbiorca, linia);
  Tabela(kRaportCzasowniki, Czasowniki, OdmienCzasownik, odbiorca, linia);
}

void TestujGramatyke(const std::string& nazwaSlownika, std::vector<std::string>& linie) {
  TestujGramatyke(nazwaSlownika, [&linie](std::string_view linia) { linie.emplace_back(linia); });
}
