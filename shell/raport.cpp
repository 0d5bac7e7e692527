// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/raport.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "grammar/czasownik.h"
#include "grammar/klasy.h"
#include "grammar/rzeczownik.h"
#include "grammar/slownik.h"
#include "shell/teksty.h"
#include "shell/wybor_slownika.h"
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

// A line of a table of classes: the entry's word, ": " and `klasy`, or
// "brak" for an entry that names none.
void LiniaKlas(const CStr& slowo, const std::string& klasy, std::string& linia) {
  linia = slowo.view();
  linia += ": ";
  linia += klasy.empty() ? kRaportBrakKlas : klasy;
}

// A verb's classes: the subject's, then the object's when it names them;
// "*" for a subject that names none.
std::string KlasyCzasownika(const TCzasownik& c) {
  if (c.Podmiot.Puste() && c.Dopelnienie.Puste()) return {};
  std::string klasy = c.Podmiot.Puste() ? "*" : OpisKlas(c.Podmiot);
  if (!c.Dopelnienie.Puste()) {
    klasy += kRaportDopelnienie;
    klasy += OpisKlas(c.Dopelnienie);
  }
  return klasy;
}

// An adjective's classes, and "samodzielny" after a semicolon.
std::string KlasyPrzymiotnika(const TPrzymiotnik& p) {
  std::string klasy = OpisKlas(p.Klasy);
  if (p.Samodzielny) {
    if (!klasy.empty()) klasy += "; ";
    klasy += kRaportSamodzielny;
  }
  return klasy;
}

// A table of classes: an empty line, its title underlined, and one line per
// dictionary entry of `magazyn` (past `wbudowane`) with `klasy` of it.
template <typename TWpis, typename TKlasyWpisu>
void TabelaKlas(std::string_view tytul, const std::vector<TWpis>& magazyn, std::size_t wbudowane,
                TKlasyWpisu klasy, const std::function<void(std::string_view)>& odbiorca,
                std::string& linia) {
  odbiorca({});
  odbiorca(tytul);
  odbiorca(std::string(tytul.size(), '-'));
  for (std::size_t i = wbudowane; i < magazyn.size(); ++i) {
    LiniaKlas(magazyn[i].Slowo, klasy(magazyn[i]), linia);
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
  odbiorca({});
  odbiorca(kRaportRzeczowniki);
  odbiorca(std::string(kRaportRzeczowniki.size(), '-'));
  // The tables walk the stores themselves, not their counters: after
  // ZwolnijSlownik the counters stay while the stores are empty.
  for (const TRzeczownik& rzeczownik : Rzeczowniki) {
    SzescForm(rzeczownik, OdmienRzeczownik, linia);
    odbiorca(linia);
  }
  odbiorca({});
  odbiorca(kRaportCzasowniki);
  odbiorca(std::string(kRaportCzasowniki.size(), '-'));
  for (const TCzasownik& czasownik : Czasowniki) {
    SzescForm(czasownik, OdmienCzasownik, linia);
    odbiorca(linia);
  }
  // The classes follow in tables of their own, so that the tables of forms
  // stay six forms a line; a dictionary without classes has none.
  if (!SlownikZKlasami) return;
  TabelaKlas(
      kRaportKlasyRzeczownikow, Rzeczowniki, WbudowaneRzeczowniki,
      [](const TRzeczownik& r) { return OpisKlas(r.Klasy); }, odbiorca, linia);
  TabelaKlas(kRaportKlasyCzasownikow, Czasowniki, WbudowaneCzasowniki, KlasyCzasownika, odbiorca,
             linia);
  TabelaKlas(kRaportKlasyPrzymiotnikow, Przymiotniki, WbudowanePrzymiotniki, KlasyPrzymiotnika,
             odbiorca, linia);
}

void TestujGramatyke(const std::string& nazwaSlownika, std::vector<std::string>& linie) {
  TestujGramatyke(nazwaSlownika, [&linie](std::string_view linia) { linie.emplace_back(linia); });
}
