// SPDX-License-Identifier: GPL-3.0-or-later
// Entries that list their own forms: how a line of [Odmiany] loads, and
// that the inflection functions give exactly the listed forms.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "grammar/czasownik.h"
#include "grammar/przymiotnik.h"
#include "grammar/rzeczownik.h"
#include "grammar/sekcje.h"
#include "grammar/slownik.h"
#include "grammar/wypisane.h"
#include "loading/Wczytywanie.h"
#include "text/kodowanie.h"

namespace {

// Inflected forms are in CP1250, so they are converted before being compared with the UTF-8
// literals of the tests.
std::string Utf8(const CStr& s) { return Cp1250NaUtf8(s.view()); }

// The six forms an inflection function gives, joined by spaces (UTF-8).
template <typename TWpis, typename FOdmien>
std::string Szesc(const TWpis& wpis, FOdmien odmien) {
  // Works for nouns and verbs alike, because both inflection functions take the entry, a number
  // from 1 to 6 (case or person) and the output. Adjectives need more arguments and are tested by
  // direct calls.
  std::string w;
  CStr forma;
  for (uint8_t i = 1; i <= 6; ++i) {
    odmien(wpis, i, forma);
    if (i > 1) w += ' ';
    w += Utf8(forma);
  }
  return w;
}

// The stores and their counts are global. Emptying them after each test lets the next one count
// its entries from the built-in ones.
class Wypisane : public ::testing::Test {
 protected:
  void TearDown() override { ZerujSlownik(); }
};

TEST_F(Wypisane, ListedEntriesJoinTheirKindsStoresAndGiveTheirForms) {
  std::vector<std::pair<uint8_t, std::size_t>> zapisane;
  // The lines also vary the writing: the kind in any letter case, a tab as separator, a form in
  // quotes, which are not kept, and further text after the last form.
  WczytajTekstSlownika(
      "[Rzeczowniki]\n"
      "kot 3 1 0 7\n"
      "[Odmiany]\n"
      "// a comment\n"
      "rzeczownik 3 3 0 gwiazda gwiazdy gwieździe gwiazdę gwieździe gwiazdą niebo,światło\n"
      "Czasownik 4 10 mogę możesz może możemy możecie mogą osoba : *\n"
      "PRZYMIOTNIK 1 zły złego złemu złym złe zła złej złą źli złych złymi\n"
      "rzeczownik\t6 1 0 \"Bracia\" braci braciom braci braciach braćmi\n",
      [&](uint8_t sekcja, std::size_t linia) { zapisane.emplace_back(sekcja, linia); });

  const std::vector<std::pair<uint8_t, std::size_t>> oczekiwane = {{5, 2}, {5, 5}, {4, 6}, {6, 7}, {5, 8}};
  EXPECT_EQ(zapisane, oczekiwane);
  ASSERT_EQ(IleRzeczownikow, WbudowaneRzeczowniki + 3);
  // Listed entries of all kinds share one store of forms: two nouns, a verb and an adjective make
  // four. "kot" follows a pattern and adds none, which its `Wypisane` of 0 shows.
  ASSERT_EQ(IleFormWypisanych, 4);
  ASSERT_EQ(FormyWypisane.size(), 4u);

  const TRzeczownik& kot = Rzeczowniki[WbudowaneRzeczowniki];
  EXPECT_EQ(kot.Wypisane, 0);
  const TRzeczownik& gwiazda = Rzeczowniki[WbudowaneRzeczowniki + 1];
  EXPECT_EQ(Utf8(gwiazda.Slowo), "gwiazda");
  EXPECT_EQ(gwiazda.Osoba, 3);
  EXPECT_EQ(gwiazda.Rodzaj, 3);
  EXPECT_EQ(gwiazda.Zywotnosc, 0);
  EXPECT_EQ(gwiazda.Deklinacja, 0);
  EXPECT_EQ(Szesc(gwiazda, OdmienRzeczownik), "gwiazda gwiazdy gwieździe gwiazdę gwieździe gwiazdą");
  const TRzeczownik& bracia = Rzeczowniki[WbudowaneRzeczowniki + 2];
  EXPECT_EQ(bracia.Osoba, 6);
  EXPECT_EQ(Szesc(bracia, OdmienRzeczownik), "Bracia braci braciom braci braciach braćmi");
  CStr forma;
  OdmienRzeczownikWZdaniu(bracia, Celownik, TPozycja::PoPrzyimku, forma);
  EXPECT_EQ(Utf8(forma), "braciom");
  // There are only six forms, so 7 has none. `forma` still holds "braciom" from the call before,
  // so the function has to clear it.
  OdmienRzeczownik(gwiazda, 7, forma);
  EXPECT_TRUE(forma.empty());

  const TCzasownik& moge = Czasowniki[WbudowaneCzasowniki];
  EXPECT_EQ(Utf8(moge.Slowo), "mogę");
  EXPECT_EQ(moge.Rekcja, 4);
  EXPECT_EQ(moge.PrzyimekZaimek, 10);
  EXPECT_EQ(moge.Koniugacja, 0);
  // The dictionary line lists the bare forms; with 10 in `PrzyimekZaimek`, inflection adds "się"
  // to each of them.
  EXPECT_EQ(Szesc(moge, OdmienCzasownik), "mogę się możesz się może się możemy się możecie się mogą się");

  const TPrzymiotnik& zly = Przymiotniki[WbudowanePrzymiotniki];
  EXPECT_EQ(Utf8(zly.Slowo), "zły");
  EXPECT_EQ(zly.Odmiana, 1);
  // The arguments are number, case, gender and animacy. Eleven listed forms serve all their
  // combinations: this one picks the ninth form, and the accusative below picks the eighth.
  OdmienPrzymiotnik(zly, 6, Mianownik, 1, 0, forma);
  EXPECT_EQ(Utf8(forma), "źli");
  OdmienPrzymiotnik(zly, 3, Biernik, 3, 0, forma);
  EXPECT_EQ(Utf8(forma), "złą");
}

TEST_F(Wypisane, FaultyLinesAreSkippedAndLeaveBothStores) {
  // Each line fails alone; the loader goes on with the next.
  const char* kLinie[] = {
      "stół 3 1 1 3",                                             // no kind
      "rzeczownik 3 1 1 las lasu lasowi las",                     // a form missing
      "rzeczownik 3 1 las lasu lasowi las lesie lasem",           // a column missing
      "czasownik x 0 mogę możesz może możemy możecie mogą",       // a column no number
      "przymiotnik 1 zły złego złemu złym złe zła złej złą źli",  // two forms missing
      "rzeczownik 3 1 1 las lasu - las lesie lasem",              // "-" is no form
      "rzeczownik",                                               // the kind alone
  };
  for (const char* linia : kLinie) {
    uint8_t sekcja = 0;
    // The reason differs from line to line, so only the refusal is checked here. `sekcja` must
    // stay 0, and no store may grow, neither the forms nor any kind's entries, so that a refused
    // line leaves nothing half added.
    EXPECT_NE(DodajOdmiane(Utf8NaCp1250(linia), sekcja), TDodanie::Dodane) << linia;
    EXPECT_EQ(sekcja, 0) << linia;
    EXPECT_EQ(IleFormWypisanych, 0) << linia;
    EXPECT_EQ(FormyWypisane.size(), 0u) << linia;
    EXPECT_EQ(IleRzeczownikow, WbudowaneRzeczowniki) << linia;
    EXPECT_EQ(IleCzasownikow, WbudowaneCzasowniki) << linia;
    EXPECT_EQ(IlePrzymiotnikow, WbudowanePrzymiotniki) << linia;
  }
  uint8_t sekcja = 0;
  EXPECT_EQ(DodajOdmiane("czasownik 0 0 a b c d e f", sekcja), TDodanie::Dodane);
  EXPECT_EQ(sekcja, 4);
  // Five forms instead of six, then a letter in a number column: each fault has its own reason.
  EXPECT_EQ(DodajOdmiane("czasownik 0 0 a b c d e", sekcja), TDodanie::BrakFormy);
  EXPECT_EQ(DodajOdmiane("czasownik 0 z a b c d e f", sekcja), TDodanie::ZlaLiczba);
}

// What a load tells of the section: its header is known, a faulty line is
// passed over with its reason, and its entries are counted with the others.
TEST_F(Wypisane, ALoadTellsTheLinesItPassedOver) {
  const TWynikWczytania wynik = WczytajTekstSlownika(
      "[Odmiany]\n"
      "rzeczownik 3 1 1 las lasu lasowi las lesie lasem\n"
      "stół 3 1 1 3\n"
      "rzeczownik 3 1 1 las lasu\n"
      "czasownik x 0 mogę możesz może możemy możecie mogą\n");
  EXPECT_EQ(wynik.Wpisy, 1u);
  EXPECT_EQ(wynik.Pominiete[static_cast<std::size_t>(TPowodPominiecia::NieznanyNaglowek)], 0u);
  EXPECT_EQ(wynik.Pominiete[static_cast<std::size_t>(TPowodPominiecia::BrakFormy)], 2u);
  EXPECT_EQ(wynik.Pominiete[static_cast<std::size_t>(TPowodPominiecia::NieLiczba)], 1u);
  ASSERT_EQ(wynik.Pominiecia.size(), 3u);
  EXPECT_EQ(wynik.Pominiecia[0].Linia, 3u);
  EXPECT_EQ(wynik.Pominiecia[1].Linia, 4u);
  EXPECT_EQ(wynik.Pominiecia[2].Powod, TPowodPominiecia::NieLiczba);
}

TEST_F(Wypisane, AFullStoreTakesNoListedEntryAndKeepsTheFormsStore) {
  // The store is filled by hand, so the count must be set along with the size.
  Rzeczowniki.resize(PojemnoscMagazynu);
  IleRzeczownikow = PojemnoscMagazynu;
  uint8_t sekcja = 0;
  EXPECT_EQ(DodajOdmiane("rzeczownik 3 1 1 a b c d e f", sekcja), TDodanie::PelnyMagazyn);
  EXPECT_EQ(IleFormWypisanych, 0);
  // A full noun store does not stop a verb, which has a store of its own. The forms count of 1
  // afterwards shows that the refused noun left none behind.
  EXPECT_EQ(DodajOdmiane("czasownik 0 0 a b c d e f", sekcja), TDodanie::Dodane);
  EXPECT_EQ(IleFormWypisanych, 1);
}

TEST_F(Wypisane, ALaterLoadKeepsNoListedForms) {
  WczytajTekstSlownika("[Odmiany]\nrzeczownik 3 1 1 las lasu lasowi las lesie lasem\n");
  ASSERT_EQ(IleFormWypisanych, 1);
  WczytajTekstSlownika("[Rzeczowniki]\nlas 3 1 1 3\n");
  EXPECT_EQ(IleFormWypisanych, 0);
  EXPECT_TRUE(FormyWypisane.empty());
  // The new "las" takes the same place in the store as the listed one did, so a leftover number
  // here would point to forms that are gone.
  EXPECT_EQ(Rzeczowniki[WbudowaneRzeczowniki].Wypisane, 0);
  CStr forma;
  // The locative tells the two apart: the listed entry gave "lesie", while pattern 3 gives "lasu".
  OdmienRzeczownik(Rzeczowniki[WbudowaneRzeczowniki], Miejscownik, forma);
  EXPECT_EQ(Utf8(forma), "lasu");  // the pattern's form again
}

// The forms a pattern gives, written out as a listed entry, give back the
// same text for every argument, those without a form included.
TEST_F(Wypisane, ARegularWordListedGivesWhatItsPatternGives) {
  WczytajTekstSlownika(
      "[Rzeczowniki]\nkot 3 1 0 7\n"
      "[Czasowniki]\nczytam 4 10 4\n"
      "[Przymiotniki]\nbiały 1\nmój 11\n"
      "[Odmiany]\n"
      "rzeczownik 3 1 0 kot kota kotu kota kocie kotem\n"
      "czasownik 4 10 czytam czytasz czyta czytamy czytacie czytają\n"
      "przymiotnik 1 biały białego białemu białym białe biała białej białą biali białych "
      "białymi\n"
      "przymiotnik 11 mój mojego mojemu moim moje moja mojej moją moi moich moimi\n");
  ASSERT_EQ(IleFormWypisanych, 4);
  const TRzeczownik& kot = Rzeczowniki[WbudowaneRzeczowniki];
  const TRzeczownik& kotWypisany = Rzeczowniki[WbudowaneRzeczowniki + 1];
  CStr a, b;
  // 0 and 7 lie outside the six cases, so this also compares what both entries give when there is
  // no form.
  for (int przypadek = 0; przypadek <= 7; ++przypadek) {
    OdmienRzeczownik(kot, static_cast<uint8_t>(przypadek), a);
    OdmienRzeczownik(kotWypisany, static_cast<uint8_t>(przypadek), b);
    EXPECT_EQ(a, b) << przypadek;
  }
  const TCzasownik& czytam = Czasowniki[WbudowaneCzasowniki];
  const TCzasownik& czytamWypisany = Czasowniki[WbudowaneCzasowniki + 1];
  for (int osoba = 1; osoba <= 6; ++osoba) {
    OdmienCzasownik(czytam, static_cast<uint8_t>(osoba), a);
    OdmienCzasownik(czytamWypisany, static_cast<uint8_t>(osoba), b);
    EXPECT_EQ(a, b) << osoba;
  }
  for (const int typ : {0, 1}) {
    const TPrzymiotnik& wzor = Przymiotniki[WbudowanePrzymiotniki + typ];
    // The two pattern adjectives are stored first and their listed twins after them, hence the
    // offset of 2: "biały" is at 0 and 2, "mój" at 1 and 3. A listed adjective still keeps its
    // `Odmiana` number, 1 or 11.
    const TPrzymiotnik& wypisany = Przymiotniki[WbudowanePrzymiotniki + 2 + typ];
    EXPECT_EQ(wypisany.Odmiana, wzor.Odmiana);
    // 0 is a number without forms, next to 3 and 6. With 8 cases, 5 genders and 2 values of
    // animacy, each pair is compared 240 times.
    for (const int liczba : {0, 3, 6})
      for (int przypadek = 0; przypadek <= 7; ++przypadek)
        for (int rodzaj = 0; rodzaj <= 4; ++rodzaj)
          for (int zywotnosc = 0; zywotnosc <= 1; ++zywotnosc) {
            // The counters stay `int` and are narrowed only for the calls, because a `uint8_t`
            // sent to the failure message would print as a character.
            const auto u8 = [](int n) { return static_cast<uint8_t>(n); };
            OdmienPrzymiotnik(wzor, u8(liczba), u8(przypadek), u8(rodzaj), u8(zywotnosc), a);
            OdmienPrzymiotnik(wypisany, u8(liczba), u8(przypadek), u8(rodzaj), u8(zywotnosc), b);
            EXPECT_EQ(a, b) << Utf8(wzor.Slowo) << " " << liczba << " " << przypadek << " " << rodzaj << " "
                            << zywotnosc;
          }
  }
}

// The name is matched in any letter case but as a whole: "Odmiana" differs only in its last letter
// and gives 0, no section.
TEST(ZnajdzSekcjeOdmian, TheListedSectionHasItsOwnNumber) {
  EXPECT_EQ(ZnajdzSekcje("Odmiany"), SekcjaOdmian);
  EXPECT_EQ(ZnajdzSekcje("ODMIANY"), SekcjaOdmian);
  EXPECT_EQ(ZnajdzSekcje("Odmiana"), 0);
}

}  // namespace
