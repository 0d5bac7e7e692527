// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/raport.h"

#include <string_view>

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

// Appends " [klasy]" to `linia` when `klasy` is not empty.
void DopiszKlasy(std::string_view klasy, std::string& linia) {
  if (klasy.empty()) return;
  linia += " [";
  linia += klasy;
  linia += ']';
}

// A verb's classes: the subject's, then " : " and the object's when it names
// them; "*" for a side that names none.
std::string KlasyCzasownika(const TCzasownik& c) {
  if (c.Podmiot.Puste() && c.Dopelnienie.Puste()) return {};
  std::string klasy = c.Podmiot.Puste() ? "*" : OpisKlas(c.Podmiot);
  if (!c.Dopelnienie.Puste()) klasy += " : " + OpisKlas(c.Dopelnienie);
  return klasy;
}

// An adjective's line in the table of classes: its word and classes, and
// "samodzielny" after a semicolon.
void LiniaPrzymiotnika(const TPrzymiotnik& p, std::string& linia) {
  linia = p.Slowo.view();
  std::string klasy = OpisKlas(p.Klasy);
  if (p.Samodzielny)
    klasy += klasy.empty() ? kRaportSamodzielny : "; " + std::string(kRaportSamodzielny);
  DopiszKlasy(klasy, linia);
}

}  // namespace

void TestujGramatyke(const std::string& nazwaSlownika,
                     const std::function<void(std::string_view)>& odbiorca) {
  // One line's buffer, reused by every line.
  std::string linia(kRaportPlik);
  linia += Utf8NaCp1250(nazwaSlownika);
  odbiorca(linia);
  odbiorca({});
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
  // ZwolnijSlownik the counters stay while the stores are empty. The classes
  // stand after the dictionary's entries only.
  for (std::size_t i = 0; i < Rzeczowniki.size(); ++i) {
    SzescForm(Rzeczowniki[i], OdmienRzeczownik, linia);
    if (i >= WbudowaneRzeczowniki) DopiszKlasy(OpisKlas(Rzeczowniki[i].Klasy), linia);
    odbiorca(linia);
  }
  odbiorca({});
  odbiorca(kRaportCzasowniki);
  odbiorca(std::string(kRaportCzasowniki.size(), '-'));
  for (const TCzasownik& czasownik : Czasowniki) {
    SzescForm(czasownik, OdmienCzasownik, linia);
    DopiszKlasy(KlasyCzasownika(czasownik), linia);
    odbiorca(linia);
  }
  // Adjectives have a table only in a dictionary with classes.
  if (!SlownikZKlasami) return;
  odbiorca({});
  odbiorca(kRaportPrzymiotniki);
  odbiorca(std::string(kRaportPrzymiotniki.size(), '-'));
  for (std::size_t i = WbudowanePrzymiotniki; i < Przymiotniki.size(); ++i) {
    LiniaPrzymiotnika(Przymiotniki[i], linia);
    odbiorca(linia);
  }
}

void TestujGramatyke(const std::string& nazwaSlownika, std::vector<std::string>& linie) {
  TestujGramatyke(nazwaSlownika, [&linie](std::string_view linia) { linie.emplace_back(linia); });
}
