// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/pamiec_odmian.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "grammar/czasownik.h"
#include "grammar/przymiotnik.h"
#include "grammar/rzeczownik.h"
#include "grammar/slownik.h"
#include "loading/Wczytywanie.h"
#include "tests/skrypt_losowania.h"
#include "text/kodowanie.h"

namespace {

constexpr TPozycja kPozycje[] = {TPozycja::BezPrzyimka, TPozycja::PoPrzyimku};

// Every noun and verb of the store, in every case and person (and outside
// them), asked twice: each answer is the grammar's own.
void SprawdzCalyMagazyn(TPamiecOdmian& pamiec) {
  for (uint16_t i = 0; i < IleRzeczownikow; ++i)
    for (int powtorka = 0; powtorka < 2; ++powtorka)
      for (uint8_t przypadek = 0; przypadek <= 7; ++przypadek)
        for (const TPozycja pozycja : kPozycje) {
          CStr oczekiwana, forma;
          OdmienRzeczownikWZdaniu(Rzeczowniki[i], przypadek, pozycja, oczekiwana);
          pamiec.FormaRzeczownika(i, przypadek, pozycja, forma);
          ASSERT_EQ(forma, oczekiwana) << "noun " << i << " case " << int(przypadek);
        }
  for (uint16_t i = 0; i < IleCzasownikow; ++i)
    for (int powtorka = 0; powtorka < 2; ++powtorka)
      for (uint8_t osoba = 0; osoba <= 7; ++osoba) {
        CStr oczekiwana, forma;
        OdmienCzasownik(Czasowniki[i], osoba, oczekiwana);
        pamiec.FormaCzasownika(i, osoba, forma);
        ASSERT_EQ(forma, oczekiwana) << "verb " << i << " person " << int(osoba);
      }
  // Adjectives in every agreement, also with numbers outside the grammar's.
  for (uint16_t i = 0; i < IlePrzymiotnikow; ++i)
    for (int powtorka = 0; powtorka < 2; ++powtorka)
      for (const uint8_t liczba : {0, 3, 6})
        for (uint8_t przypadek = 0; przypadek <= 7; ++przypadek)
          for (uint8_t rodzaj = 0; rodzaj <= 4; ++rodzaj)
            for (uint8_t zywotnosc = 0; zywotnosc <= 2; ++zywotnosc) {
              CStr oczekiwana;
              OdmienPrzymiotnik(Przymiotniki[i], liczba, przypadek, rodzaj, zywotnosc, oczekiwana);
              ASSERT_EQ(pamiec.Przymiotnik(i, liczba, przypadek, rodzaj, zywotnosc), oczekiwana)
                  << "adjective " << i << " " << int(liczba) << " " << int(przypadek) << " " << int(rodzaj) << " "
                  << int(zywotnosc);
            }
}

class PamiecOdmian : public ::testing::Test {
 protected:
  void SetUp() override {
    ZerujSlownik();
    WpiszWbudowane();
    DopiszRzeczownik("kot", 3, 1, 0, 7);
    DopiszRzeczownik("róża", 3, 3, 0, 202);
    DopiszRzeczownik("ona", 3, 3, 0, 1);  // a personal pronoun from the file
    DopiszRzeczownik("xyz", 3, 1, 1, 0);  // no pattern: no forms
    DopiszCzasownik("czytam", 4, 0, 4);
    DopiszCzasownik("śpię", 0, 10, 7);
    // One of each declension, and one of none.
    for (const auto& [slowo, odmiana] : {std::pair{"biały", 1}, {"drogi", 2}, {"mój", 11}, {"blond", 12}, {"xyz", 5}})
      DopiszPrzymiotnik(slowo, static_cast<uint8_t>(odmiana));
  }
  void TearDown() override { ZerujSlownik(); }

  TPamiecOdmian pamiec;
};

TEST_F(PamiecOdmian, GivesTheGrammarsFormsForEveryEntry) { SprawdzCalyMagazyn(pamiec); }

// An entry rewritten in place, or a store loaded anew over the same places,
// is inflected afresh, never served the forms of what stood there before.
TEST_F(PamiecOdmian, AnEntryChangedInPlaceIsInflectedAfresh) {
  SprawdzCalyMagazyn(pamiec);
  TRzeczownik& kot = Rzeczowniki[WbudowaneRzeczowniki];
  kot.Slowo = CStr("pies");
  kot.Deklinacja = 4;
  Rzeczowniki[WbudowaneRzeczowniki + 1].Zywotnosc = 1;
  Czasowniki[WbudowaneCzasowniki].Slowo = CStr("piszę"_cp);
  Czasowniki[WbudowaneCzasowniki + 1].PrzyimekZaimek = 20;
  Przymiotniki[WbudowanePrzymiotniki].Slowo = CStr("zielony");
  Przymiotniki[WbudowanePrzymiotniki + 1].Odmiana = 1;
  SprawdzCalyMagazyn(pamiec);

  CStr forma;
  pamiec.FormaRzeczownika(WbudowaneRzeczowniki, Dopelniacz, TPozycja::BezPrzyimka, forma);
  EXPECT_EQ(Cp1250NaUtf8(forma.view()), "psa");
}

// Entries that list their forms, loaded again with the same words in the
// same places but other forms, give the new forms.
TEST_F(PamiecOdmian, ListedFormsLoadedAnewAreTheNewOnes) {
  const auto wczytaj = [](std::string_view koncowka) {
    ZerujSlownik();
    WpiszWbudowane();
    const std::string k(koncowka);
    WczytajTekstSlownika("[Odmiany]\nrzeczownik 3 1 1 las las" + k + " las" + k + " las las" + k + " las" + k +
                         "\nczasownik 0 0 mam ma" + k + " ma" + k + " ma" + k + " ma" + k + " ma" + k +
                         "\nprzymiotnik 1 zły zł" + k + " zł" + k + " zł" + k + " złe zła złej złą źli złych złymi\n");
  };
  wczytaj("u");
  SprawdzCalyMagazyn(pamiec);
  wczytaj("x");
  SprawdzCalyMagazyn(pamiec);
}

// A store too large to remember from is inflected on every call, alike.
TEST_F(PamiecOdmian, ALargeStoreGivesTheSameForms) {
  for (int i = 0; i < 5000; ++i) DopiszRzeczownik(i % 2 ? "okno" : "ziemia", 3, 2, 1, i % 2 ? 103 : 205);
  SprawdzCalyMagazyn(pamiec);
}

}  // namespace
