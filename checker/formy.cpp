// SPDX-License-Identifier: GPL-3.0-or-later
#include "checker/formy.h"

#include <algorithm>
#include <iterator>

#include "grammar/czasownik.h"
#include "grammar/przymiotnik.h"
#include "grammar/rzeczownik.h"
#include "text/kodowanie.h"

namespace {

constexpr std::string_view kPrzypadki[] = {"mianownik", "dopełniacz"_cp, "celownik",
                                           "biernik",   "miejscownik",   "narzędnik"_cp};
constexpr std::string_view kOsoby[] = {"ja", "ty", "on", "my", "wy", "oni"};

// Adjective places: number (3 singular, 6 plural), gender 1-3, case 1-6 and
// animacy 0-1, the last varying fastest.
constexpr uint8_t kLiczby[] = {3, 6};
constexpr std::string_view kNazwyLiczb[] = {"lp.", "lm."};
constexpr std::string_view kNazwyRodzajow[] = {"m.", "n.", "ż."_cp};
constexpr std::string_view kNazwyZywotnosci[] = {"żyw."_cp, "nieżyw."_cp};

// The twenty noun patterns, verb classes 1-8 and adjective types.
constexpr uint8_t kWzory[] = {3,   4,   5,   6,   7,   8,   9,   50,  101, 102,
                              103, 150, 151, 152, 201, 202, 203, 204, 205, 250};
constexpr uint8_t kWzoryMnogie[] = {50, 150, 151, 152, 250};
constexpr uint8_t kKlasy[] = {1, 2, 3, 4, 5, 6, 7, 8};
constexpr uint8_t kTypy[] = {1, 2, 11, 12};

const TOpisOdmiennego kOpisy[] = {
    {"rzeczownik", "wzór"_cp, "wzory", kWzory, 0},
    {"czasownik", "klasa", "klasy", kKlasy, 1},
    {"przymiotnik", "typ", "typy", kTypy, 12},
};
static_assert(std::size(kOpisy) == 3);

// Adds `tekst` for place `miejsce` unless an earlier place gave it.
void Dodaj(TFormy& formy, const CStr& tekst, uint8_t miejsce) {
  for (const TFormaWpisu& f : formy.Wszystkie())
    if (f.Tekst == tekst) return;
  formy.Formy[formy.Ile++] = {tekst, miejsce};
}

}  // namespace

void FormyRzeczownika(TRzeczownik rzeczownik, uint8_t wartosc, TFormy& formy) {
  rzeczownik.Deklinacja = wartosc;
  formy.Ile = 0;
  CStr forma;
  for (uint8_t przypadek = Mianownik; przypadek <= Narzednik; ++przypadek) {
    OdmienRzeczownik(rzeczownik, przypadek, forma);
    Dodaj(formy, forma, static_cast<uint8_t>(przypadek - 1));
  }
}

void FormyCzasownika(TCzasownik czasownik, uint8_t wartosc, TFormy& formy) {
  czasownik.Koniugacja = wartosc;
  formy.Ile = 0;
  CStr forma;
  for (uint8_t osoba = 1; osoba <= 6; ++osoba) {
    OdmienCzasownik(czasownik, osoba, forma);
    Dodaj(formy, forma, static_cast<uint8_t>(osoba - 1));
  }
}

void FormyPrzymiotnika(TPrzymiotnik przymiotnik, uint8_t wartosc, TFormy& formy) {
  przymiotnik.Odmiana = wartosc;
  formy.Ile = 0;
  CStr forma;
  uint8_t miejsce = 0;
  for (const uint8_t liczba : kLiczby)
    for (uint8_t rodzaj = 1; rodzaj <= 3; ++rodzaj)
      for (uint8_t przypadek = Mianownik; przypadek <= Narzednik; ++przypadek)
        for (uint8_t zywotnosc = 0; zywotnosc <= 1; ++zywotnosc) {
          OdmienPrzymiotnik(przymiotnik, liczba, przypadek, rodzaj, zywotnosc, forma);
          Dodaj(formy, forma, miejsce++);
        }
}

bool DlaWpisu(const TRzeczownik& rzeczownik, uint8_t wartosc) {
  const bool mnogi = std::ranges::find(kWzoryMnogie, wartosc) != std::end(kWzoryMnogie);
  if (rzeczownik.Osoba >= 1 && rzeczownik.Osoba <= 3) return !mnogi;
  if (rzeczownik.Osoba >= 4 && rzeczownik.Osoba <= 6) return mnogi;
  return true;
}

const TOpisOdmiennego& Opis(TOdmienny rodzaj) { return kOpisy[static_cast<std::size_t>(rodzaj)]; }

void DopiszMiejsce(TOdmienny rodzaj, uint8_t miejsce, std::string& tekst) {
  switch (rodzaj) {
    case TOdmienny::Rzeczownik: tekst += kPrzypadki[miejsce]; return;
    case TOdmienny::Czasownik: tekst += kOsoby[miejsce]; return;
    case TOdmienny::Przymiotnik: break;
  }
  const unsigned zywotnosc = miejsce % 2;
  const unsigned przypadek = miejsce / 2 % 6;
  const unsigned rodzajNazwy = miejsce / 12 % 3;
  const unsigned liczba = miejsce / 36;
  tekst += kPrzypadki[przypadek];
  tekst += ' ';
  tekst += kNazwyLiczb[liczba];
  tekst += ' ';
  tekst += kNazwyRodzajow[rodzajNazwy];
  if (przypadek + 1 == Biernik && liczba == 0 && rodzajNazwy == 0) {
    tekst += ' ';
    tekst += kNazwyZywotnosci[zywotnosc];
  }
}
