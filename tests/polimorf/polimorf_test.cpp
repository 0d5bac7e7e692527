// SPDX-License-Identifier: GPL-3.0-or-later
// The PoliMorf reader: the archive, the automaton and the lemma decoding on
// small files written here, damaged bytes, the tags, and the real dictionary
// when Debian's package is installed.
#include "polimorf/polimorf.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "polimorf/archiwum.h"
#include "polimorf/automat.h"
#include "polimorf/znaczniki.h"
#include "tests/polimorf/pisarz_automatu.h"

namespace {

// Every analysis of `forma` as "lemma tags" lines.
std::string Analizy(const TPoliMorf& slownik, std::string_view forma) {
  TAnalizy wynik;
  // A lookup that reports damage yields the word "uszkodzony", while a form that is merely absent
  // yields an empty string, so a test that expects "" also requires Znajdz to return true.
  if (!slownik.Znajdz(forma, wynik)) return "uszkodzony";
  std::string tekst;
  for (const TAnaliza& a : wynik.Wszystkie()) {
    if (!tekst.empty()) tekst += '\n';
    tekst += a.Lemat;
    tekst += ' ';
    tekst += a.Znaczniki;
  }
  return tekst;
}

// The sequences of a small dictionary, as the PREFIX encoder stores them.
std::vector<std::string> MaleCiagi() {
  // Wpis counts in bytes: "gwieździe" has 10 and shares "gwi" with "gwiazda", so 7 are cut and the
  // code is "AHazda". In the entries written by hand the first letter cuts from the front and the
  // second from the end, with A for 0. In "gorsza;EBły", E drops 4 bytes and B drops 1, which
  // leaves "z" and gives "zły". In "wzięła", E drops the last 4 of 8 bytes and leaves the first
  // half of "ę"; the added byte 85 turns it into "ą".
  return {
      pisarz::Wpis("kot", "kot", "subst:sg:nom:m2"),
      pisarz::Wpis("kota", "kot", "subst:sg:gen.acc:m2"),
      pisarz::Wpis("kotu", "kot", "subst:sg:dat:m2"),
      pisarz::Wpis("koty", "kot", "subst:pl:nom.acc.voc:m2"),
      pisarz::Wpis("gwieździe", "gwiazda", "subst:sg:dat:f+subst:sg:loc:f"),
      pisarz::Wpis("ludzie", "ludzie", "subst:pl:nom:p1"),
      pisarz::Wpis("ludzie", "lud", "subst:sg:loc:m3"),
      pisarz::Wpis("ludzie", "człowiek", "subst:pl:nom:m1"),
      // Cuts from the front, a whole replacement, and cuts inside a letter.
      "gorsza;EBły;adj:sg:nom.voc:f:com",
      "najlepszy;AJdobry;adj:sg:nom.voc:m1.m2.m3:sup",
      "niebycia;DDć;ger:sg:gen:n2:imperf:neg:nonrefl",
      "wzięła;AE\x85\xc4\x87;verb:praet:sg:f:ter:perf:refl.nonrefl",
      // The '@' code drops the whole form.
      "oczy;@Aoko;subst:pl:nom:n2",
  };
}

TPoliMorf MalySlownik() {
  TPoliMorf slownik;
  std::string blad;
  // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot stand
  // in a function that returns one. After a failed load the caller still gets the dictionary and
  // goes on.
  EXPECT_TRUE(slownik.Wczytaj(pisarz::Automat(MaleCiagi()), pisarz::kOpis, blad)) << blad;
  return slownik;
}

TEST(PoliMorf, FindsEveryAnalysisOfAFormInTheDictionarysOrder) {
  const TPoliMorf slownik = MalySlownik();
  // The order of results comes from the automaton, since the writer keeps arcs in a map sorted by
  // byte, whatever the order in MaleCiagi. For "ludzie" the edits are "AA", "AD" (3 bytes cut to
  // leave "lud") and "AG" followed by "człowiek" (all 6 cut).
  const struct {
    std::string_view Forma, Oczekiwane;
  } kPrzypadki[] = {
      {"kotu", "kot subst:sg:dat:m2"},
      {"kot", "kot subst:sg:nom:m2"},
      {"gwieździe", "gwiazda subst:sg:dat:f+subst:sg:loc:f"},
      // Tails in ascending bytes: the codes "AA", "AD", "AI".
      {"ludzie", "ludzie subst:pl:nom:p1\nlud subst:sg:loc:m3\nczłowiek subst:pl:nom:m1"},
      {"gorsza", "zły adj:sg:nom.voc:f:com"},
      {"najlepszy", "dobry adj:sg:nom.voc:m1.m2.m3:sup"},
      {"niebycia", "być ger:sg:gen:n2:imperf:neg:nonrefl"},
      {"wzięła", "wziąć verb:praet:sg:f:ter:perf:refl.nonrefl"},
      {"oczy", "oko subst:pl:nom:n2"},
      // Exact bytes: no case folding, no prefix or longer form, no separator.
      {"Kot", ""},
      {"ko", ""},
      {"kotuu", ""},
      {"", ""},
      {"kot;", ""},
      {"kot;AA", ""},
  };
  // The last row is the sharpest: "kot;AA;" really does begin a stored sequence, so walking the
  // bytes of "kot;AA" succeeds and a separator follows. The answer must still be empty.
  for (const auto& p : kPrzypadki) EXPECT_EQ(Analizy(slownik, p.Forma), p.Oczekiwane) << p.Forma;
}

// Every form of a lemma under a prefix, its tags with it; other lemmas of
// the same forms (ludzie: lud, człowiek) and other prefixes left out.
TEST(PoliMorf, FindsTheFormsOfALemmaUnderAPrefix) {
  const TPoliMorf slownik = MalySlownik();
  // The prefix limits the forms, not the lemma: "zły" is found under "g" through "gorsza", and
  // "człowiek" under an empty prefix through "ludzie". A form equal to the prefix counts too. The
  // forms of "kot" come in byte order, with "kot" first because the separator sorts before
  // letters.
  const struct {
    std::string_view Lemat, Przedrostek, Oczekiwane;
  } kPrzypadki[] = {
      {"kot", "k",
       "kot subst:sg:nom:m2|kota subst:sg:gen.acc:m2|kotu subst:sg:dat:m2|"
       "koty subst:pl:nom.acc.voc:m2"},
      {"kot", "kot",
       "kot subst:sg:nom:m2|kota subst:sg:gen.acc:m2|kotu subst:sg:dat:m2|"
       "koty subst:pl:nom.acc.voc:m2"},
      {"kot", "g", ""},
      {"gwiazda", "g", "gwieździe subst:sg:dat:f+subst:sg:loc:f"},
      {"lud", "l", "ludzie subst:sg:loc:m3"},
      {"człowiek", "", "ludzie subst:pl:nom:m1"},
      {"zły", "g", "gorsza adj:sg:nom.voc:f:com"},
      {"oko", "o", "oczy subst:pl:nom:n2"},
      {"pies", "p", ""},
  };
  // One vector serves every row, so FormyLematu has to replace its contents: the row for "pies"
  // expects nothing right after "oko" has left a form there.
  std::vector<TFormaLematu> formy;
  for (const auto& p : kPrzypadki) {
    ASSERT_TRUE(slownik.FormyLematu(p.Lemat, p.Przedrostek, formy)) << p.Lemat;
    std::string tekst;
    for (const TFormaLematu& f : formy) tekst += (tekst.empty() ? "" : "|") + f.Forma + " " + f.Znaczniki;
    EXPECT_EQ(tekst, p.Oczekiwane) << p.Lemat << " " << p.Przedrostek;
  }
}

TEST(PoliMorf, ReadsTheDictionaryFromAJarWithStoredOrDeflatedMembers) {
  const std::string opis(pisarz::kOpis);
  const std::string plik = ::testing::TempDir() + "/maly.jar";
  for (const bool spakuj : {true, false}) {
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before Otworz reads it. The second pass truncates and rewrites the same file. The
    // manifest stands first so that the members must be found by name, not by position.
    std::ofstream(plik, std::ios::binary)
        << pisarz::Archiwum({{"META-INF/MANIFEST.MF", {'x'}, spakuj},
                             {std::string(TPoliMorf::kOpis), {opis.begin(), opis.end()}, spakuj},
                             {std::string(TPoliMorf::kAutomat), pisarz::Automat(MaleCiagi()), spakuj}});
    TPoliMorf slownik;
    std::string blad;
    ASSERT_TRUE(slownik.Otworz(plik, blad)) << blad;
    EXPECT_EQ(Analizy(slownik, "kota"), "kot subst:sg:gen.acc:m2");
  }
}

TEST(PoliMorf, RefusesWhatIsNoDictionaryWithAMessage) {
  const std::string opis(pisarz::kOpis);
  const std::vector<std::uint8_t> automat = pisarz::Automat(MaleCiagi());
  const std::string dobre = pisarz::Archiwum(
      {{std::string(TPoliMorf::kOpis), {opis.begin(), opis.end()}}, {std::string(TPoliMorf::kAutomat), automat}});
  const std::string bezAutomatu = pisarz::Archiwum({{std::string(TPoliMorf::kOpis), {opis.begin(), opis.end()}}});
  // This description holds nothing but the encoder line, so the separator and the encoding are
  // missing as well; the expected message names all three requirements together.
  const std::string innyKoder =
      pisarz::Archiwum({{std::string(TPoliMorf::kOpis), {'f', 's', 'a', '.', 'd', 'i', 'c', 't', '.', 'e', 'n', 'c',
                                                         'o', 'd', 'e', 'r', '=', 'S', 'U', 'F', 'F', 'I', 'X'}},
                        {std::string(TPoliMorf::kAutomat), automat}});
  // The closing record of an archive takes 22 bytes here, so cutting 30 removes it whole along
  // with the last 8 bytes of the catalogue. The 100 letters are long enough not to be called too
  // short, and so reach the search for the catalogue.
  const struct {
    std::string Nazwa, Bajty, Blad;
  } kPliki[] = {
      {"pusty", "", "archiwum uszkodzone: za krótkie"},
      {"tekst", std::string(100, 'x'), "archiwum uszkodzone: brak katalogu"},
      {"skrocony", dobre.substr(0, dobre.size() - 30), "archiwum uszkodzone: brak katalogu"},
      {"bez", bezAutomatu, "w archiwum brak pliku morfologik/stemming/polish/polish.dict"},
      {"koder", innyKoder, "nieobsługiwany rodzaj słownika (potrzebny: separator jednobajtowy, UTF-8, PREFIX)"},
  };
  for (const auto& p : kPliki) {
    const std::string plik = ::testing::TempDir() + "/" + p.Nazwa + ".jar";
    std::ofstream(plik, std::ios::binary) << p.Bajty;
    TPoliMorf slownik;
    std::string blad;
    EXPECT_FALSE(slownik.Otworz(plik, blad)) << p.Nazwa;
    EXPECT_EQ(blad, p.Blad) << p.Nazwa;
    // A dictionary that failed to open can still be asked: it finds nothing and does not report
    // damage.
    EXPECT_EQ(Analizy(slownik, "kot"), "") << p.Nazwa;
  }

  // The same message string goes through all the calls below, so each refusal has to overwrite the
  // text of the one before.
  std::vector<std::uint8_t> dane;
  std::string blad;
  EXPECT_FALSE(WyjmijZArchiwum("/nonexistent/x.jar", TPoliMorf::kAutomat, dane, blad));
  EXPECT_EQ(blad, "nie ma takiego pliku ani folderu");
  EXPECT_FALSE(WyjmijZArchiwum("/tmp", TPoliMorf::kAutomat, dane, blad));
  EXPECT_EQ(blad, "to nie jest zwykły plik");
  const std::string fifo = ::testing::TempDir() + "/kolejka.jar";
  // A queue left by an interrupted run would make mkfifo fail, as it does not replace an existing
  // file. Nothing ever opens this queue for writing, so an ordinary blocking open for reading
  // would hang the test.
  std::filesystem::remove(fifo);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_FALSE(WyjmijZArchiwum(fifo, TPoliMorf::kAutomat, dane, blad));  // does not wait
  EXPECT_EQ(blad, "to nie jest zwykły plik");
  std::filesystem::remove(fifo);
}

TEST(PoliMorf, ChecksTheCrcOfAMember) {
  const std::vector<std::uint8_t> tresc(1000, 'a');
  std::string archiwum = pisarz::Archiwum({{"a", tresc, false}});
  std::vector<std::uint8_t> dane;
  std::string blad;
  ASSERT_TRUE(WyjmijZBajtow(archiwum, "a", dane, blad)) << blad;
  EXPECT_EQ(dane, tresc);
  // The member is stored, not deflated, and its data start at byte 31, after a 30-byte header and
  // a one-letter name. Byte 500 is therefore plain content, and changing it leaves the sizes right
  // and only the checksum wrong.
  archiwum[500] = 'b';
  EXPECT_FALSE(WyjmijZBajtow(archiwum, "a", dane, blad));
  EXPECT_EQ(blad, "archiwum uszkodzone: zła suma CRC");
  // The vector still held the 1000 bytes of the successful read, so a failure has to clear it and
  // not just leave it alone.
  EXPECT_TRUE(dane.empty());
}

TEST(Automat, RefusesABadHeader) {
  // The header takes 13 bytes: nine fixed ones, with the label count at index 7, and then the four
  // labels of kEtykiety. Arcs start at index 13, so a copy of 14 bytes keeps only the flags of the
  // dummy node.
  std::vector<std::uint8_t> dobry = pisarz::Automat({"a;AA;x"});
  const auto zmieniony = [&](std::size_t i, std::uint8_t b) {
    std::vector<std::uint8_t> d = dobry;
    d[i] = b;
    return d;
  };
  const std::vector<std::vector<std::uint8_t>> kZle = {
      {},
      {'\\', 'f', 's', 'a'},
      zmieniony(0, 'x'),                                             // magic
      zmieniony(4, 0xC5),                                            // another version
      zmieniony(7, 33),                                              // more labels than five bits index
      std::vector<std::uint8_t>(dobry.begin(), dobry.begin() + 14),  // no root
  };
  for (std::size_t i = 0; i < kZle.size(); ++i) {
    TAutomat automat;
    std::string blad;
    EXPECT_FALSE(automat.Wczytaj(kZle[i], blad)) << i;
    EXPECT_EQ(blad, "to nie jest automat CFSA2") << i;
    // A refused automaton stays usable as an empty one: the query succeeds with no completions.
    TDopelnienia wynik;
    EXPECT_TRUE(automat.Dopelnienia("a", wynik)) << i;
    EXPECT_EQ(wynik.Ile(), 0u) << i;
  }
}

// Damaged arc bytes end the walk with an error or with fewer results, never
// with a crash, a read out of bounds or a walk without end.
TEST(Automat, SurvivesDamagedArcs) {
  const std::vector<std::uint8_t> dobry = pisarz::Automat(MaleCiagi());
  // The fixed seed makes the generator give the same numbers on every run, so a failing trial can
  // be repeated.
  std::mt19937 gen(7);
  for (int proba = 0; proba < 3000; ++proba) {
    std::vector<std::uint8_t> d = dobry;
    const int zmiany = 1 + proba % 4;
    // Damage starts at index 13, past the header, so that it falls on the arcs and is not refused
    // for a bad magic or version. Each trial changes one to four bytes, and every fifth also loses
    // its tail, possibly all of its arcs.
    for (int z = 0; z < zmiany; ++z) d[13 + gen() % (d.size() - 13)] = static_cast<std::uint8_t>(gen());
    if (proba % 5 == 0) d.resize(13 + gen() % (d.size() - 13));
    TPoliMorf slownik;
    std::string blad;
    if (!slownik.Wczytaj(std::move(d), pisarz::kOpis, blad)) continue;
    // The answers are ignored, since damaged bytes may still spell a valid result; what matters is
    // that each call returns. A read out of bounds shows here only if it crashes or a sanitizer is
    // watching.
    for (const char* forma : {"kot", "kotu", "ludzie", "wzięła", "oczy", "x"}) Analizy(slownik, forma);
  }

  // An arc that leads back to its own node: a cycle that only a limit ends.
  // clang-format off
  const std::vector<std::uint8_t> petla = {
      '\\', 'f', 's', 'a', 0xC6, 0, 7, 1, 0,
      0x40, '^', 0x86, 0x80, 0x80, 0x00,  // the dummy node: to address 6
      0x60, 'a', 0x86, 0x80, 0x80, 0x00,  // address 6: 'a', final, back to 6
  };
  // clang-format on
  TAutomat automat;
  std::string blad;
  // The loop is well formed, so loading accepts it. The flags 0x60 mean last arc and end of a
  // sequence, hence "a", "aa", "aaa" and so on are all stored, and the completions of "aaa" have
  // no end. The query must fail and leave no partial results.
  ASSERT_TRUE(automat.Wczytaj(petla, blad)) << blad;
  TDopelnienia wynik;
  EXPECT_FALSE(automat.Dopelnienia("aaa", wynik));
  EXPECT_EQ(wynik.Ile(), 0u);
}

TEST(Znaczniki, ReadEveryFieldOfAReading) {
  using namespace Znacznik;
  // Colons part the fields and dots part the alternatives within one, which are joined as bits:
  // "nom.acc.voc" reads as Nom | Acc | Voc. A field the tag lacks reads as 0, as the case of a
  // finite verb does below.
  const TOdczyt rzeczownik = CzytajOdczyt("subst:pl:nom.acc.voc:m2");
  EXPECT_EQ(rzeczownik.Klasa, TKlasa::Subst);
  EXPECT_EQ(rzeczownik[TPole::Liczba], Pl);
  EXPECT_EQ(rzeczownik[TPole::Przypadek], Nom | Acc | Voc);
  EXPECT_EQ(rzeczownik[TPole::Rodzaj], M2);
  EXPECT_TRUE(rzeczownik.Ma(TPole::Przypadek, Acc));
  EXPECT_FALSE(rzeczownik.Ma(TPole::Przypadek, Gen));
  EXPECT_FALSE(rzeczownik.Obce);

  const TOdczyt czasownik = CzytajOdczyt("verb:fin:sg:ter:imperf:refl.nonrefl");
  EXPECT_EQ(czasownik.Klasa, TKlasa::Verb);
  EXPECT_EQ(czasownik[TPole::Forma], Fin);
  EXPECT_EQ(czasownik[TPole::Osoba], Ter);
  EXPECT_EQ(czasownik[TPole::Aspekt], Imperf);
  EXPECT_EQ(czasownik[TPole::Zwrotnosc], Refl | Nonrefl);
  EXPECT_EQ(czasownik[TPole::Przypadek], 0);

  const TOdczyt przymiotnik = CzytajOdczyt("adj:sg:acc:m1.m2:pos");
  EXPECT_EQ(przymiotnik[TPole::Rodzaj], M1 | M2);
  EXPECT_EQ(przymiotnik[TPole::Stopien], Pos);
  EXPECT_EQ(CzytajOdczyt("ppron3:sg:gen:m1:ter:nakc:praep")[TPole::Poprzyimkowosc], Praep);

  // An unknown value marks the reading as foreign even though its class is known; an unknown class
  // does so too and becomes Inna.
  EXPECT_TRUE(CzytajOdczyt("subst:sg:xyz:m1").Obce);
  EXPECT_TRUE(CzytajOdczyt("nowa:sg").Obce);
  EXPECT_EQ(CzytajOdczyt("nowa:sg").Klasa, TKlasa::Inna);
  EXPECT_EQ(NazwaKlasy(TKlasa::Ppron12), "ppron12");

  std::string odczyty;
  // The bar is added once per call, so the expected text also checks that there are exactly three
  // calls, in order, each seeing only its own part between the plus signs.
  KazdyOdczyt("subst:sg:dat:f+subst:sg:loc:f+adv", [&](const TOdczyt& o) { odczyty += std::string(o.Tekst) + "|"; });
  EXPECT_EQ(odczyty, "subst:sg:dat:f|subst:sg:loc:f|adv|");
}

// Debian's dictionary, when its package is installed.
class PrawdziwyPoliMorf : public ::testing::Test {
 protected:
  // Runs before each test of the fixture, so each opens the dictionary anew. A skip or a fatal
  // failure here keeps the test's body from running.
  void SetUp() override {
    if (!std::filesystem::exists(TPoliMorf::kPlikDomyslny))
      GTEST_SKIP() << "libmorfologik-stemming2-java is not installed";
    std::string blad;
    ASSERT_TRUE(slownik_.Otworz(TPoliMorf::kPlikDomyslny, blad)) << blad;
  }
  TPoliMorf slownik_;
};

TEST_F(PrawdziwyPoliMorf, KnowsTheWordsOfTheFormatsDescription) {
  const struct {
    std::string_view Forma, Oczekiwane;
  } kPrzypadki[] = {
      {"kotu", "kot subst:sg:dat:m2"},
      {"gwieździe", "gwiazda subst:sg:dat:f+subst:sg:loc:f"},
      {"gorsza", "zły adj:sg:nom.voc:f:com"},
      {"niebycia", "być ger:sg:gen:n2:imperf:neg:nonrefl"},
      {"wzięła", "wziąć verb:praet:sg:f:ter:perf:refl.nonrefl"},
      {"Kot", "Kot subst:sg:nom:m1"},
      {"kotuu", ""},
  };
  for (const auto& p : kPrzypadki) EXPECT_EQ(Analizy(slownik_, p.Forma), p.Oczekiwane) << p.Forma;

  TAnalizy ludzie;
  ASSERT_TRUE(slownik_.Znajdz("ludzie", ludzie));
  // Fatal, because the indexing below relies on there being three results.
  ASSERT_EQ(ludzie.size(), 3u);
  EXPECT_EQ(ludzie[0].Lemat, "ludzie");
  EXPECT_EQ(ludzie[1].Lemat, "lud");
  EXPECT_EQ(ludzie[2].Lemat, "człowiek");
}

TEST_F(PrawdziwyPoliMorf, ParsesEveryReadingOfCommonWords) {
  for (const char* forma : {"być", "jest", "ich", "nim", "pół", "dwóch", "się", "nie", "np"}) {
    TAnalizy wynik;
    // Stops the test at the first form that cannot be looked up, while the checks below go on and
    // name every form and reading that fails. Only the class of a reading is checked, not whether
    // all its values are known.
    ASSERT_TRUE(slownik_.Znajdz(forma, wynik)) << forma;
    EXPECT_FALSE(wynik.empty()) << forma;
    for (const TAnaliza& a : wynik.Wszystkie())
      KazdyOdczyt(a.Znaczniki, [&](const TOdczyt& o) { EXPECT_NE(o.Klasa, TKlasa::Inna) << forma << " " << o.Tekst; });
  }
}

}  // namespace
