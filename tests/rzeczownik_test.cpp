// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/rzeczownik.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>

#include "text/kodowanie.h"

namespace {

// Checks how nouns and pronouns are declined through the six cases, mostly from table rows that
// give a word, its attributes and the forms expected. Wpis builds an entry from UTF-8 text,
// converting the word because entries hold it in Windows-1250; SzescPrzypadkow declines the entry
// and joins the forms into one UTF-8 string, which a test compares with its row. Some tests call
// the declension directly for what such a row cannot show: case numbers outside 1 to 6, replaced
// endings at the 32-byte limit, a result written over the entry's own word, and a sweep over many
// attributes.
TRzeczownik Wpis(std::string_view utf8, uint8_t osoba, uint8_t rodzaj, uint8_t zywotnosc, uint8_t deklinacja) {
  TRzeczownik r;
  r.Osoba = osoba;
  r.Rodzaj = rodzaj;
  r.Zywotnosc = zywotnosc;
  r.Deklinacja = deklinacja;
  r.Slowo = CStr(Utf8NaCp1250(utf8));
  return r;
}

// Cases 1 to 6 as one UTF-8 text, "-" standing for an empty form; with a
// position, the forms as they stand in a sentence.
std::string SzescPrzypadkow(const TRzeczownik& r, std::optional<TPozycja> pozycja = {}) {
  std::string wynik;
  for (uint8_t przypadek = 1; przypadek <= 6; ++przypadek) {
    // The buffer starts as "x" so that a call which leaves it untouched shows up as "x", not as
    // the "-" of a form that was really cleared. It is made anew for each case, so no form carries
    // over to the next.
    CStr forma("x");
    if (pozycja) OdmienRzeczownikWZdaniu(r, przypadek, *pozycja, forma);
    else OdmienRzeczownik(r, przypadek, forma);
    if (przypadek > 1) wynik += ", ";
    // The "-" keeps a missing form visible in the joined text: an entry without any form reads "-,
    // -, -, -, -, -". Converting back to UTF-8 lets the expected strings be written as plain
    // Polish text.
    wynik += forma.empty() ? "-" : Cp1250NaUtf8(forma.view());
  }
  return wynik;
}

// A row for the noun patterns. It has no person or gender, because SprawdzOdmiany sets these alike
// for the whole table.
struct Odmiana {
  const char* slowo;
  uint8_t zywotnosc;
  uint8_t deklinacja;
  // The six forms laid out exactly as SzescPrzypadkow joins them, with a comma and one space
  // between; a different separator fails the row even when the forms are right.
  const char* formy;
};

// Rodzaj is 1 for every row, feminine and neuter words included, so the tables also show that the
// noun patterns do not need a matching gender: "kobieta" still gives "kobietę" under pattern 204.
void SprawdzOdmiany(std::span<const Odmiana> odmiany, uint8_t osoba) {
  for (const auto& o : odmiany) {
    const TRzeczownik r = Wpis(o.slowo, osoba, 1, o.zywotnosc, o.deklinacja);
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch. The numbers are cast
    // to int because a uint8_t would be printed as a character.
    EXPECT_EQ(SzescPrzypadkow(r), o.formy)
        << o.slowo << " Deklinacja " << int(o.deklinacja) << " Zywotnosc " << int(o.zywotnosc);
  }
}

// One word for each noun pattern: 3 to 9, 50, 101 to 103, 150 to 152, 201 to 205 and 250. Patterns
// 1 and 2 are the pronouns and have their own test. A new pattern needs a row here, and its number
// must not be among those that NoFormOutsideTheCasesAndPatterns expects to give nothing.
TEST(Rzeczownik, EveryPatternDeclinesItsExample) {
  static const Odmiana kOdmiany[] = {
      {"dom", 1, 3, "dom, domu, domowi, dom, domu, domem"},
      {"malec", 0, 4, "malec, malca, malcowi, malca, malcu, malcem"},
      {"kościół", 1, 5, "kościół, kościoła, kościołowi, kościół, kościele, kościołem"},
      {"koń", 0, 6, "koń, konia, koniowi, konia, koniu, koniem"},
      {"kot", 0, 7, "kot, kota, kotu, kota, kocie, kotem"},
      {"sen", 1, 8, "sen, snu, snowi, sen, śnie, snem"},
      {"wiatr", 1, 9, "wiatr, wiatru, wiatrowi, wiatr, wietrze, wiatrem"},
      {"ludzie", 0, 50, "ludzie, ludzi, ludziom, ludzi, ludziach, ludźmi"},
      {"zdanie", 1, 101, "zdanie, zdania, zdaniu, zdanie, zdaniu, zdaniem"},
      {"ucho", 1, 102, "ucho, ucha, uchu, ucho, uchu, uchem"},
      {"miasto", 1, 103, "miasto, miasta, miastu, miasto, mieście, miastem"},
      {"kwiaty", 1, 150, "kwiaty, kwiatów, kwiatom, kwiaty, kwiatach, kwiatami"},
      {"kwiaty", 1, 151, "kwiaty, kwiatu, kwiatom, kwiaty, kwiatach, kwiatami"},
      {"noce", 1, 152, "noce, nocy, nocom, noce, nocach, nocami"},
      {"ziemia", 0, 201, "ziemia, ziemi, ziemi, ziemię, ziemi, ziemią"},
      {"róża", 0, 202, "róża, róży, róży, różę, róży, różą"},
      {"ręka", 0, 203, "ręka, ręki, ręce, rękę, ręce, ręką"},
      {"kobieta", 0, 204, "kobieta, kobiety, kobiecie, kobietę, kobiecie, kobietą"},
      {"historia", 0, 205, "historia, historii, historii, historię, historii, historią"},
      {"marzenia", 1, 250, "marzenia, marzeń, marzeniom, marzenia, marzeniach, marzeniami"},
  };
  // Osoba is 3 even for plural words such as "ludzie" and "kwiaty"; the expected forms come out
  // all the same, since these patterns are chosen by Deklinacja.
  SprawdzOdmiany(kOdmiany, 3);
}

// Shows how stems change before an ending. Under pattern 204 "góra" drops its "a" and turns "r"
// into "rz", giving "górze", while in "niewiasta" the "st" becomes "ści" before the "e" of
// "niewiaście". Vowels move too: "orzeł" gives "orła", "wąż" gives "węża" and "lato" gives
// "lecie". Several rows share a pattern, so a change made for one word is checked against others:
// pattern 5 must turn "sklep" into "sklepie" but "dwór" into "dworze".
TEST(Rzeczownik, RulesOfThePatterns) {
  static const Odmiana kOdmiany[] = {
      // Locatives and the stem changes before them.
      {"stół", 0, 5, "stół, stoła, stołowi, stoła, stole, stołem"},
      {"orzeł", 0, 5, "orzeł, orła, orłowi, orła, orle, orłem"},
      {"dzień", 1, 6, "dzień, dnia, dniowi, dzień, dniu, dniem"},
      {"wąż", 0, 6, "wąż, węża, wężowi, węża, wężu, wężem"},
      {"pies", 0, 7, "pies, psa, psu, psa, psie, psem"},
      {"lód", 1, 8, "lód, lodu, lodowi, lód, lodzie, lodem"},
      {"las", 1, 9, "las, lasu, lasowi, las, lasie, lasem"},
      {"sad", 1, 9, "sad, sadu, sadowi, sad, sadzie, sadem"},
      {"lato", 1, 103, "lato, lata, latu, lato, lecie, latem"},
      {"ciało", 1, 103, "ciało, ciała, ciału, ciało, ciele, ciałem"},
      {"koło", 1, 103, "koło, koła, kołu, koło, kole, kołem"},
      {"łza", 1, 204, "łza, łzy, łzie, łza, łzie, łzą"},
      {"woda", 1, 204, "woda, wody, wodzie, woda, wodzie, wodą"},
      {"niewiasta", 0, 204, "niewiasta, niewiasty, niewiaście, niewiastę, niewiaście, niewiastą"},
      {"góra", 1, 204, "góra, góry, górze, góra, górze, górą"},
      {"sklep", 1, 5, "sklep, sklepa, sklepowi, sklep, sklepie, sklepem"},
      {"dzwon", 1, 5, "dzwon, dzwona, dzwonowi, dzwon, dzwonie, dzwonem"},
      {"płot", 1, 5, "płot, płota, płotowi, płot, płocie, płotem"},
      {"dwór", 1, 5, "dwór, dwora, dworowi, dwór, dworze, dworem"},
      {"gość", 0, 6, "gość, gościa, gościowi, gościa, gościu, gościem"},
      {"świat", 1, 7, "świat, świata, światu, świat, świecie, światem"},
      {"lot", 1, 8, "lot, lotu, lotowi, lot, locie, lotem"},
      {"kryształ", 1, 9, "kryształ, kryształu, kryształowi, kryształ, krysztale, kryształem"},
      {"żaba", 0, 204, "żaba, żaby, żabie, żabę, żabie, żabą"},
      {"strona", 1, 204, "strona, strony, stronie, strona, stronie, stroną"},
      {"szkoła", 1, 204, "szkoła, szkoły, szkole, szkoła, szkole, szkołą"},
      // Only the stems "sn" and "łz" themselves change, not longer ones ending so.
      {"krosno", 1, 8, "krosno, krosnu, krosnowi, krosno, krosnie, krosnem"},
      {"ałza", 1, 204, "ałza, ałzy, ałze, ałza, ałze, ałzą"},
      // Genitives and instrumentals.
      {"dłoń", 1, 201, "dłoń, dłoni, dłoni, dłoń, dłoni, dłonią"},
      {"gęś", 1, 201, "gęś, gęsi, gęsi, gęś, gęsi, gęsią"},
      {"kość", 1, 201, "kość, kości, kości, kość, kości, kością"},
      {"ptaszek", 0, 4, "ptaszek, ptaszka, ptaszkowi, ptaszka, ptaszku, ptaszkiem"},
      {"jabłko", 1, 101, "jabłko, jabłka, jabłku, jabłko, jabłku, jabłkiem"},
      {"konie", 1, 50, "konie, koni, koniom, konie, koniach, koniami"},
      {"koty", 1, 50, "koty, kot, kotom, koty, kotach, -"},
      {"skrzydła", 1, 150, "skrzydła, skrzydeł, skrzydłom, skrzydła, skrzydłach, skrzydłami"},
      {"krew", 1, 201, "krew, krwi, krwi, krew, krwi, krwią"},
      {"rynek", 1, 3, "rynek, rynku, rynkowi, rynek, rynku, rynkiem"},
      {"kaganiec", 1, 4, "kaganiec, kagańca, kagańcowi, kaganiec, kagańcu, kagańcem"},
      // Words that do not fit their pattern go through the same steps.
      {"okna", 1, 250, "okna, okni, okniom, okna, okniach, okniami"},
      {"", 1, 3, "-, u, owi, -, u, em"},
      {"", 0, 204, "-, y, e, ę, e, ą"},
  };
  // The two rows with an empty word lay the bare endings open. Pattern 3 yields "u", "owi", "u"
  // and "em", with nothing in the nominative and accusative because those repeat the word; pattern
  // 204 with Zywotnosc 0 adds "ę" in the accusative.
  SprawdzOdmiany(kOdmiany, 3);
}

// Declines each word three times with only the animacy changed. The value 2 is what tells the two
// kinds of pattern apart, since they agree on 0 and 1: at 2 "malec" keeps its nominative, while
// "ziemia" becomes "ziemię" as it does at 0.
TEST(Rzeczownik, AccusativeByAnimacy) {
  // Patterns 4-7 take the nominative unless Zywotnosc is 0; patterns 50 and
  // 201-205 (203 aside) take it only when Zywotnosc is exactly 1.
  const struct {
    const char* slowo;
    uint8_t deklinacja;
    // Indexed directly by Zywotnosc, so the order of the three strings matters and the loop below
    // must stop before 3.
    const char* biernik[3];  // Zywotnosc 0, 1, 2
  } kPrzypadki[] = {
      {"malec", 4, {"malca", "malec", "malec"}},
      {"stół", 5, {"stoła", "stół", "stół"}},
      {"koń", 6, {"konia", "koń", "koń"}},
      {"kot", 7, {"kota", "kot", "kot"}},
      {"dom", 3, {"dom", "dom", "dom"}},
      {"ludzie", 50, {"ludzi", "ludzie", "ludzi"}},
      {"ziemia", 201, {"ziemię", "ziemia", "ziemię"}},
      {"róża", 202, {"różę", "róża", "różę"}},
      {"ręka", 203, {"rękę", "rękę", "rękę"}},
      {"kobieta", 204, {"kobietę", "kobieta", "kobietę"}},
      {"historia", 205, {"historię", "historia", "historię"}},
      {"zdanie", 101, {"zdanie", "zdanie", "zdanie"}},
  };
  for (const auto& p : kPrzypadki) {
    for (uint8_t zywotnosc = 0; zywotnosc < 3; ++zywotnosc) {
      CStr forma;
      OdmienRzeczownik(Wpis(p.slowo, 3, 1, zywotnosc, p.deklinacja), Biernik, forma);
      EXPECT_EQ(Cp1250NaUtf8(forma.view()), p.biernik[zywotnosc]) << p.slowo << " Zywotnosc " << int(zywotnosc);
    }
  }
  // The far end of the byte behaves like 2 in both kinds of pattern: 255 is not 0, so "malec"
  // stays as it is, and it is not 1, so "kobieta" gives "kobietę".
  CStr forma;
  OdmienRzeczownik(Wpis("malec", 3, 1, 255, 4), Biernik, forma);
  // Compared without conversion, which works because plain ASCII letters have the same bytes in
  // Windows-1250 and UTF-8.
  EXPECT_EQ(forma.view(), "malec");
  OdmienRzeczownik(Wpis("kobieta", 3, 3, 255, 204), Biernik, forma);
  EXPECT_EQ(Cp1250NaUtf8(forma.view()), "kobietę");
}

// Under Deklinacja 1 the person, and in the third person the gender, picks the forms; the word
// itself serves only as the nominative, so an empty word with Osoba 1 gives "-" and then "mnie".
// Osoba 3 with Rodzaj 0 or 4 has no forms, not even the nominative, and neither has Osoba 0, 7 or
// 255. Under Deklinacja 2 the word is the key and must match exactly: "ktoś" is declined, "Ktoś"
// and "kto" are not.
TEST(Rzeczownik, Pronouns) {
  const struct {
    const char* slowo;
    uint8_t osoba, rodzaj, deklinacja;
    const char* formy;
  } kPrzypadki[] = {
      {"ja", 1, 0, 1, "ja, mnie, mi, mnie, mnie, mną"},
      {"", 1, 0, 1, "-, mnie, mi, mnie, mnie, mną"},
      {"", 2, 0, 1, "-, ciebie, ci, ciebie, tobie, tobą"},
      {"on", 3, 1, 1, "on, niego, jemu, niego, nim, nim"},
      {"ono", 3, 2, 1, "ono, niego, jemu, niego, nim, nim"},
      {"ona", 3, 3, 1, "ona, niej, niej, nią, niej, nią"},
      {"ono", 3, 0, 1, "-, -, -, -, -, -"},
      {"ono", 3, 4, 1, "-, -, -, -, -, -"},
      {"my", 4, 0, 1, "my, nas, nam, nas, nas, nami"},
      {"", 4, 0, 1, "-, nas, nam, nas, nas, nami"},
      {"wy", 5, 2, 1, "wy, was, wam, was, was, wami"},
      {"oni", 6, 1, 1, "oni, ich, im, ich, nich, nimi"},
      {"one", 6, 3, 1, "one, ich, im, je, nich, nimi"},
      {"one", 6, 0, 1, "one, ich, im, ich, nich, nimi"},
      {"ja", 0, 0, 1, "-, -, -, -, -, -"},
      {"ja", 7, 0, 1, "-, -, -, -, -, -"},
      {"ja", 255, 0, 1, "-, -, -, -, -, -"},
      {"ktoś", 3, 1, 2, "ktoś, kogoś, komuś, kogoś, kimś, kimś"},
      {"nikt", 3, 1, 2, "nikt, nikogo, nikomu, nikogo, nikim, nikim"},
      {"kto", 3, 1, 2, "-, -, -, -, -, -"},
      {"Ktoś", 3, 1, 2, "-, -, -, -, -, -"},
      {"", 3, 1, 2, "-, -, -, -, -, -"},
  };
  for (const auto& p : kPrzypadki) {
    EXPECT_EQ(SzescPrzypadkow(Wpis(p.slowo, p.osoba, p.rodzaj, 0, p.deklinacja)), p.formy)
        << "'" << p.slowo << "' Osoba " << int(p.osoba) << " Rodzaj " << int(p.rodzaj);
  }
}

// Cases 1 to 6 as they stand in a sentence, without and after a preposition.
TEST(Rzeczownik, FormsInASentence) {
  const struct {
    const char* slowo;
    uint8_t osoba, rodzaj, deklinacja;
    // Expected with TPozycja::BezPrzyimka. These forms can differ from those of OdmienRzeczownik:
    // the genitive of "on" is "jego" here but "niego" in the Pronouns table.
    const char* bez_przyimka;
    // Expected with TPozycja::PoPrzyimku, where third-person forms take their "n": "jemu" becomes
    // "niemu" and "ich" becomes "nich".
    const char* po_przyimku;
  } kPrzypadki[] = {
      {"on", 3, 1, 1, "on, jego, jemu, jego, nim, nim", "on, niego, niemu, niego, nim, nim"},
      {"ono", 3, 2, 1, "ono, jego, jemu, je, nim, nim", "ono, niego, niemu, nie, nim, nim"},
      {"ona", 3, 3, 1, "ona, jej, jej, ją, niej, nią", "ona, niej, niej, nią, niej, nią"},
      {"oni", 6, 1, 1, "oni, ich, im, ich, nich, nimi", "oni, nich, nim, nich, nich, nimi"},
      {"one", 6, 3, 1, "one, ich, im, je, nich, nimi", "one, nich, nim, nie, nich, nimi"},
      {"one", 6, 2, 1, "one, ich, im, je, nich, nimi", "one, nich, nim, nie, nich, nimi"},
      {"one", 6, 0, 1, "one, ich, im, ich, nich, nimi", "one, nich, nim, nich, nich, nimi"},
      // Every other entry has one form per case, its table's.
      {"ono", 3, 0, 1, "-, -, -, -, -, -", "-, -, -, -, -, -"},
      {"", 1, 0, 1, "-, mnie, mi, mnie, mnie, mną", "-, mnie, mi, mnie, mnie, mną"},
      {"my", 4, 0, 1, "my, nas, nam, nas, nas, nami", "my, nas, nam, nas, nas, nami"},
      {"nikt", 3, 1, 2, "nikt, nikogo, nikomu, nikogo, nikim, nikim", "nikt, nikogo, nikomu, nikogo, nikim, nikim"},
      {"dom", 3, 1, 3, "dom, domu, domowi, dom, domu, domem", "dom, domu, domowi, dom, domu, domem"},
      {"on", 3, 1, 0, "-, -, -, -, -, -", "-, -, -, -, -, -"},
  };
  for (const auto& p : kPrzypadki) {
    // One entry serves both positions, so a difference between the two results can come only from
    // the position. Zywotnosc is 0 throughout, yet "dom" keeps "dom" in the accusative, as pattern
    // 3 ignores it.
    const TRzeczownik r = Wpis(p.slowo, p.osoba, p.rodzaj, 0, p.deklinacja);
    EXPECT_EQ(SzescPrzypadkow(r, TPozycja::BezPrzyimka), p.bez_przyimka)
        << "'" << p.slowo << "' Osoba " << int(p.osoba) << " Rodzaj " << int(p.rodzaj);
    EXPECT_EQ(SzescPrzypadkow(r, TPozycja::PoPrzyimku), p.po_przyimku)
        << "'" << p.slowo << "' Osoba " << int(p.osoba) << " Rodzaj " << int(p.rodzaj);
  }
  // Outside cases 1-6 a pronoun has no form in either position.
  for (const uint8_t przypadek : {0, 7, 255}) {
    // Filled beforehand, so the check below passes only if the call clears the buffer instead of
    // returning early with the old text in it.
    CStr forma("x");
    OdmienRzeczownikWZdaniu(Wpis("on", 3, 1, 0, 1), przypadek, TPozycja::BezPrzyimka, forma);
    EXPECT_TRUE(forma.empty()) << int(przypadek);
  }
}

// An unknown case or pattern number must give an empty form, not a guess or what the buffer held
// before. The entries cover both pronoun patterns and several groups of noun patterns, because a
// case number has to be refused in each of them.
TEST(Rzeczownik, NoFormOutsideTheCasesAndPatterns) {
  const TRzeczownik kWpisy[] = {
      // clang-format off
      Wpis("ja", 1, 0, 0, 1),      Wpis("oni", 6, 1, 0, 1),      Wpis("nikt", 3, 1, 0, 2),
      Wpis("dom", 3, 1, 1, 3),     Wpis("ludzie", 6, 1, 0, 50),  Wpis("ręka", 3, 3, 0, 203),
      Wpis("marzenia", 6, 2, 1, 250),
      // clang-format on
  };
  for (const auto& r : kWpisy) {
    for (const int przypadek : {0, 7, 8, 100, 255}) {
      CStr forma("x");
      // The case number is an int in the loop so that it prints as a number in the message; the
      // call takes a uint8_t, and the values all fit.
      OdmienRzeczownik(r, static_cast<uint8_t>(przypadek), forma);
      EXPECT_TRUE(forma.empty()) << Cp1250NaUtf8(r.Slowo.view()) << " case " << przypadek;
    }
  }
  // Mostly the neighbours of the valid ranges, such as 10 after 3 to 9, 100 and 104 around 101 to
  // 103, or 249 and 251 around 250, so a range one too wide fails here. Even the nominative is
  // empty for these, though it would merely repeat the word.
  for (const int deklinacja : {0, 10, 11, 49, 100, 104, 153, 200, 206, 249, 251, 255}) {
    EXPECT_EQ(SzescPrzypadkow(Wpis("dom", 3, 1, 1, static_cast<uint8_t>(deklinacja))), "-, -, -, -, -, -")
        << "Deklinacja " << deklinacja;
  }
}

// An ending that does not fit is cut, not refused. A 31-byte word has room for one more byte: the
// dative ending "owi" leaves "o" and the instrumental "em" leaves "e".
TEST(Rzeczownik, FormsAreCutAtThirtyTwoBytes) {
  const std::string w31(31, 'x'), w32(32, 'x');
  EXPECT_EQ(SzescPrzypadkow(Wpis(w31, 3, 1, 1, 3)),
            w31 + ", " + w31 + "u, " + w31 + "o, " + w31 + ", " + w31 + "u, " + w31 + "e");
  // With all 32 bytes taken no ending fits, so the six forms equal the word.
  EXPECT_EQ(SzescPrzypadkow(Wpis(w32, 3, 1, 1, 3)),
            w32 + ", " + w32 + ", " + w32 + ", " + w32 + ", " + w32 + ", " + w32);
  // Pattern 250 prepares the stem with an "i" that a 32-byte stem cannot
  // take, so the genitive does not see the "eni" that would make it "eń".
  const std::string en32 = std::string(30, 'x') + "en";
  CStr forma;
  OdmienRzeczownik(Wpis(en32, 6, 2, 1, 250), Dopelniacz, forma);
  EXPECT_EQ(forma.view(), en32);
  const std::string en31 = std::string(29, 'x') + "en";
  // One byte shorter, the stem takes its "i" and is exactly 32 bytes long. The ending "eni" is
  // then seen and becomes "eń", which leaves 29 + 2 = 31 bytes.
  OdmienRzeczownik(Wpis(en31, 6, 2, 1, 250), Dopelniacz, forma);
  EXPECT_EQ(Cp1250NaUtf8(forma.view()), std::string(29, 'x') + "eń");
  // A rule that replaces an ending keeps only what fits.
  const std::string miasto32 = std::string(26, 'x') + "miasto";
  // The full locative would be 26 + 7 = 33 bytes, as "mieście" has seven letters of one byte each
  // in Windows-1250, so its last "e" is lost.
  OdmienRzeczownik(Wpis(miasto32, 3, 2, 1, 103), Miejscownik, forma);
  EXPECT_EQ(Cp1250NaUtf8(forma.view()), std::string(26, 'x') + "mieści");
}

// Input and output are the same object here. The declension must therefore not overwrite the
// output while it still needs the word, or "kot" could not become "kocie".
TEST(Rzeczownik, FormMayBeTheEntrysOwnWord) {
  TRzeczownik r = Wpis("kot", 3, 1, 0, 7);
  OdmienRzeczownik(r, Miejscownik, r.Slowo);
  EXPECT_EQ(r.Slowo.view(), "kocie");
  // The entry is built again because the call above replaced its word with "kocie". The nominative
  // then copies a pronoun onto itself, which must not clear it first.
  r = Wpis("ja", 1, 0, 0, 1);
  OdmienRzeczownik(r, Mianownik, r.Slowo);
  EXPECT_EQ(r.Slowo.view(), "ja");
}

// Runs 6 words, 256 patterns, 5 persons and 256 case numbers, nearly two million calls, and checks
// only what must hold for any input. ASSERT ends the test at the first failure instead of printing
// one message per call.
TEST(Rzeczownik, AnyAttributesGiveAFormOfAtMostThirtyTwoBytes) {
  // Words at the edges: empty, nothing but an ending, full length, and bytes above 127 repeated.
  // They are already in Windows-1250, so the entries below are filled by hand instead of by Wpis,
  // which expects UTF-8.
  const std::string kSlowa[] = {
      "", "ek", Utf8NaCp1250("ziemia"), std::string(32, 'k'), std::string(31, '\xF3') + "n", std::string(32, '\xFF')};
  for (const auto& slowo : kSlowa) {
    // An int counter, as a uint8_t would wrap from 255 to 0 and never end the loop. The loop over
    // the cases below needs it for the same reason.
    for (int deklinacja = 0; deklinacja < 256; ++deklinacja) {
      for (const int osoba : {0, 1, 3, 6, 255}) {
        TRzeczownik r;
        r.Osoba = static_cast<uint8_t>(osoba);
        // Gender and animacy follow from the pattern number, so a pattern meets one pair of them:
        // 204 gets Rodzaj 4 and Zywotnosc 0.
        r.Rodzaj = static_cast<uint8_t>(deklinacja % 5);
        r.Zywotnosc = static_cast<uint8_t>(deklinacja % 3);
        r.Deklinacja = static_cast<uint8_t>(deklinacja);
        r.Slowo = CStr(slowo);
        for (int przypadek = 0; przypadek < 256; ++przypadek) {
          CStr forma;
          OdmienRzeczownik(r, static_cast<uint8_t>(przypadek), forma);
          ASSERT_LE(forma.size(), CStr::Pojemnosc);
          // The nominative is either missing or the entry's word byte for byte, even for a word of
          // 32 bytes.
          if (przypadek == 1 && !forma.empty()) {
            ASSERT_EQ(forma, r.Slowo);
          }
        }
      }
    }
  }
}

}  // namespace
