// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <stdlib.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "checker/pisownia.h"
#include "checker/polecenie.h"
#include "checker/propozycje.h"
#include "grammar/slownik.h"
#include "loading/BladPliku.h"
#include "polimorf/polimorf.h"
#include "shell/interfejs.h"
#include "text/kodowanie.h"

namespace {

namespace fs = std::filesystem;

// The installed Polish files, pl_PL.aff and pl_PL.dic, are read from here. SetUp skips for a
// missing PoliMorf alone, so the tests that reach the spelling dictionary also need these files in
// place.
constexpr char kPisownia[] = "/usr/share/hunspell";
// STROFIK_DANE has to be defined by the build as a string literal, since it is joined to the file
// name at compile time.
constexpr char kBledy[] = STROFIK_DANE "/bledy.slk";

// Keeps every message, as UTF-8.
class TZapisKomunikatow : public TInterfejs {
 public:
  std::vector<std::string> Komunikaty;
  // The text arrives in Windows-1250 and is converted so that it can be compared with the UTF-8
  // literals of the tests. PokazBlad below stores what OpisBledu returns with no conversion.
  void PokazKomunikat(std::string_view tekst) override { Komunikaty.push_back(Cp1250NaUtf8(tekst)); }
  void PokazBlad(const TBladPliku& blad) override { Komunikaty.push_back(OpisBledu(blad)); }
  // Dropped on purpose: a test that expects Komunikaty to be empty, or to hold exactly one
  // message, is not disturbed by progress text.
  void DopiszInfo(std::string_view) override {}
};

// What one check gave.
struct TSprawdzenie {
  // 0 when the report holds nothing worse than notices; 1 for a faulty entry, an unknown word or a
  // file that could not be used.
  int Kod;
  std::string Wyjscie;
  std::vector<std::string> Komunikaty;
};

// Needs PoliMorf, which the program's package depends on.
class Sprawdzanie : public ::testing::Test {
 protected:
  // The word stores are global, so each test starts by putting them back to the built-in words,
  // whatever an earlier test loaded. The skip comes first and leaves SetUp at once; TearDown still
  // runs then, with folder_ empty, and has nothing to remove.
  void SetUp() override {
    if (!fs::exists(TPoliMorf::kPlikDomyslny)) GTEST_SKIP() << "libmorfologik-stemming2-java is not installed";
    ZerujSlownik();
    WpiszWbudowane();
    // mkdtemp writes the name it chose over the six X characters, so it needs a writable string
    // and not a literal. folder_ is set only after it succeeds, so TearDown never removes a folder
    // this test did not create.
    std::string wzor = (fs::temp_directory_path() / "sprawdzanie_XXXXXX").string();
    ASSERT_NE(::mkdtemp(wzor.data()), nullptr);
    folder_ = wzor;
  }
  void TearDown() override {
    // With an error_code remove_all reports a failure instead of throwing, so a leftover that
    // cannot be removed does not fail the test.
    std::error_code blad;
    fs::remove_all(folder_, blad);
  }

  // A file of the test's own folder holding `utf8`, in Windows-1250 unless asked not to.
  std::string Plik(const std::string& nazwa, std::string_view utf8, bool cp1250 = true) const {
    // The stream is a temporary, closed at the end of its statement, so the file is complete when
    // the path is returned. Binary mode keeps the line ends as written. A name used again
    // overwrites the earlier file, which the loop over "w.slk" relies on.
    const fs::path sciezka = folder_ / nazwa;
    const std::string bajty = cp1250 ? Utf8NaCp1250(utf8) : std::string(utf8);
    std::ofstream(sciezka, std::ios::binary).write(bajty.data(), static_cast<std::streamsize>(bajty.size()));
    return sciezka.string();
  }
  std::string Folder() const { return folder_.string(); }

  static TSprawdzenie Sprawdz(const std::string& slownik, const std::string& pisownia = kPisownia,
                              const std::string& dozwolone = STROFIK_DOZWOLONE) {
    TZapisKomunikatow ui;
    TSprawdzenie wynik;
    // The braces hold the spelling folder, the allow-list and the PoliMorf file, in that order.
    // All three are paths, so a swap would compile and only show as a wrong message. Findings go
    // to Wyjscie and failures to open or read a file go to ui, which is why the two are kept apart
    // in the result.
    wynik.Kod = SprawdzSlownik(slownik, {pisownia, dozwolone, TPoliMorf::kPlikDomyslny}, ui, wynik.Wyjscie);
    wynik.Komunikaty = ui.Komunikaty;
    return wynik;
  }

 private:
  fs::path folder_;
};

TEST_F(Sprawdzanie, FaultyEntriesWithTheFittingValues) {
  // Each line of the report opens with the dictionary's path exactly as it was given, then the
  // line number.
  const std::string p = std::string(kBledy) + ":";
  // The summary follows from the lines: 5, 6, 10 and 14 are entries with wrong forms, while 17 and
  // 20 are list words, which count as unknown words and not as faulty entries. A form that serves
  // several cases is told once with all its places, as "okniu (celownik, miejscownik)". Fitting
  // patterns are ordered by distance from the one given: for 101, pattern 103 is 2 away and 7 is
  // 94 away.
  const TSprawdzenie wynik = Sprawdz(kBledy);
  EXPECT_EQ(wynik.Wyjscie,
            p +
                "5: rzeczownik \"okno\" (wzór 101): błędne formy: oknia (dopełniacz), okniu "
                "(celownik, miejscownik), okniem (narzędnik); pasują wzory: 103, 7\n" +
                p +
                "6: rzeczownik \"kwiaty\" (wzór 50): błędne formy: kwiat (dopełniacz), brak formy "
                "(narzędnik); pasują wzory: 150\n" +
                p +
                "10: czasownik \"słyszę\" (klasa 3): błędne formy: słyszisz (ty), słyszi (on), "
                "słyszimy (my), słyszicie (wy); pasują klasy: 2\n" +
                p +
                "14: przymiotnik \"zielony\" (typ 2): błędne formy: zieloni (mianownik lp. m., biernik lp. m. "
                "nieżyw.), zieloniego (dopełniacz lp. m., biernik lp. m. żyw., dopełniacz lp. n.), zieloniemu "
                "(celownik lp. m., celownik lp. n.), zielonim (miejscownik lp. m., narzędnik lp. m., miejscownik "
                "lp. n., narzędnik lp. n., celownik lm. m., celownik lm. n., celownik lm. ż.), zielonie "
                "(mianownik lp. n., biernik lp. n., mianownik lm. n., biernik lm. n., mianownik lm. ż., biernik "
                "lm. ż.), zielonia (mianownik lp. ż.), zieloniej (dopełniacz lp. ż., celownik lp. ż., "
                "miejscownik lp. ż.), zielonią (biernik lp. ż., narzędnik lp. ż.), zielonich (dopełniacz lm. "
                "m., biernik lm. m., miejscownik lm. m., dopełniacz lm. n., miejscownik lm. n., dopełniacz lm. "
                "ż., miejscownik lm. ż.), zielonimi (narzędnik lm. m., narzędnik lm. n., narzędnik lm. ż.); "
                "pasują typy: 1, 11\n" +
                p + "17: przysłówek \"cichuteńkoo\": nieznane słowo: cichuteńkoo\n" + p +
                "20: zwrot retoryczny \"ach, wiosnoo\": nieznane słowo: wiosnoo\n"
                "Sprawdzone wpisy: 14, wpisy z błędami: 4, nieznane słowa: 2, uwagi: 0\n");
  EXPECT_EQ(wynik.Kod, 1);
  EXPECT_TRUE(wynik.Komunikaty.empty());
}

// Each form in its own place: forms that are real words in another case,
// person or gender are caught, and so is a gender that does not fit.
TEST_F(Sprawdzanie, EveryFormIsJudgedInItsPlace) {
  // Each row isolates one attribute. "kot 3 1 1 7" has a fitting pattern but is marked inanimate,
  // so its accusative comes out as "kot"; no other pattern can mend that, hence "brak". "noc 3 1 1
  // 202" has the right forms but the wrong gender, so a gender is suggested in place of a pattern.
  // Rows of [Odmiany] give their forms themselves, so their lines end without any suggestion.
  const struct {
    const char* Sekcja;
    const char* Wpis;
    std::string Linia;  // what follows "FILE:2: "; empty for a clean entry
  } kWpisy[] = {
      {"Rzeczowniki", "dom 3 1 1 3", ""},
      {"Rzeczowniki", "kobieta 3 3 0 204", ""},
      {"Rzeczowniki", "ludzie 6 1 0 50", ""},
      {"Rzeczowniki", "koń 3 1 0 6", ""},
      {"Rzeczowniki", "las 3 1 1 8",
       "rzeczownik \"las\" (wzór 8): błędne formy: lasie (miejscownik); pasują wzory: brak"},
      {"Rzeczowniki", "zupa 3 3 0 202",
       "rzeczownik \"zupa\" (wzór 202): błędne formy: zupy (celownik, miejscownik); pasują wzory: brak"},
      {"Rzeczowniki", "kot 3 1 1 7", "rzeczownik \"kot\" (wzór 7): błędne formy: kot (biernik); pasują wzory: brak"},
      {"Rzeczowniki", "koń 3 1 0 101",
       "rzeczownik \"koń\" (wzór 101): błędne formy: koniu (celownik), koń (biernik); pasują wzory: 6"},
      {"Rzeczowniki", "noc 3 1 1 202", "rzeczownik \"noc\" (rodzaj 1): w PoliMorfie rodzaj f; pasuje rodzaj: 3"},
      {"Rzeczowniki", "kwiaty 6 1 1 150",
       "rzeczownik \"kwiaty\" (rodzaj 1): w PoliMorfie rodzaj m3; pasuje rodzaj: 2 albo 3"},
      // Right forms of another lemma than the one the entry means.
      {"Rzeczowniki", "ścieżki 6 3 1 150",
       "rzeczownik \"ścieżki\" (wzór 150): formy zgodne z lematem ścieżek (m3); jako lemat ścieżka (f) "
       "błędne formy: ścieżków (dopełniacz); pasują wzory: brak"},
      {"Rzeczowniki", "konie 6 2 0 250",
       "rzeczownik \"konie\" (wzór 250): formy zgodne z lematem konie (p3); jako lemat koń (m2) błędne "
       "formy: koniami (narzędnik); pasują wzory: brak"},
      {"Czasowniki", "mogę 4 0 2",
       "czasownik \"mogę\" (klasa 2): błędne formy: mogysz (ty), mogy (on), mogymy (my), mogycie (wy); "
       "pasują klasy: brak"},
      {"Czasowniki", "boję 2 10 3", ""},
      {"Czasowniki", "zapomniałem 2 0 1", ""},
      {"Przymiotniki", "dobry 1", ""},
      {"Przymiotniki", "jasny 1",
       "przymiotnik \"jasny\" (typ 1): błędne formy: jasni (mianownik lm. m.); pasują typy: brak"},
      // Listed forms are judged as a pattern's are; no value can mend them.
      {"Odmiany", "rzeczownik 3 3 0 gwiazda gwiazdy gwieździe gwiazdę gwieździe gwiazdą", ""},
      {"Odmiany", "rzeczownik 3 3 0 gwiazda gwiazdy gwiazdzie gwiazdę gwieździe gwiazdą",
       "rzeczownik \"gwiazda\" (formy wypisane): błędne formy: gwiazdzie (celownik)"},
      {"Odmiany", "rzeczownik 6 3 1 gwiazdy gwiazd gwiazdom gwiazdy gwiazdach gwiazdami", ""},
      {"Odmiany", "czasownik 4 0 mogę możesz może możemy możecie mogą", ""},
      {"Odmiany", "czasownik 4 0 mogę możesz może możemy możecie może",
       "czasownik \"mogę\" (formy wypisane): błędne formy: może (oni)"},
      {"Odmiany", "przymiotnik 1 jasny jasnego jasnemu jasnym jasne jasna jasnej jasną jaśni jasnych jasnymi", ""},
      {"Odmiany", "przymiotnik 1 jasny jasnego jasnemu jasnym jasne jasna jasnej jasną jasni jasnych jasnymi",
       "przymiotnik \"jasny\" (formy wypisane): błędne formy: jasni (mianownik lm. m.)"},
  };
  for (const auto& w : kWpisy) {
    const std::string slownik = Plik("w.slk", std::string("[") + w.Sekcja + "]\n" + w.Wpis + "\n");
    const TSprawdzenie wynik = Sprawdz(slownik);
    const std::string linia = w.Linia.empty() ? "" : slownik + ":2: " + w.Linia + "\n";
    // One flag gives both the count in the summary and the exit status: a row with a line expects
    // one faulty entry and status 1, a row without expects 0 and 0.
    const bool zly = !w.Linia.empty();
    EXPECT_EQ(wynik.Wyjscie,
              linia + "Sprawdzone wpisy: 1, wpisy z błędami: " + (zly ? "1" : "0") + ", nieznane słowa: 0, uwagi: 0\n")
        << w.Wpis;
    EXPECT_EQ(wynik.Kod, zly ? 1 : 0) << w.Wpis;
  }
}

// Suggestions: the values whose every form PoliMorf confirms, nearest first;
// a word PoliMorf lacks is judged by the spelling dictionary, as before.
TEST_F(Sprawdzanie, SuggestionsAndEntriesWithoutForms) {
  const std::string slownik = Plik("s.slk",
                                   "[Czasowniki]\n"
                                   "można 0 0 4\n"
                                   "qwrtp 0 0 4\n"
                                   "[Rzeczowniki]\n"
                                   "koń 3 1 0 99\n"
                                   "[Przymiotniki]\n"
                                   "drogi 2\n"
                                   "qwrtpy 1\n");
  const std::string p = slownik + ":";
  // "błędne formy" is for an entry whose word PoliMorf has, "nieznane formy" for one that no
  // dictionary has. Both make the entry faulty, so the count of unknown words stays 0. For
  // "qwrtpy" each distinct form is listed with one place only, unlike the wrong forms of "zielony"
  // in the test above, which name every place.
  EXPECT_EQ(Sprawdz(slownik).Wyjscie,
            p +
                "2: czasownik \"można\" (klasa 4): błędne formy: możnam (ja), możnasz (ty), można (on), "
                "możnamy (my), możnacie (wy), możnają (oni); pasują klasy: brak\n" +
                p +
                "3: czasownik \"qwrtp\" (klasa 4): nieznane formy: qwrtpm (ja), qwrtpsz (ty), "
                "qwrtp (on), qwrtpmy (my), qwrtpcie (wy), qwrtpją (oni); pasują klasy: brak\n" +
                p +
                "5: rzeczownik \"koń\" (wzór 99): błędne formy: brak formy (mianownik, dopełniacz, "
                "celownik, biernik, miejscownik, narzędnik); pasują wzory: 6\n" +
                p +
                "8: przymiotnik \"qwrtpy\" (typ 1): nieznane formy: qwrtpy (mianownik lp. m.), qwrtpego "
                "(dopełniacz lp. m.), qwrtpemu (celownik lp. m.), qwrtpym (miejscownik lp. m.), qwrtpe "
                "(mianownik lp. n.), qwrtpa (mianownik lp. ż.), qwrtpej (dopełniacz lp. ż.), qwrtpą (biernik "
                "lp. ż.), qwrtpi (mianownik lm. m.), qwrtpych (dopełniacz lm. m.), qwrtpymi (narzędnik lm. "
                "m.); pasują typy: brak\n"
                "Sprawdzone wpisy: 5, wpisy z błędami: 4, nieznane słowa: 0, uwagi: 0\n");
}

// A word PoliMorf lacks and the spelling dictionary (with the allow-list)
// knows is a notice, not a fault; without the list it is unknown.
TEST_F(Sprawdzanie, AllowListMakesItsWordsKnown) {
  const std::string slownik = Plik("d.slk",
                                   "[Przysłówki]\n"
                                   "cichuteńkoo\n"
                                   "[Retoryczne]\n"
                                   "'o Strofiku, o Strofiku'\n"
                                   "[Inne]\n"
                                   "lecz\n"
                                   "[Rzeczowniki]\n"
                                   "Strofik 3 1 0 4\n");
  // Written in UTF-8, unlike the dictionaries. It holds each thing the list's reader must cope
  // with: a comment line, an empty line, a comment after a word, and several words on one line.
  // The list has no inflection of its own, so every form that "Strofik" takes with pattern 4 is
  // spelled out.
  const std::string dozwolone = Plik("dozwolone.txt",
                                     "# a comment: ąę nieznanesłowo\n"
                                     "\n"
                                     "cichuteńkoo  # an adverb\n"
                                     "Strofik Strofika Strofikowi Strofiku Strofikiem\n",
                                     false);
  const TSprawdzenie dobre = Sprawdz(slownik, kPisownia, dozwolone);
  const std::string p = slownik + ":";
  EXPECT_EQ(dobre.Wyjscie,
            p + "2: przysłówek \"cichuteńkoo\": brak w PoliMorfie, zna słownik pisowni: cichuteńkoo\n" + p +
                "4: zwrot retoryczny \"o Strofiku, o Strofiku\": brak w PoliMorfie, zna słownik "
                "pisowni: Strofiku, Strofiku\n" +
                p + "8: rzeczownik \"Strofik\" (wzór 4): brak w PoliMorfie, formy zna słownik pisowni\n" +
                "Sprawdzone wpisy: 4, wpisy z błędami: 0, nieznane słowa: 0, uwagi: 3\n");
  // Notices alone leave the status at 0, so a word of the allow-list does not fail the check.
  EXPECT_EQ(dobre.Kod, 0);
  EXPECT_TRUE(dobre.Komunikaty.empty());

  // The list has to exist and be readable even when it names no word, since a missing one is a
  // failure with its own message. Now every occurrence is told on its own line: "Strofiku" stands
  // twice in the phrase, and with "cichuteńkoo" that makes three unknown words. "Strofik" is a
  // noun with inflected forms, so it counts as the one faulty entry instead.
  const TSprawdzenie bez = Sprawdz(slownik, kPisownia, Plik("pusta.txt", "# nothing\n"));
  EXPECT_EQ(bez.Wyjscie,
            p + "2: przysłówek \"cichuteńkoo\": nieznane słowo: cichuteńkoo\n" + p +
                "4: zwrot retoryczny \"o Strofiku, o Strofiku\": nieznane słowo: Strofiku\n" + p +
                "4: zwrot retoryczny \"o Strofiku, o Strofiku\": nieznane słowo: Strofiku\n" + p +
                "8: rzeczownik \"Strofik\" (wzór 4): nieznane formy: Strofikowi (celownik), Strofiku (miejscownik), "
                "Strofikiem (narzędnik); pasują wzory: 201, 203\n"
                "Sprawdzone wpisy: 4, wpisy z błędami: 1, nieznane słowa: 3, uwagi: 0\n");
  EXPECT_EQ(bez.Kod, 1);
}

// The spelling dictionary is opened only for a word PoliMorf lacks: a
// dictionary PoliMorf knows whole is checked without it.
TEST_F(Sprawdzanie, TheSpellingDictionaryIsOpenedOnlyWhenNeeded) {
  // Neither the folder nor the list exists. An attempt to open them would leave a message and
  // status 1, as FilesThatFail shows, so status 0 with no message proves that they were not
  // touched.
  const std::string brak = Folder() + "/brak";
  const std::string znane = Plik("z.slk", "[Rzeczowniki]\ndom 3 1 1 3\n[Inne]\nlecz\n");
  const TSprawdzenie wynik = Sprawdz(znane, brak, brak + "/dozwolone.txt");
  EXPECT_EQ(wynik.Wyjscie, "Sprawdzone wpisy: 2, wpisy z błędami: 0, nieznane słowa: 0, uwagi: 0\n");
  EXPECT_EQ(wynik.Kod, 0);
  EXPECT_TRUE(wynik.Komunikaty.empty());
}

// Every failure ends the check with status 1 and a message.
TEST_F(Sprawdzanie, FilesThatFail) {
  const std::string brak = Folder() + "/brak.slk";
  const std::string pusty = Folder() + "/pusty";
  // The folder exists but is empty, so what fails is the lack of the two pl_PL files inside it.
  fs::create_directory(pusty);
  // The first finding in bledy.slk, a noun that PoliMorf alone can judge. Finding it at the start
  // shows that the report was still made after the spelling dictionary or its list had failed.
  const std::string raport = std::string(kBledy) + ":5: rzeczownik \"okno\" (wzór 101)";
  // An empty poczatekRaportu means that the check must stop before it writes anything: without the
  // dictionary or PoliMorf there is nothing to judge. The text file bledy.slk given as PoliMorf is
  // opened but is no archive, which gives a different reason than a missing file.
  const struct {
    std::string slownik, pisownia, dozwolone, poliMorf, komunikat, poczatekRaportu;
  } kPrzypadki[] = {
      {brak, kPisownia, STROFIK_DOZWOLONE, TPoliMorf::kPlikDomyslny, brak + ": nie ma takiego pliku ani folderu", ""},
      {Folder(), kPisownia, STROFIK_DOZWOLONE, TPoliMorf::kPlikDomyslny, Folder() + ": to jest folder", ""},
      {kBledy, kPisownia, STROFIK_DOZWOLONE, brak,
       "Nie można otworzyć słownika PoliMorf " + brak +
           ": nie ma takiego pliku ani folderu. Zainstaluj pakiet libmorfologik-stemming2-java.",
       ""},
      {kBledy, kPisownia, STROFIK_DOZWOLONE, kBledy,
       "Nie można otworzyć słownika PoliMorf " + std::string(kBledy) +
           ": archiwum uszkodzone: brak katalogu. Zainstaluj pakiet libmorfologik-stemming2-java.",
       ""},
      // Needed for "cichuteńkoo", the spelling dictionary fails: the report stands, the status is 1.
      {kBledy, pusty, STROFIK_DOZWOLONE, TPoliMorf::kPlikDomyslny,
       "Brak słownika pisowni w " + pusty + " (pl_PL.aff, pl_PL.dic). Zainstaluj pakiet hunspell-pl.", raport},
      {kBledy, kPisownia, brak, TPoliMorf::kPlikDomyslny, "Nie można odczytać listy słów dozwolonych " + brak + ".",
       raport},
  };
  for (const auto& p : kPrzypadki) {
    TZapisKomunikatow ui;
    std::string wyjscie;
    // Called directly, because Sprawdz always passes the default PoliMorf file and one column here
    // replaces it.
    const int kod = SprawdzSlownik(p.slownik, {p.pisownia, p.dozwolone, p.poliMorf}, ui, wyjscie);
    EXPECT_EQ(kod, 1) << p.komunikat;
    EXPECT_TRUE(wyjscie.starts_with(p.poczatekRaportu)) << p.komunikat << "\n" << wyjscie;
    // Any text starts with an empty one, so the check above says nothing for these rows, and
    // emptiness is tested on its own.
    if (p.poczatekRaportu.empty()) {
      EXPECT_EQ(wyjscie, "") << p.komunikat;
    }
    // Exactly one message: bledy.slk has two words that need the spelling dictionary,
    // "cichuteńkoo" and "wiosnoo", yet its failure is told once.
    EXPECT_EQ(ui.Komunikaty, std::vector<std::string>{p.komunikat});
  }
}

// A spelling dictionary's folder whose files are no regular files, are
// empty, too large, or hold no Polish hunspell can use, is refused at
// once: no wait on a FIFO, no reading a device without end.
TEST_F(Sprawdzanie, AFaultySpellingDictionaryIsRefused) {
  // The real .aff text is copied for the "zero" folder, so that the check gets past the .aff and
  // meets the device behind the .dic.
  std::string aff, dic;
  {
    std::ifstream a(std::string(kPisownia) + "/pl_PL.aff", std::ios::binary);
    aff.assign(std::istreambuf_iterator<char>(a), {});
  }
  // Makes a folder, lets the callback fill it and returns its path. The calls stand in the
  // initialiser of kFoldery, so all the folders are ready before the loop opens the first one. The
  // callbacks return void, which ASSERT_EQ requires; a failed one leaves only the callback.
  const auto folder = [&](const std::string& nazwa, const std::function<void(const fs::path&)>& pliki) {
    const fs::path f = fs::path(Folder()) / nazwa;
    fs::create_directory(f);
    pliki(f);
    return f.string();
  };
  const auto pisz = [](const fs::path& plik, std::string_view tresc) {
    std::ofstream(plik, std::ios::binary) << tresc;
  };
  // Linked in beside a faulty .aff, so that the .aff is the only thing wrong with that folder.
  const std::string prawdziwy = std::string(kPisownia) + "/pl_PL.dic";
  const struct {
    std::string Folder, Powod;
  } kFoldery[] = {
      {folder("fifo",
              [&](const fs::path& f) {
                ASSERT_EQ(::mkfifo((f / "pl_PL.aff").c_str(), 0600), 0);
                fs::create_symlink(prawdziwy, f / "pl_PL.dic");
              }),
       "/pl_PL.aff: to nie jest zwykły plik"},
      {folder("zero",
              [&](const fs::path& f) {
                pisz(f / "pl_PL.aff", aff);
                // The link itself is harmless; its target matters. /dev/zero never ends, so the
                // kind of file has to be judged before any reading.
                fs::create_symlink("/dev/zero", f / "pl_PL.dic");
              }),
       "/pl_PL.dic: to nie jest zwykły plik"},
      {folder("katalogi",
              [&](const fs::path& f) {
                fs::create_directory(f / "pl_PL.aff");
                fs::create_symlink(prawdziwy, f / "pl_PL.dic");
              }),
       "/pl_PL.aff: to nie jest zwykły plik"},
      {folder("puste",
              [&](const fs::path& f) {
                // Both files are empty, and the expected reason names the .aff: the .aff is judged
                // before the .dic.
                pisz(f / "pl_PL.aff", "");
                pisz(f / "pl_PL.dic", "");
              }),
       "/pl_PL.aff: plik pusty"},
      {folder("smieci",
              [&](const fs::path& f) {
                // The garbage in the .aff is not what gets reported; the refusal comes from the
                // first line of the .dic, where 999999999 is not accepted as a word count.
                pisz(f / "pl_PL.aff", "\x01\x02 garbage\n");
                pisz(f / "pl_PL.dic", "999999999\nx\n");
              }),
       "/pl_PL.dic: brak liczby słów w pierwszym wierszu"},
      {folder("obce",
              [&](const fs::path& f) {
                // Both files are well formed here and only the language is wrong. No single file
                // is at fault, so the reason begins with a colon and follows the folder's name
                // directly.
                pisz(f / "pl_PL.aff", "SET UTF-8\n");
                pisz(f / "pl_PL.dic", "2\ncat\ndog\n");
              }),
       ": hunspell nie zna w nim polskich słów"},
  };
  for (const auto& f : kFoldery) {
    std::string blad;
    EXPECT_EQ(TSlownikPisowni::Otworz(f.Folder, blad), nullptr) << f.Folder;
    // Powod brings its own separator, a slash before a file name or a colon, so it is joined with
    // nothing between. Otworz sets the message in Windows-1250, which the next line converts
    // before comparing.
    const std::string oczekiwany = "Słownik pisowni uszkodzony: " + f.Folder + f.Powod;
    EXPECT_EQ(Cp1250NaUtf8(blad), oczekiwany) << f.Folder;
  }
}

// The allow-list gets the same guard: a FIFO or a device is not read.
TEST_F(Sprawdzanie, AFaultyAllowListIsRefused) {
  std::string blad;
  // The list is loaded into an open spelling dictionary, so a real one is needed first, and the
  // ASSERT guards the dereferences below.
  const std::unique_ptr<TSlownikPisowni> pisownia = TSlownikPisowni::Otworz(kPisownia, blad);
  ASSERT_NE(pisownia, nullptr) << blad;
  const std::string fifo = Folder() + "/fifo.txt";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& plik : {fifo, std::string("/dev/zero"), Folder(), Folder() + "/brak.txt"})
    EXPECT_FALSE(WczytajDozwolone(*pisownia, plik)) << plik;
  // The same dictionary object must still take an ordinary file after four refusals, which also
  // shows that the guard does not simply refuse everything.
  EXPECT_TRUE(WczytajDozwolone(*pisownia, Plik("d.txt", "słowo\n", false)));
}

// --add: one entry for each reading, the first value PoliMorf confirms;
// a comment where none does, and for a word PoliMorf lacks.
TEST_F(Sprawdzanie, EntriesProposedForWords) {
  TPoliMorf poliMorf;
  std::string blad;
  // PoliMorf is opened before TMorfologia is built on it, and the one pair then serves every word
  // in the table.
  ASSERT_TRUE(poliMorf.Otworz(TPoliMorf::kPlikDomyslny, blad)) << blad;
  TMorfologia morfologia(poliMorf);
  // Znane tells whether PoliMorf has the word, not whether a pattern fits: "mogę" fits no class
  // and is still true, and only "qwrtp" is false. A word with several readings gets a line with
  // their number first, then an entry for each: "kot" is m1 with pattern 5 and m2 with pattern 7.
  // "kotu" leads to the m2 entry alone. For "boję" the value 10 stands for "się" without a
  // preposition, and the object's case is left at 0 for the user to fill in.
  const struct {
    const char* Slowo;
    bool Znane;
    std::string Wyjscie;
  } kSlowa[] = {
      {"dom", true, "// dom: rzeczownik, lemat dom (m3), liczba pojedyncza\n[Rzeczowniki]\ndom 3 1 1 3\n"},
      {"kobieta", true,
       "// kobieta: rzeczownik, lemat kobieta (f), liczba pojedyncza\n[Rzeczowniki]\nkobieta 3 3 0 204\n"},
      {"kwiaty", true, "// kwiaty: rzeczownik, lemat kwiat (m3), liczba mnoga\n[Rzeczowniki]\nkwiaty 6 2 1 150\n"},
      // Another form than an entry's: the lemma's entry.
      {"kotu", true, "// kot: rzeczownik, lemat kot (m2), liczba pojedyncza\n[Rzeczowniki]\nkot 3 1 0 7\n"},
      {"kot", true,
       "// kot: odczytów 2; zostaw właściwy\n"
       "// kot: rzeczownik, lemat kot (m1), liczba pojedyncza\n[Rzeczowniki]\nkot 3 1 0 5\n"
       "// kot: rzeczownik, lemat kot (m2), liczba pojedyncza\n[Rzeczowniki]\nkot 3 1 0 7\n"},
      {"boję", true,
       "// boję: czasownik, lemat bać, tylko z \"się\"\n[Czasowniki]\n"
       "// rekcja (przypadek dopełnienia) i przyimek: do uzupełnienia\nboję 0 10 3\n"},
      {"lepszy", true, "// lepszy: przymiotnik, lemat dobry\n[Przymiotniki]\nlepszy 1\n"},
      // Where no value fits, a line that lists the forms; the first letter may change.
      {"mogę", true,
       "// mogę: czasownik, lemat móc\n"
       "// mogę: żadna klasa nie daje wszystkich form PoliMorfa; formy wypisane\n[Odmiany]\n"
       "// rekcja (przypadek dopełnienia) i przyimek: do uzupełnienia\n"
       "czasownik 0 0 mogę możesz może możemy możecie mogą\n"},
      {"łzy", true,
       "// łzy: rzeczownik, lemat łza (f), liczba mnoga\n"
       "// łzy: żaden wzór nie daje wszystkich form PoliMorfa; formy wypisane\n[Odmiany]\n"
       "rzeczownik 6 3 1 łzy łez łzom łzy łzach łzami\n"},
      // sośnie is a form of sośna too; the lemma asked for decides.
      {"sosna", true,
       "// sosna: rzeczownik, lemat sosna (f), liczba pojedyncza\n"
       "// sosna: żaden wzór nie daje wszystkich form PoliMorfa; formy wypisane\n[Odmiany]\n"
       "rzeczownik 3 3 0 sosna sosny sośnie sosnę sośnie sosną\n"},
      {"świeży", true,
       "// świeży: przymiotnik, lemat świeży\n"
       "// świeży: żaden typ nie daje wszystkich form PoliMorfa; formy wypisane\n[Odmiany]\n"
       "przymiotnik 1 świeży świeżego świeżemu świeżym świeże świeża świeżej świeżą świeży świeżych "
       "świeżymi\n"},
      {"zły", true,
       "// zły: odczytów 2; zostaw właściwy\n"
       "// zły: przymiotnik, lemat zły\n"
       "// zły: żaden typ nie daje wszystkich form PoliMorfa; formy wypisane\n[Odmiany]\n"
       "przymiotnik 1 zły złego złemu złym złe zła złej złą źli złych złymi\n"
       "// zły: rzeczownik, lemat zły (m1), liczba pojedyncza\n"
       "// zły: żaden wzór nie daje wszystkich form PoliMorfa; formy wypisane\n[Odmiany]\n"
       "rzeczownik 3 1 0 zły złego złemu złego złym złym\n"},
      {"qwrtp", false, "// qwrtp: PoliMorf nie zna tego słowa jako rzeczownika, czasownika ani przymiotnika\n"},
  };
  for (const auto& s : kSlowa) {
    std::string wyjscie;
    // The word goes in as UTF-8 just as the table has it, while KazdeSlowo below takes
    // Windows-1250. The output string is new for each word, so the comparison covers that word's
    // text alone.
    EXPECT_EQ(ProponujWpisy(s.Slowo, poliMorf, morfologia, wyjscie), s.Znane) << s.Slowo;
    EXPECT_EQ(wyjscie, s.Wyjscie) << s.Slowo;
  }
}

TEST(KazdeSlowo, LettersMakeWordsAndEverythingElseSeparates) {
  // In Windows-1250 the signs × and ÷ lie among the accented letters, so a test by a plain range
  // of codes would take "x×y÷z" for one word. Letters outside the Polish alphabet, as in "café"
  // and "Škoda", still belong to words, while a hyphen and a digit separate: "biało-czerwony, 3
  // razy" gives three words.
  const std::pair<const char*, const char*> kTeksty[] = {
      {"", ""},
      {"o zgrozo!", "o|zgrozo"},
      {"  biało-czerwony, 3 razy", "biało|czerwony|razy"},
      {"Łódź\tŻółć;ŚWIT", "Łódź|Żółć|ŚWIT"},
      {"x×y÷z café Škoda", "x|y|z|café|Škoda"},
      {"...", ""},
  };
  for (const auto& [utf8, oczekiwane] : kTeksty) {
    std::string slowa;
    // The words are joined with '|', which is no letter and so cannot come from a word itself. For
    // "" and "..." the callback is not run and the result stays empty.
    KazdeSlowo(Utf8NaCp1250(utf8), [&slowa](std::string_view s) {
      if (!slowa.empty()) slowa += '|';
      slowa += Cp1250NaUtf8(s);
    });
    EXPECT_EQ(slowa, oczekiwane) << utf8;
  }
}

}  // namespace
