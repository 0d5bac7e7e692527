// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/pamiec_odmian.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "grammar/czasownik.h"
#include "grammar/rzeczownik.h"
#include "grammar/slownik.h"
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
  SprawdzCalyMagazyn(pamiec);

  CStr forma;
  pamiec.FormaRzeczownika(WbudowaneRzeczowniki, Dopelniacz, TPozycja::BezPrzyimka, forma);
  EXPECT_EQ(Cp1250NaUtf8(forma.view()), "psa");
}

// A store too large to remember from is inflected on every call, alike.
TEST_F(PamiecOdmian, ALargeStoreGivesTheSameForms) {
  for (int i = 0; i < 5000; ++i) DopiszRzeczownik(i % 2 ? "okno" : "ziemia", 3, 2, 1, i % 2 ? 103 : 205);
  SprawdzCalyMagazyn(pamiec);
}

}  // namespace
