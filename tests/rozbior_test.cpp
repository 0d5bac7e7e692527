// SPDX-License-Identifier: GPL-3.0-or-later
// The scanner's parts on small texts: how a text falls into poems, stanzas
// and lines, how a line is marked, how lines are paired into rhyme schemes,
// how a poem is measured, and the JSON the page reads. The corpus of real
// verse is rozbior_korpus_test.cpp.
#include "scansion/rozbior.h"

#include <gtest/gtest.h>

#include <string>

#include "scansion/json.h"
#include "scansion/opis.h"
#include "scansion/rymowanie.h"
#include "scansion/tekst_wiersza.h"
#include "scansion/znaczony_wers.h"
#include "text/kodowanie.h"

namespace {

// Feeds short texts to the scanner and compares what its helpers make of the result. Most tests
// convert UTF-8 to Windows-1250, scan it into one TRozbior and read that through its poems,
// stanzas and lines; names and marked lines are converted back before comparison. Poems and
// stanzas refer to one another by index into the arrays of the result. The JSON test enters one
// level higher, with undecoded bytes, and the last test checks the decoding step alone.
TRozbior Rozbierz(std::string_view utf8) { return RozbierzTekst(Utf8NaCp1250(utf8)); }

// The poems of a scan, each its stanzas' line counts: "2 1 | 1".
std::string Budowa(const TRozbior& r) {
  std::string wynik;
  for (const TWierszRozbioru& w : r.Wiersze) {
    // Only a leading space is added, as the number that follows brings its own: "1" becomes "1 |"
    // and then "1 | 1".
    if (!wynik.empty()) wynik += " |";
    for (uint32_t k = w.PierwszaStrofa; k < w.PierwszaStrofa + w.Strof; ++k)
      wynik += (wynik.empty() ? "" : " ") + std::to_string(r.Strofy[k].Wersow);
  }
  return wynik;
}

// "\n", "\r\n" and a lone "\r" each end a line, and several blank lines part stanzas just as one
// does. A row of stars parts poems, and two such rows with a blank line between them must not
// leave an empty poem.
TEST(Rozbior, ATextFallsIntoPoemsStanzasAndLines) {
  const struct {
    const char* tekst;
    const char* budowa;
  } przypadki[] = {
      {"", ""},
      {"\n\n  \n— 13 —\n", ""},
      {"sosna\nwiosna", "2"},
      {"sosna\r\nwiosna\r\n\r\nkot\r", "2 1"},
      {"sosna\rwiosna\r\rkot", "2 1"},
      {"sosna\n\n\n\nwiosna\n", "1 1"},
      {"sosna\n— 13 —\nwiosna\n", "1 1"},  // a line without a syllable parts stanzas
      {"sosna\n* * *\nwiosna\n***\n\n* *\nkot", "1 | 1 | 1"},
  };
  for (const auto& p : przypadki) {
    const TRozbior r = Rozbierz(p.tekst);
    EXPECT_EQ(Budowa(r), p.budowa) << p.tekst;
    for (const TWersRozbioru& w : r.Wersy) {
      // Catches a "\r" left on a line when "\r\n" is split at the "\n" alone.
      EXPECT_EQ(r.Linia(w).find_first_of("\r\n"), std::string_view::npos) << p.tekst;
      // Lines without a syllable, such as "— 13 —", act as separators and must not be stored as
      // lines of verse.
      EXPECT_GT(w.Skansja.Sylaby, 0u) << p.tekst;
    }
  }
}

TEST(Rozbior, ALineIsMarkedBySyllablesStressesAndTheCaesura) {
  const struct {
    const char* linia;
    // The syllable after which the bar is asked for; 0 asks for none. The bar appears only where a
    // stress group ends: in "Wysiadł z powozu" the seventh syllable is the "po" of "porzucony", so
    // the line gets no bar.
    uint32_t srednowka;
    const char* znaczony;
    const char* akcenty;  // the marked text at the stressed syllables' places
  } przypadki[] = {
      {"Litwo! Ojczyzno moja! ty jesteś jak zdrowie.", 7, "LIT-wo! Oj-CZYZ-no MO-ja! | ty JES-teś jak ZDRO-wie.",
       "LIT CZYZ MO JES ZDRO"},
      // the bar goes before a preposition without a syllable
      {"Nowogródzki ochraniasz z jego wiernym ludem!", 7, "No-wo-GRÓDZ-ki o-CHRA-niasz | z JE-go WIER-nym LU-dem!",
       "GRÓDZ CHRA JE WIER LU"},
      // an enclitic closes the group; no bar where no group ends
      {"Szczypiąc trawę ciągnął się powoli pod taras.", 7, "SZCZY-piąc TRA-wę CIĄG-nął się | po-WO-li pod TA-ras.",
       "SZCZY TRA CIĄG WO TA"},
      {"Wysiadł z powozu; koń porzucony samopas,", 7, "WY-siadł z po-WO-zu; koń po-rzu-CO-ny sa-MO-pas,",
       "WY WO CO MO"},
      {"śmieje się na wiek", 0, "ŚMIE-je się NA wiek", "ŚMIE NA"},
      {"laurka i autobus, nauka", 0, "LAUR-ka i au-TO-bus, na-U-ka", "LAUR TO U"},
      {"dobrze, siostra, pszczoła, dziewczyna", 0, "DO-brze, SIOS-tra, PSZCZO-ła, dziew-CZY-na", "DO SIOS PSZCZO CZY"},
      {"muzyka, byliśmy, zrobilibyśmy", 0, "MU-zy-ka, BY-liś-my, zro-BI-li-byś-my", "MU BY BI"},
      {"Wilki? Ja ich mam w pogardzie!", 0, "WIL-ki? Ja ich mam w po-GAR-dzie!", "WIL GAR"},
      // capitals of the text itself are no stress: only the places tell
      {"OMIJAM KORALOWE OSTROWY", 0, "O-MI-JAM KO-RA-LO-WE OS-TRO-WY", "MI LO TRO"},
      {"", 0, "", ""},
      {"— 13 —", 0, "— 13 —", ""},
  };
  for (const auto& p : przypadki) {
    const std::string linia = Utf8NaCp1250(p.linia);
    // Receives ranges within the marked text, not within the source line; hyphens and the bar
    // shift the two apart.
    TMiejscaAkcentow miejsca;
    const std::string znaczony = ZnaczonyWers(linia, SkansjaWersu(linia), p.srednowka, &miejsca);
    EXPECT_EQ(Cp1250NaUtf8(znaczony), p.znaczony);
    // Leaving out the places must not change the text.
    EXPECT_EQ(znaczony, ZnaczonyWers(linia, SkansjaWersu(linia), p.srednowka));
    std::string akcenty;
    // Each range is half-open, so its length is Do - Od. The pieces are cut from the Windows-1250
    // text, where one letter is one byte, and converted only afterwards.
    for (uint32_t k = 0; k < miejsca.Ile; ++k)
      akcenty +=
          (k > 0 ? " " : "") + znaczony.substr(miejsca.Miejsca[k].Od, miejsca.Miejsca[k].Do - miejsca.Miejsca[k].Od);
    EXPECT_EQ(Cp1250NaUtf8(akcenty), p.akcenty) << p.linia;
  }
}

// Works like spreadsheet columns, with no zero digit: 26 single letters and 676 pairs cover groups
// 0 to 701, so 702 is the first to need three.
TEST(Rozbior, RhymeGroupsGetLettersBeyondTheAlphabet) {
  const struct {
    uint32_t grupa;
    const char* litery;
  } przypadki[] = {{0, "A"}, {25, "Z"}, {26, "AA"}, {27, "AB"}, {701, "ZZ"}, {702, "AAA"}};
  for (const auto& p : przypadki) EXPECT_EQ(LiteryGrupy(p.grupa), p.litery) << p.grupa;
}

// Letters belong to the poem and names to the stanza, so the two can disagree. In "AB AB" neither
// stanza rhymes within itself, yet neither is called "bez rymów", because its lines have partners
// in the other.
TEST(Rozbior, LinesArePairedIntoSchemesAcrossStanzas) {
  const struct {
    const char* tekst;
    const char* rymy;   // the poem's
    const char* nazwy;  // each stanza's kind, "-" for one without a name
  } przypadki[] = {
      {"sosna\nwiosna\nkotek\npłotek", "AABB", "parzyste"},
      {"sosna\nkotek\nwiosna\npłotek", "ABAB", "krzyżowe"},
      {"sosna\nkotek\npłotek\nwiosna", "ABBA", "okalające"},
      {"sosna\nkotek\nwiosna", "ABA", "-"},
      {"sosna\nkotek\nrzeka", "ABC", "bez rymów"},
      // a quatrain's rhymes go on in the next, as a sonnet's do
      {"sosna\nkotek\n\nwiosna\npłotek", "AB AB", "- -"},
      {"sosna\nkotek\nrzeka\nbyk\nlas\nmorze\nnoc\nwiosna", "ABCDEFGH", "bez rymów"},
      // a near rhyme pairs only lines that rhyme exactly with none near
      {"ojczyzny\npoczciwe\ntrucizny\nżywe\nblizny\nprawdziwe", "ABABAB", "krzyżowe"},
      {"miły\nbyły\nmiły", "AAA", "-"},
  };
  for (const auto& p : przypadki) {
    const TRozbior r = Rozbierz(p.tekst);
    // ASSERT, not EXPECT, because the first poem is read right after.
    ASSERT_EQ(r.Wiersze.size(), 1u) << p.tekst;
    EXPECT_EQ(RymyWiersza(r, r.Wiersze[0]), p.rymy) << p.tekst;
    std::string nazwy;
    for (const TStrofaRozbioru& s : r.Strofy) {
      const std::string_view nazwa = NazwaRodzajuRymow(RodzajRymow(r, s));
      // A scheme without a name yields an empty string; "-" keeps its place, so that the stanzas
      // can still be counted in the joined text.
      nazwy += (nazwy.empty() ? "" : " ") + (nazwa.empty() ? std::string("-") : Cp1250NaUtf8(nazwa));
    }
    EXPECT_EQ(nazwy, p.nazwy) << p.tekst;
  }
}

// When counts tie, the smaller one wins: the lines about Ala have 5, 4 and 7 syllables, and the
// poem is measured as 4. Two lines of 7 without a common metre are "sylabizm", while a single line
// gets no metre name.
TEST(Rozbior, APoemIsMeasuredByItsCommonestCountCaesuraAndMetre) {
  const struct {
    const char* tekst;
    // "8 (4+4)" is a count of 8 with the caesura after the fourth syllable; a poem without a
    // caesura shows the count alone.
    const char* sylaby;  // SylabyZeSrednowka
    const char* miara;   // NazwaMiary
  } przypadki[] = {
      // stresses on 1 and 7 with free monosyllables between: trochee, not dactyl
      {"Wilki? Ja ich mam w pogardzie!\nWilki? Ja ich mam w pogardzie!\n"
       "Wilki? Ja ich mam w pogardzie!",
       "8 (4+4)", "trochej"},
      {"Idzie dzielny rycerz z lasu\nNiesie miecz i tarczę z brązu", "8 (4+4)", "trochej"},
      {"Ala ma kota\nkot ma Alę\na pies ma wszystkich w nosie", "4", ""},
      {"Ala ma kota i psa\nOla ma psa i kota", "7", "sylabizm"},
      {"Dom", "1", ""},
  };
  for (const auto& p : przypadki) {
    const TRozbior r = Rozbierz(p.tekst);
    ASSERT_EQ(r.Wiersze.size(), 1u) << p.tekst;
    EXPECT_EQ(SylabyZeSrednowka(r.Wiersze[0].Miara), p.sylaby) << p.tekst;
    EXPECT_EQ(Cp1250NaUtf8(NazwaMiary(r.Wiersze[0].Miara)), p.miara) << p.tekst;
  }
}

TEST(Rozbior, TheJsonHoldsEveryLineAndThePoem) {
  // The quotes, the tab and the backslash are there to exercise JSON escaping.
  const std::string json = RozbiorJakoJson("Pełno nas, a jakoby\n\"Nikogo\"\tnie było\\");
  // One object stands on each output line, first the lines of verse and then their poem. Syllables
  // in "akcenty" count from 1, but "miejsca_akcentow" holds half-open ranges from 0 into
  // "znaczony". They count characters before escaping, not UTF-8 bytes: "KO" is at [17,19]
  // although "Ł" before it takes two bytes. With one line of 7 syllables and one of 6, the poem
  // reports the smaller.
  EXPECT_EQ(json,
            "{\"typ\":\"wers\",\"wiersz\":1,\"strofa\":1,\"wers\":1,\"tekst\":\"Pełno nas, a "
            "jakoby\",\"znaczony\":\"PEŁ-no nas, a ja-KO-by\",\"sylaby\":7,\"akcenty\":[1,6],"
            "\"miejsca_akcentow\":[[0,3],[17,19]],\"srednowka\":false,\"zakonczenie\":\"żeńskie\",\"rym\":\"A\","
            "\"para\":null}\n"
            "{\"typ\":\"wers\",\"wiersz\":1,\"strofa\":1,\"wers\":2,\"tekst\":\"\\\"Nikogo\\\"\\u0009nie "
            "było\\\\\",\"znaczony\":\"\\\"Ni-KO-go\\\"\\u0009nie BY-ło\\\\\",\"sylaby\":6,"
            "\"akcenty\":[2,5],\"miejsca_akcentow\":[[4,6],[15,17]],\"srednowka\":false,\"zakonczenie\":\"żeńskie\","
            "\"rym\":\"B\","
            "\"para\":null}\n"
            "{\"typ\":\"wiersz\",\"wiersz\":1,\"wersy\":2,\"strofy\":[{\"wersy\":2,\"schemat\":\"AB\","
            "\"rodzaj\":\"bez rymów\"}],\"sylaby\":6,\"z_sylabami\":1,\"srednowka\":null,"
            "\"ze_srednowka\":0,\"uklad_strofy\":null,\"metrum\":null,\"w_metrum\":0,\"rymy\":\"AB\","
            "\"forma\":null,\"podsumowanie\":[\"Wiersz: 2 wersy, 1 strofa\",\"Sylaby: 6 w 50 % wersów, 7 "
            "w 50 %\",\"Metrum: brak stałego\",\"Rymy: AB\"]}\n");
  // Windows-1250 bytes are read as they are, UTF-8 ones converted.
  EXPECT_EQ(RozbiorJakoJson(Utf8NaCp1250("Pełno nas, a jakoby")), RozbiorJakoJson("Pełno nas, a jakoby"));
  // The byte order mark must not reach the text of the first line. A hex escape takes in every hex
  // digit after it, so the word next to \xBF must not begin with a digit or a letter from A to F.
  EXPECT_EQ(RozbiorJakoJson("\xEF\xBB\xBFPełno nas, a jakoby"), RozbiorJakoJson("Pełno nas, a jakoby"));
  // Nothing to scan gives no output, not even a poem object.
  EXPECT_EQ(RozbiorJakoJson(""), "");
  // One byte over the limit gives a single "blad" object in place of the lines and the poem.
  EXPECT_EQ(RozbiorJakoJson(std::string(kNajdluzszyTekst + 1, 'a')),
            "{\"typ\":\"blad\",\"opis\":\"Tekst jest za długi do rozbioru: ponad 4 MiB.\"}\n");
}

TEST(Rozbior, ThePairOfALineIsDescribed) {
  const TRozbior r = Rozbierz("Ile cię trzeba cenić, ten tylko się dowie\nLitwo! Ojczyzno moja! ty jesteś jak zdrowie");
  ASSERT_EQ(r.Wersy.size(), 2u);
  // Para is an index from 0 into Wersy, whereas the JSON below counts the same line from 1, as
  // "wers":1.
  EXPECT_EQ(r.Wersy[1].Para, 0);
  EXPECT_EQ(Cp1250NaUtf8(RodzajePary(r.Wersy[1].Ocena)), "dokładny, żeński");
  const std::string json = JsonRozbioru(r, "wiersz.txt");
  // A file name adds a "plik" field at the head of the object. Searching for fragments leaves the
  // rest of the JSON free to change without breaking this test.
  EXPECT_NE(json.find("{\"plik\":\"wiersz.txt\",\"typ\":\"wers\""), std::string::npos);
  EXPECT_NE(json.find("\"para\":{\"wers\":1,\"slowa\":[\"dowie\",\"zdrowie\"],\"dokladny\":true,"
                      "\"niedokladny\":false,\"rodzaj\":\"żeński\",\"bogaty\":false,"
                      "\"gramatyczny\":false,\"tautologiczny\":false,\"rdzen\":false,"
                      "\"opis\":\"dokładny, żeński\"}"),
            std::string::npos);
}

TEST(Rozbior, TextDecodingFindsTheEncodingAsForDictionaries) {
  EXPECT_EQ(TekstWiersza("pełno").Tekst, Utf8NaCp1250("pełno"));
  // In Windows-1250 the "ł" is a lone high byte, which is not valid UTF-8, so the bytes must be
  // taken as they are.
  EXPECT_EQ(TekstWiersza(Utf8NaCp1250("pełno")).Tekst, Utf8NaCp1250("pełno"));
  // The snowman has no Windows-1250 byte. Each one becomes a single "?" and is counted, so a
  // caller can tell these marks from real question marks.
  const TTekstWiersza bezBajtu = TekstWiersza("pełno ☃ i ☃");
  EXPECT_EQ(bezBajtu.Tekst, Utf8NaCp1250("pełno ? i ?"));
  EXPECT_EQ(bezBajtu.BezBajtu, 2u);
  // Little-endian UTF-16 with its byte order mark; the bytes 42 01 are U+0142, "ł". The lengths
  // are given explicitly because the text holds zero bytes, and without them the string would end
  // after "p".
  const std::string utf16 = std::string("\xFF\xFEp\0\x42\x01", 6) + std::string("o\0", 2);
  EXPECT_EQ(TekstWiersza(utf16).Tekst, Utf8NaCp1250("pło"));
}

}  // namespace
