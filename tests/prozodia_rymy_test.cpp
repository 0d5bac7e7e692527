// SPDX-License-Identifier: GPL-3.0-or-later
// Line endings and how two of them rhyme.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "prosody/klauzula.h"
#include "prosody/ocena_rymu.h"
#include "text/kodowanie.h"

namespace {

std::string Cp(const char* utf8) { return Utf8NaCp1250(utf8); }

TOcenaRymu Ocen(const char* a, const char* b) { return OcenRym(KlauzulaWersu(Cp(a)), KlauzulaWersu(Cp(b))); }

TEST(ProzodiaRymy, LinesRhymeBySoundFromTheStressedVowelOfTheirLastStressedWord) {
  struct {
    const char* pierwszy;
    const char* drugi;
    bool rymuja;
  } const przypadki[] = {
      // the same letters from the stressed vowel on
      {"sosna", "wiosna", true},
      {"kot", "płot", true},
      {"miasto", "ciasto", true},
      {"kolano", "rano", true},
      {"siano", "rano", true},
      {"ręka", "męka", true},
      {"poezja", "herezja", true},
      // ó and u, rz and ż, ch and h
      {"chmura", "góra", true},
      {"morze", "może", true},
      {"rzeka", "czeka", true},
      {"dach", "strach", true},
      // voiced consonants at the end and before a voiceless one
      {"wódz", "móc", true},
      {"róg", "huk", true},
      {"krew", "blef", true},
      {"brzeg", "śnieg", true},
      {"weź", "wieś", true},
      {"łóżkiem", "uszkiem", true},
      {"wódka", "krótka", true},
      // a softening i is the soft consonant
      {"Maria", "aria", true},
      {"kwiaty", "baty", true},
      {"nie", "mnie", true},
      // a diphthong is one syllable, across a prefix two
      {"laurka", "kurka", false},
      {"laurka", "taurka", true},
      {"nauka", "łuka", true},
      // whole lines: the closing marks do not count
      {"Idzie kot...", "Stoi płot!", true},
      {"Czy to sen?", "Tamten len!", true},
      // enclitics belong to the rhyme of the word before
      {"Ktoś się śmieje się", "Drzewo chwieje się", true},
      {"śmieje się", "mgłę", false},
      {"śmieje się", "dzieje", false},
      {"Daj mi", "Kraj mi", true},
      {"Nie ma go", "Nie da go", false},
      {"Nie ma go", "Cie ma go", false},
      {"Kocham cię", "Szlocham cię", true},
      {"Wygląda z nas", "Przyszedł raz", true},
      // a proclitic before a monosyllable carries the stress
      {"Stoi na wiek", "Jest prawiek", true},
      {"Stoi na wiek", "Widzę wiek", false},
      // stress further back
      {"byliśmy", "myliśmy", true},
      {"byliśmy", "liśmy", false},
      {"muzyka", "motyka", false},
      {"muzyka", "fizyka", false},
      {"muzyka", "Ameryka", false},
      {"logika", "Ameryka", false},
      {"botanika", "panika", true},
      // no rhyme
      {"stół", "stu", false},
      {"dom", "dym", false},
      {"rzeka", "ręka", false},
      {"morze", "morza", false},
      {"łóżkiem", "uszko", false},
      {"kolano", "no", false},
      {"wieś", "wiesz", false},
      {"koty", "kotu", false},
      {"ziemia", "ziemi", false},
      {"nie", "cię", false},
      {"mi", "mnie", false},
      {"zima", "Rzym", false},
      // a word is no rhyme of itself, whatever its case
      {"dom", "dom", false},
      {"Dom!", "dom", false},
      {"Czy to sen?", "Tamten dzień sen", false},
      // no vowel, no rhyme
      {"w", "w", false},
      {"", "", false},
  };
  for (const auto& p : przypadki) {
    const TOcenaRymu o = Ocen(p.pierwszy, p.drugi);
    EXPECT_EQ(o.Dokladny && !o.TenSamWyraz, p.rymuja) << p.pierwszy << " / " << p.drugi;
    const TOcenaRymu odwrotnie = Ocen(p.drugi, p.pierwszy);
    EXPECT_EQ(odwrotnie.Dokladny && !odwrotnie.TenSamWyraz, p.rymuja) << p.drugi << " / " << p.pierwszy;
  }
}

TEST(ProzodiaRymy, TheEndingKnowsItsWordKeyAndLength) {
  const TKlauzula sie = KlauzulaWersu(Cp("Wiatr się śmieje się!"));
  EXPECT_EQ(sie.Slowo, Cp("śmieje"));
  EXPECT_EQ(sie.Sylaby, 3);
  EXPECT_EQ(sie.LiteryRymu, 3);  // "eje"
  EXPECT_EQ(sie.Klucz, KlauzulaWersu(Cp("chwieje się")).Klucz);
  EXPECT_NE(sie.Klucz, KlauzulaWersu(Cp("chwieje")).Klucz);
  const TKlauzula wiek = KlauzulaWersu(Cp("Na wiek"));
  EXPECT_EQ(wiek.Slowo, "wiek");
  EXPECT_EQ(wiek.LiteryRymu, 4);  // the rhyme starts in "na"
  EXPECT_EQ(wiek.Sylaby, 2);
  // The tail from the last stressed word on rhymes as the whole line.
  for (const char* koniec : {"na wiek", "śmieje się", "daj mi", "kot", "nie ma go", "Bogu"}) {
    const std::string linia = Cp("Idzie i kocha ") + Cp(koniec);
    EXPECT_EQ(KlauzulaWersu(linia).Klucz, KlauzulaWersu(Cp(koniec)).Klucz) << koniec;
  }
  const TKlauzula pusta = KlauzulaWersu("...");
  EXPECT_EQ(pusta.Dlugosc, 0);
  EXPECT_EQ(pusta.Klucz, 0u);
  // An overlong last word is heard by its end and kept by its last 32 letters.
  const std::string dlugie = std::string(200, 's') + "kot";
  EXPECT_TRUE(ZgodneGloski(KlauzulaWersu(dlugie), KlauzulaWersu(Cp("płot"))));
  EXPECT_EQ(KlauzulaWersu(dlugie).Slowo, std::string(29, 's') + "kot");
  const std::string samogloski(300, 'a');
  EXPECT_EQ(KlauzulaWersu(samogloski).Sylaby, 2);
}

TEST(ProzodiaRymy, PairsAreRatedAsAScannerNamesThem) {
  struct {
    const char* pierwszy;
    const char* drugi;
    const char* ocena;  // D exact, N near, B rich, G grammatical, R same root, W same word,
                        // V bare vowel; then m, f or d: masculine, feminine, dactylic
  } const przypadki[] = {
      {"sosna", "wiosna", "Df"},
      {"dom", "tom", "Dm"},
      {"mi", "dni", "DVm"},
      {"śpi", "lśni", "DGVm"},  // one form, on its ending
      {"łzę", "mgłę", "DGVm"},
      {"ręka", "poręka", "DBRf"},
      {"nocy", "północy", "DBRf"},
      {"dojeżdża", "przyjeżdża", "DBRf"},
      {"zasypia", "usypia", "DBRf"},
      {"domu", "domu", "DBRWf"},
      {"domowi", "pokładowi", "DGf"},
      {"śpiewają", "grają", "DGf"},
      {"kotami", "psami", "DGf"},
      {"dobrego", "złego", "DGf"},
      {"marzenie", "westchnienie", "DGf"},
      {"chata", "lata", "Df"},
      {"miłości", "kości", "Df"},
      {"kolano", "wlano", "DBf"},
      // near rhymes
      {"bić", "być", "NBm"},
      {"miły", "były", "Nf"},
      {"wiosną", "sosno", "Nf"},
      {"mgłę", "mgle", "NVm"},
      {"ręka", "renka", "NBf"},
      {"kąt", "kont", "NBm"},
      {"zęby", "Wembley", ""},
      {"dęby", "chlemby", "Nf"},
      {"mieście", "nareszcie", "Nf"},
      {"kaszy", "Kasi", ""},
      // no rhyme at all
      {"kot", "kat", ""},
      {"mgłę", "śmieje się", ""},
      {"", "kot", ""},
  };
  for (const auto& p : przypadki) {
    const TOcenaRymu o = Ocen(p.pierwszy, p.drugi);
    std::string ocena;
    if (o.Dokladny) ocena += 'D';
    if (o.Niedokladny) ocena += 'N';
    if (o.Bogaty) ocena += 'B';
    if (o.Gramatyczny) ocena += 'G';
    if (o.TenSamRdzen) ocena += 'R';
    if (o.TenSamWyraz) ocena += 'W';
    if (o.GolaSamogloska) ocena += 'V';
    if (o.Rodzaj == TZakonczenie::Meskie) ocena += 'm';
    if (o.Rodzaj == TZakonczenie::Zenskie) ocena += 'f';
    if (o.Rodzaj == TZakonczenie::Daktyliczne) ocena += 'd';
    EXPECT_EQ(ocena, p.ocena) << p.pierwszy << " / " << p.drugi;
  }
}

TEST(ProzodiaRymy, TheComposerTakesExactPairsOfTwoRootsAndNoBareVowel) {
  EXPECT_TRUE(DobryRym(Ocen("sosna", "wiosna")));
  EXPECT_TRUE(DobryRym(Ocen("dom", "tom")));
  EXPECT_TRUE(DobryRym(Ocen("domowi", "pokładowi")));  // grammatical, but allowed
  EXPECT_TRUE(DobryRym(Ocen("śmieje się", "chwieje się")));
  EXPECT_FALSE(DobryRym(Ocen("mi", "dni")));
  EXPECT_FALSE(DobryRym(Ocen("nocy", "północy")));
  EXPECT_FALSE(DobryRym(Ocen("domu", "domu")));
  EXPECT_FALSE(DobryRym(Ocen("bić", "być")));
  EXPECT_FALSE(DobryRym(Ocen("mgłę", "śmieje się")));
}

TEST(ProzodiaRymy, AGrammaticalRhymeIsOneFormRhymingOnItsEndingAlone) {
  const TKlauzula a = KlauzulaWersu(Cp("domowi")), b = KlauzulaWersu(Cp("pokładowi"));
  const TPostacSlowa rzeczownik{1, 7}, inny{1, 8}, czasownik{2, 7};
  EXPECT_TRUE(OcenRym(a, b, rzeczownik, rzeczownik).Gramatyczny);
  EXPECT_FALSE(OcenRym(a, b, rzeczownik, inny).Gramatyczny);
  EXPECT_FALSE(OcenRym(a, b, rzeczownik, czasownik).Gramatyczny);
  // One form, but the rhyme runs into the stems (ch-ata / l-ata, ziew-a / śpiew-a).
  for (const auto& [x, y] : {std::pair{"chata", "lata"}, std::pair{"ziewa", "śpiewa"}})
    EXPECT_FALSE(OcenRym(KlauzulaWersu(Cp(x)), KlauzulaWersu(Cp(y)), rzeczownik, rzeczownik).Gramatyczny)
        << x << " / " << y;
  // Forms known for one word only: the spelling decides.
  const TKlauzula c = KlauzulaWersu(Cp("kotami")), d = KlauzulaWersu(Cp("psami"));
  EXPECT_TRUE(OcenRym(c, d, rzeczownik).Gramatyczny);
  EXPECT_FALSE(OcenRym(c, d, rzeczownik, czasownik).Gramatyczny);
  EXPECT_TRUE(Ocen("śpiewają", "grają").Gramatyczny);
  EXPECT_FALSE(Ocen("chata", "lata").Gramatyczny);
  // No rhyme, no grammatical rhyme.
  EXPECT_FALSE(OcenRym(a, c, rzeczownik, rzeczownik).Gramatyczny);
}

TEST(ProzodiaRymy, TheSameRootIsOneStemOnceEndingsAndPrefixesAreOff) {
  struct {
    const char* a;
    const char* b;
    bool rdzen;
  } const przypadki[] = {
      {"nocy", "północy", true},     {"dojeżdża", "przyjeżdża", true}, {"podniebie", "niebie", true},
      {"najlepszy", "lepszy", true}, {"wyrok", "rok", true},           {"ziemia", "podziemia", true},
      {"sosna", "wiosna", false},    {"oczy", "proroczy", false},      {"rano", "kolano", false},
      {"kot", "płot", false},        {"stoi", "boi", false},           {"psa", "psa", false},
      {"obraz", "krajobraz", true},  {"spadem", "wodospadem", true},   {"lina", "malina", false},
      {"stoki", "potoki", true},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(TenSamRdzen(Cp(p.a), Cp(p.b)), p.rdzen) << p.a << " / " << p.b;
    EXPECT_EQ(TenSamRdzen(Cp(p.b), Cp(p.a)), p.rdzen) << p.b << " / " << p.a;
  }
}

}  // namespace
