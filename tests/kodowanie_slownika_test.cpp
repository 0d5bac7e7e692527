// SPDX-License-Identifier: GPL-3.0-or-later
// Dictionaries written in UTF-8: how they are told from Windows-1250 ones,
// and what their lines become.
#include "loading/KodowanieSlownika.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "grammar/slownik.h"
#include "loading/Wczytywanie.h"
#include "text/kodowanie.h"

namespace {

namespace fs = std::filesystem;

std::string Bajty(const fs::path& plik) {
  std::ifstream wejscie(plik, std::ios::binary);
  return {std::istreambuf_iterator<char>(wejscie), std::istreambuf_iterator<char>()};
}

// Every entry of every store, the built-in ones included, as bytes.
std::string Magazyny() {
  std::string w;
  auto slowo = [&w](const CStr& s) { w.append(s.view()).append("|"); };
  for (const auto& r : Rzeczowniki) {
    slowo(r.Slowo);
    w += {char(r.Osoba), char(r.Rodzaj), char(r.Zywotnosc), char(r.Deklinacja)};
  }
  for (const auto& c : Czasowniki) {
    slowo(c.Slowo);
    w += {char(c.Rekcja), char(c.PrzyimekZaimek), char(c.Koniugacja)};
  }
  for (const auto& p : Przymiotniki) {
    slowo(p.Slowo);
    w += char(p.Odmiana);
  }
  for (const auto* magazyn : {&Przyslowki, &Retoryczne, &Inne})
    for (const CStr& s : *magazyn) slowo(s);
  return w;
}

TEST(RozpoznanieKodowania, TellsUtf8FromWindows1250) {
  const struct {
    std::string tekst;
    bool utf8, bom;
  } kPrzypadki[] = {
      // clang-format off
      {"", false, false},
      {"[Inne]\nlecz\n", false, false},                     // ASCII alone: read as it is
      {"[Inne]\n\xC5\xBC\xC3\xB3\xC5\x82w\n", true, false},  // żółw
      {std::string("[Inne]\n") + std::string("żółw"_cp) + "\n", false, false},
      {"\xEF\xBB\xBFlecz\n", true, true},
      {"\xEF\xBB\xBF\xBF\xF3\n", true, true},               // the mark decides, whatever follows
      {"\xEF\xBB", false, false},                           // part of a mark: a broken sequence
      {"\xC5\xBC\x1A\xFF", true, false},                     // nothing after Ctrl+Z counts
      {"lecz\x1A\xC5\xBC", false, false},
      {"\xC5\x1A\xBC", false, false},                        // Ctrl+Z cuts a sequence
      {"\xC5", false, false},                                // cut at the end
      {"\xC0\x80", false, false},                            // overlong
      {"\xE0\x9F\xBF", false, false},                        // overlong
      {"\xED\xA0\x80", false, false},                        // a surrogate
      {"\xF4\x90\x80\x80", false, false},                    // above U+10FFFF
      {"\xF0\x9F\x98\x80 \xE2\x82\xAC", true, false},        // four and three bytes
      {"\xC3\xB3\xB3", false, false},                        // a stray continuation byte
      // clang-format on
  };
  for (const auto& c : kPrzypadki) {
    SCOPED_TRACE(Cp1250NaUtf8(c.tekst));
    const TRozpoznanieKodowania calosc = RozpoznajKodowanie(c.tekst);
    EXPECT_EQ(calosc.Utf8(), c.utf8);
    EXPECT_EQ(calosc.Bom(), c.bom);
    // Byte by byte, as across the blocks of a file, the answer is the same.
    TRozpoznanieKodowania poBajcie;
    for (const char b : c.tekst) poBajcie.Dodaj(std::string_view(&b, 1));
    EXPECT_EQ(poBajcie.Utf8(), c.utf8);
    EXPECT_EQ(poBajcie.Bom(), c.bom);
  }
}

TEST(Utf8NaCp1250WMiejscu, CharactersTheCodePageLacksBecomeQuestionMarks) {
  const struct {
    std::string utf8;
    std::string_view cp1250;
    std::size_t zastapione;
  } kPrzypadki[] = {
      // clang-format off
      {"Źdźbło ŻÓŁW", "Źdźbło ŻÓŁW"_cp, 0},
      {"€ „cudzysłów” – ß", "€ „cudzysłów” – ß"_cp, 0},
      {"日本 słońce", "?? słońce"_cp, 2},
      {"a\xEF\xBB\xBF" "b", "a?b", 1},  // a mark inside the text is no mark
      {"\xF0\x9F\x98\x80", "?", 1},
      {"a\xC5", "a?", 1},               // broken, as a file with a mark may be
      {"", "", 0},
      // clang-format on
  };
  for (const auto& c : kPrzypadki) {
    SCOPED_TRACE(c.utf8);
    std::string linia = c.utf8;
    EXPECT_EQ(Utf8NaCp1250WMiejscu(linia), c.zastapione);
    EXPECT_EQ(linia, c.cp1250);
  }
}

class SlownikUtf8 : public ::testing::Test {
 protected:
  void TearDown() override {
    ZerujSlownik();
    WpiszWbudowane();
  }
};

// The sample dictionary written in UTF-8, with and without the mark, in a
// file or in memory, fills the stores exactly as the Windows-1250 original.
TEST_F(SlownikUtf8, FillsTheStoresAsTheWindows1250Original) {
  const fs::path zrodlo = fs::path(STROFIK_DANE) / "wcz_przyklad.slk";
  const std::string cp1250 = Bajty(zrodlo);
  ASSERT_FALSE(RozpoznajKodowanie(cp1250).Utf8());
  WczytajSlownik(zrodlo.string());
  const std::string oczekiwane = Magazyny();

  const std::string utf8 = Cp1250NaUtf8(cp1250);
  ASSERT_NE(utf8, cp1250);
  const fs::path plik = fs::temp_directory_path() / "strofik_utf8_test.slk";
  for (const std::string& tekst : {utf8, std::string(kBomUtf8) + utf8}) {
    SCOPED_TRACE(tekst.starts_with(kBomUtf8) ? "with the mark" : "without the mark");
    EXPECT_EQ(WczytajTekstSlownika(tekst).ZnakiBezBajtu, 0u);
    EXPECT_EQ(Magazyny(), oczekiwane);
    std::ofstream(plik, std::ios::binary) << tekst;
    EXPECT_EQ(WczytajSlownik(plik.string()).ZnakiBezBajtu, 0u);
    EXPECT_EQ(Magazyny(), oczekiwane);
  }
  fs::remove(plik);
}

TEST_F(SlownikUtf8, CountsTheCharactersThatBecameQuestionMarks) {
  const TWynikWczytania wynik = WczytajTekstSlownika(
      "[Inne]\n"
      "słońce 日本\n"
      "[Rzeczowniki]\n"
      "'ĉapo' 3 1 1 3\n");
  EXPECT_EQ(wynik.ZnakiBezBajtu, 3u);
  ASSERT_EQ(IleInnych, WbudowaneInne + 1);
  EXPECT_EQ(Inne.back().view(), "słońce"_cp);
  EXPECT_EQ(Rzeczowniki.back().Slowo.view(), "?apo");
}

// The shipped dictionaries (default.slk and slowniki/) are UTF-8 with every
// character in the code page; every other dictionary the tests use is
// Windows-1250, and none of those reads as UTF-8.
TEST(RozpoznanieKodowania, ShippedDictionariesAreUtf8AndFixturesWindows1250) {
  const fs::path zrodla = fs::path(STROFIK_ZRODLA);
  int polskie = 0, dostarczone = 0;
  for (auto it = fs::recursive_directory_iterator(zrodla); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path& sciezka = it->path();
    if (it->is_directory() && (sciezka.filename() == "build" || sciezka.filename().string().starts_with("."))) {
      it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file() || sciezka.extension() != ".slk") continue;
    const std::string bajty = Bajty(sciezka);
    const fs::path wzgledna = sciezka.lexically_relative(zrodla);
    if (wzgledna == "default.slk" || wzgledna.parent_path() == "slowniki") {
      ++dostarczone;
      EXPECT_TRUE(RozpoznajKodowanie(bajty).Utf8()) << sciezka;
      EXPECT_EQ(WczytajTekstSlownika(bajty).ZnakiBezBajtu, 0u) << sciezka;
      continue;
    }
    bool nieAscii = false;
    for (const char b : bajty) nieAscii = nieAscii || static_cast<unsigned char>(b) >= 0x80;
    if (!nieAscii) continue;
    ++polskie;
    EXPECT_FALSE(RozpoznajKodowanie(bajty).Utf8()) << sciezka;
  }
  ZerujSlownik();
  WpiszWbudowane();
  EXPECT_GE(dostarczone, 5);  // default.slk and the four themed ones
  EXPECT_GE(polskie, 2);      // the fixtures
}

}  // namespace
