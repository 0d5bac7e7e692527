// SPDX-License-Identifier: GPL-3.0-or-later
// Dictionaries written in UTF-8: how they are told from Windows-1250 ones,
// and what their lines become.
#include "loading/KodowanieSlownika.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The answer for a text given in pieces of `dlugosc` bytes, each piece
// starting with the bytes the last one left unused, as a file is read.
TRozpoznanieKodowania PoKawalku(std::string_view tekst, std::size_t dlugosc) {
  TRozpoznanieKodowania rozpoznanie;
  std::size_t od = 0;  // the first byte not yet used
  std::size_t do_ = 0;
  while (!rozpoznanie.Gotowe()) {
    do_ = std::min(tekst.size(), do_ + dlugosc);
    const bool ostatni = do_ == tekst.size();
    od += rozpoznanie.Dodaj(tekst.substr(od, do_ - od), ostatni);
    if (ostatni) break;
  }
  return rozpoznanie;
}

TEST(RozpoznanieKodowania, TellsTheEncodingAndTheLineEnds) {
  using K = TKodowanieSlownika;
  const struct {
    std::string tekst;
    K kodowanie;
    std::size_t bom;
    bool cr = false;  // carriage returns end the lines
  } kPrzypadki[] = {
      // clang-format off
      {"", K::Cp1250, 0},
      {"[Inne]\nlecz\n", K::Cp1250, 0},                     // ASCII alone: read as it is
      {"[Inne]\n\xC5\xBC\xC3\xB3\xC5\x82w\n", K::Utf8, 0},  // żółw
      {std::string("[Inne]\n") + std::string("żółw"_cp) + "\n", K::Cp1250, 0},
      {"\xEF\xBB\xBFlecz\n", K::Utf8, 3},
      {"\xEF\xBB\xBF\xBF\xF3\n", K::Utf8, 3},               // the mark decides, whatever follows
      {"\xEF\xBB", K::Cp1250, 0},                           // part of a mark: two broken bytes
      {"\xC5\xBC\x1A\xFF\xFF", K::Utf8, 0},                  // nothing after Ctrl+Z counts
      {"lecz\x1A\xC5\xBC", K::Cp1250, 0},
      {"\xC5\x1A\xBC", K::Cp1250, 0},                        // Ctrl+Z cuts a sequence
      {"\xC5", K::Cp1250, 0},                                // cut at the end
      {"\xC0\x80", K::Cp1250, 0},                            // overlong
      {"\xE0\x9F\xBF", K::Cp1250, 0},                        // overlong
      {"\xED\xA0\x80", K::Cp1250, 0},                        // a surrogate
      {"\xF4\x90\x80\x80", K::Cp1250, 0},                    // above U+10FFFF
      {"\xF8\xA0\x80", K::Cp1250, 0},                        // F5-FF start nothing
      {"\xF0\x9F\x98\x80 \xE2\x82\xAC", K::Utf8, 0},        // four and three bytes
      {"\xC3\xB3\xB3", K::Cp1250, 0},                        // as many broken bytes as characters
      // A few stray Windows-1250 bytes in UTF-8 text: still UTF-8.
      {"\xC5\xBC\xC3\xB3\xC5\x82w // \xB3\n", K::Utf8, 0},
      {"\xC5\xBC\xB3\xB3", K::Cp1250, 0},
      // The other marks, longest first.
      {std::string("\xFF\xFE[\0", 4), K::Utf16Le, 2},
      {std::string("\xFE\xFF\0[", 4), K::Utf16Be, 2},
      {std::string("\xFF\xFE\0\0[\0\0\0", 8), K::Utf32Le, 4},
      {std::string("\0\0\xFE\xFF\0\0\0[", 8), K::Utf32Be, 4},
      {"\xFF\xFE", K::Utf16Le, 2},
      {"\xFE", K::Cp1250, 0},
      // Line ends: carriage returns alone end lines; one line feed anywhere
      // before Ctrl+Z keeps them as dropped bytes.
      {"a\rb\r", K::Cp1250, 0, true},
      {"\xEF\xBB\xBF" "a\rb", K::Utf8, 3, true},
      {"a\r\nb\r", K::Cp1250, 0},
      {"a\rb\nc", K::Cp1250, 0},
      {"a\rb\x1A\n", K::Cp1250, 0, true},
      {std::string(40, 'a') + "\r" + std::string(40, 'b'), K::Cp1250, 0, true},
      {std::string(40, 'a') + "\r" + std::string(40, 'b') + "\n", K::Cp1250, 0},
      // clang-format on
  };
  for (const auto& c : kPrzypadki) {
    SCOPED_TRACE(testing::PrintToString(c.tekst));
    for (const std::size_t dlugosc : {c.tekst.size() + 1, std::size_t{1}, std::size_t{2}, std::size_t{5}}) {
      SCOPED_TRACE(dlugosc);
      const TRozpoznanieKodowania r = PoKawalku(c.tekst, dlugosc);
      EXPECT_EQ(r.Kodowanie(), c.kodowanie);
      EXPECT_EQ(r.DlugoscBom(), c.bom);
      if (c.kodowanie != K::Utf16Le && c.kodowanie != K::Utf16Be && c.kodowanie != K::Utf32Le &&
          c.kodowanie != K::Utf32Be) {
        EXPECT_EQ(r.KoniecLiniiCr(), c.cr);
      }
    }
  }
}

// The detector and the decoder agree on which bytes break UTF-8: a text of
// valid characters and N stray bytes is UTF-8 exactly while N is smaller.
TEST(RozpoznanieKodowania, StrayBytesAreCountedAsTheDecoderCountsThem) {
  const std::string_view kZle[] = {"\x80", "\xF5\x80\x80\x80", "\xC0\xAF", "\xED\xA0\x80", "\xE2\x82"};
  for (const std::string_view zle : kZle) {
    SCOPED_TRACE(testing::PrintToString(std::string(zle)));
    const std::string tekst = std::string(zle) + "x";
    const std::size_t bledy = Utf8NaCp1250W(tekst, std::string(tekst).data()).ZleBajty;
    EXPECT_EQ(bledy, zle.size());
    const std::string polskie = "\xC5\x82";  // ł
    std::string rowno, wiecej;
    for (std::size_t i = 0; i < bledy; ++i) rowno += polskie;
    wiecej = rowno + polskie;
    EXPECT_FALSE(RozpoznajKodowanie(rowno + tekst).Utf8());
    EXPECT_TRUE(RozpoznajKodowanie(wiecej + tekst).Utf8());
  }
}

TEST(Utf16Utf32NaUtf8, UnitsBecomeUtf8AndFaultsByteFF) {
  using K = TKodowanieSlownika;
  const struct {
    std::string tekst;
    K kodowanie;
    std::string utf8;
  } kPrzypadki[] = {
      // clang-format off
      {std::string("k\0\x42\x01", 4), K::Utf16Le, "k\xC5\x82"},               // kł
      {std::string("\0k\x01\x42", 4), K::Utf16Be, "k\xC5\x82"},
      {std::string("\x3D\xD8\x00\xDE", 4), K::Utf16Le, "\xF0\x9F\x98\x80"},                // a surrogate pair
      {std::string("\x3D\xD8k\0", 4), K::Utf16Le, "\xFFk"},                    // a lone high surrogate
      {std::string("\x00\xDEk\0", 4), K::Utf16Le, "\xFFk"},                    // a lone low surrogate
      {std::string("k\0x", 3), K::Utf16Le, "k\xFF"},                            // a byte left over
      {std::string("\x42\x01\0\0\x20\0\0\0", 8), K::Utf32Le, "\xC5\x82 "},
      {std::string("\0\x01\xF6\x00", 4), K::Utf32Be, "\xF0\x9F\x98\x80"},
      {std::string("\0\0\x11\0", 4), K::Utf32Le, "\xFF"},                     // above U+10FFFF
      {"", K::Utf16Be, ""},
      // clang-format on
  };
  for (const auto& c : kPrzypadki)
    EXPECT_EQ(Utf16Utf32NaUtf8(c.tekst, c.kodowanie), c.utf8) << testing::PrintToString(c.tekst);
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

// A character that Windows-1250 lacks, or a byte that breaks UTF-8, costs
// the entry whose line holds it; elsewhere it costs nothing. Each is counted.
TEST_F(SlownikUtf8, ALineWithAReplacedCharacterIsNoEntry) {
  const TWynikWczytania wynik = WczytajTekstSlownika(
      "// komentarz 日本 \xB3\n"  // a stray Windows-1250 byte in a comment
      "[Inne]\n"
      "słońce 日本\n"
      "morze\n"
      "[Rzeczowniki]\n"
      "'ĉapo' 3 1 1 3\n"
      "dom\xB3 3 1 1 3\n"
      "kot 3 1 0 7\n");
  EXPECT_EQ(wynik.Kodowanie, TKodowanieSlownika::Utf8);
  EXPECT_EQ(wynik.ZnakiBezBajtu, 5u);
  EXPECT_EQ(wynik.ZleBajty, 2u);
  EXPECT_EQ(wynik.Wpisy, 2u);
  ASSERT_EQ(IleInnych, WbudowaneInne + 1);
  EXPECT_EQ(Inne.back().view(), "morze");
  EXPECT_EQ(Rzeczowniki.back().Slowo.view(), "kot");
  EXPECT_EQ(wynik.Pominiete[static_cast<std::size_t>(TPowodPominiecia::ZnakBezBajtu)], 2u);
  EXPECT_EQ(wynik.Pominiete[static_cast<std::size_t>(TPowodPominiecia::ZlyBajt)], 1u);
  ASSERT_EQ(wynik.Pominiecia.size(), 3u);
  EXPECT_EQ(wynik.Pominiecia[0].Linia, 3u);
  EXPECT_EQ(wynik.Pominiecia[0].Tekst, "słońce ??"_cp);
  EXPECT_EQ(wynik.Pominiecia[2].Linia, 7u);
  EXPECT_EQ(wynik.Pominiecia[2].Powod, TPowodPominiecia::ZlyBajt);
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
