// SPDX-License-Identifier: GPL-3.0-or-later
#include "checker/sprawdzanie.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "checker/formy.h"
#include "grammar/slownik.h"
#include "text/kodowanie.h"

namespace {

// A line found, before it gets its file prefix; `tekst` is Windows-1250.
struct TZnalezisko {
  std::size_t Linia;
  std::string Tekst;
};

// Known when it is not empty and each of its words is known.
bool FormaZnana(TPisownia& pisownia, const CStr& forma) {
  if (forma.empty()) return false;
  bool znana = true;
  KazdeSlowo(forma.view(), [&](std::string_view slowo) { znana = znana && pisownia.Znane(slowo); });
  return znana;
}

bool WszystkieZnane(TPisownia& pisownia, const TFormy& formy) {
  return std::ranges::all_of(formy.Wszystkie(),
                             [&](const TFormaWpisu& f) { return FormaZnana(pisownia, f.Tekst); });
}

// The values of `opis` other than `wlasna` that suit the entry and under which
// every form is known, nearest to `wlasna` first; the uninflecting value only
// when no other fits.
template <typename TWpis>
std::string Pasujace(const TOpisOdmiennego& opis, const TWpis& wpis, uint8_t wlasna,
                     void (*budowa)(TWpis, uint8_t, TFormy&), TPisownia& pisownia) {
  uint8_t pasujace[256];
  std::size_t ile = 0;
  bool nieodmiennaPasuje = false;
  TFormy formy;
  for (const uint8_t wartosc : opis.Wartosci) {
    if (wartosc == wlasna || !DlaWpisu(wpis, wartosc)) continue;
    budowa(wpis, wartosc, formy);
    if (!WszystkieZnane(pisownia, formy)) continue;
    if (wartosc == opis.Nieodmienna) {
      nieodmiennaPasuje = true;
    } else {
      pasujace[ile++] = wartosc;
    }
  }
  if (ile == 0 && nieodmiennaPasuje) pasujace[ile++] = opis.Nieodmienna;
  const auto odleglosc = [wlasna](uint8_t w) { return std::abs(int{w} - int{wlasna}); };
  std::stable_sort(pasujace, pasujace + ile,
                   [&](uint8_t a, uint8_t b) { return odleglosc(a) < odleglosc(b); });
  if (ile == 0) return "brak";
  std::string tekst;
  for (const uint8_t wartosc : std::span(pasujace, ile)) {
    if (!tekst.empty()) tekst += ", ";
    tekst += std::to_string(wartosc);
  }
  return tekst;
}

// The line of an inflected entry with an unknown form, or nothing.
template <typename TWpis>
void SprawdzOdmienny(TOdmienny rodzaj, const TWpis& wpis, uint8_t wlasna,
                     void (*budowa)(TWpis, uint8_t, TFormy&), std::size_t linia,
                     TPisownia& pisownia, std::vector<TZnalezisko>& znaleziska) {
  TFormy formy;
  budowa(wpis, wlasna, formy);
  std::string nieznane;
  for (const TFormaWpisu& forma : formy.Wszystkie()) {
    if (FormaZnana(pisownia, forma.Tekst)) continue;
    if (!nieznane.empty()) nieznane += ", ";
    nieznane += forma.Tekst.empty() ? std::string_view("brak formy") : forma.Tekst.view();
    nieznane += " (";
    DopiszMiejsce(rodzaj, forma.Miejsce, nieznane);
    nieznane += ')';
  }
  if (nieznane.empty()) return;
  const TOpisOdmiennego& opis = Opis(rodzaj);
  std::string tekst(opis.Nazwa);
  tekst += " \"";
  tekst += wpis.Slowo.view();
  tekst += "\" (";
  tekst += opis.Cecha;
  tekst += ' ';
  tekst += std::to_string(wlasna);
  tekst += "): nieznane formy: ";
  tekst += nieznane;
  tekst += "; pasują "_cp;
  tekst += opis.Cechy;
  tekst += ": ";
  tekst += Pasujace(opis, wpis, wlasna, budowa, pisownia);
  znaleziska.push_back({linia, std::move(tekst)});
}

// One line for each unknown word of a listed entry; returns how many.
std::size_t SprawdzSlowa(std::string_view nazwa, const CStr& wpis, std::size_t linia,
                         TPisownia& pisownia, std::vector<TZnalezisko>& znaleziska) {
  std::size_t ile = 0;
  KazdeSlowo(wpis.view(), [&](std::string_view slowo) {
    if (pisownia.Znane(slowo)) return;
    std::string tekst(nazwa);
    tekst += " \"";
    tekst += wpis.view();
    tekst += "\": nieznane słowo: "_cp;
    tekst += slowo;
    znaleziska.push_back({linia, std::move(tekst)});
    ++ile;
  });
  return ile;
}

// The line of the i-th entry read into a store of section `sekcja`.
std::size_t LiniaWpisu(const TLinieWpisow& linie, std::size_t sekcja, std::size_t i) {
  const std::vector<std::size_t>& numery = linie.Linie[sekcja - 1];
  return i < numery.size() ? numery[i] : 0;
}

}  // namespace

TWynikSprawdzenia SprawdzWpisy(std::string_view plik, const TLinieWpisow& linie,
                               TPisownia& pisownia) {
  TWynikSprawdzenia wynik;
  std::vector<TZnalezisko> znaleziska;

  // The listed kinds: section number, store, built-in count and name.
  const struct {
    std::size_t Sekcja;
    const std::vector<CStr>& Magazyn;
    std::size_t Wbudowane;
    std::string_view Nazwa;
  } kListy[] = {
      {1, Retoryczne, WbudowaneRetoryczne, "zwrot retoryczny"},
      {2, Przyslowki, WbudowanePrzyslowki, "przysłówek"_cp},
      {3, Inne, WbudowaneInne, "inne słowo"_cp},
  };
  for (const auto& lista : kListy) {
    for (std::size_t i = lista.Wbudowane; i < lista.Magazyn.size(); ++i) {
      ++wynik.Wpisy;
      wynik.NieznaneSlowa +=
          SprawdzSlowa(lista.Nazwa, lista.Magazyn[i],
                       LiniaWpisu(linie, lista.Sekcja, i - lista.Wbudowane), pisownia, znaleziska);
    }
  }

  const auto odmienny = [&](auto rodzaj, const auto& magazyn, std::size_t wbudowane,
                            std::size_t sekcja, auto wartosc, auto budowa) {
    for (std::size_t i = wbudowane; i < magazyn.size(); ++i) {
      ++wynik.Wpisy;
      const std::size_t przed = znaleziska.size();
      SprawdzOdmienny(rodzaj, magazyn[i], wartosc(magazyn[i]), budowa,
                      LiniaWpisu(linie, sekcja, i - wbudowane), pisownia, znaleziska);
      wynik.WpisyZNieznanymi += znaleziska.size() - przed;
    }
  };
  odmienny(
      TOdmienny::Czasownik, Czasowniki, WbudowaneCzasowniki, 4,
      [](const TCzasownik& c) { return c.Koniugacja; }, &FormyCzasownika);
  odmienny(
      TOdmienny::Rzeczownik, Rzeczowniki, WbudowaneRzeczowniki, 5,
      [](const TRzeczownik& r) { return r.Deklinacja; }, &FormyRzeczownika);
  odmienny(
      TOdmienny::Przymiotnik, Przymiotniki, WbudowanePrzymiotniki, 6,
      [](const TPrzymiotnik& p) { return p.Odmiana; }, &FormyPrzymiotnika);

  std::ranges::stable_sort(znaleziska, {}, &TZnalezisko::Linia);
  const std::string przedrostek = std::string(plik) + ":";
  for (const TZnalezisko& z : znaleziska)
    wynik.Linie.push_back(przedrostek + std::to_string(z.Linia) + ": " + Cp1250NaUtf8(z.Tekst));
  wynik.Linie.push_back("Sprawdzone wpisy: " + std::to_string(wynik.Wpisy) +
                        ", wpisy z nieznanymi formami: " + std::to_string(wynik.WpisyZNieznanymi) +
                        ", nieznane słowa: " + std::to_string(wynik.NieznaneSlowa));
  return wynik;
}
