// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "checker/pisownia.h"
#include "checker/polecenie.h"
#include "grammar/slownik.h"
#include "loading/BladPliku.h"
#include "shell/interfejs.h"
#include "text/kodowanie.h"

namespace {

namespace fs = std::filesystem;

constexpr char kPisownia[] = "/usr/share/hunspell";
constexpr char kBledy[] = STROFIK_DANE "/bledy.slk";

// Keeps every message, as UTF-8.
class TZapisKomunikatow : public TInterfejs {
 public:
  std::vector<std::string> Komunikaty;
  void PokazKomunikat(std::string_view tekst) override { Komunikaty.push_back(Cp1250NaUtf8(tekst)); }
  void PokazBlad(const TBladPliku& blad) override { Komunikaty.push_back(OpisBledu(blad)); }
  void DopiszInfo(std::string_view) override {}
};

// What one check gave.
struct TSprawdzenie {
  int Kod;
  std::string Wyjscie;
  std::vector<std::string> Komunikaty;
};

class Sprawdzanie : public ::testing::Test {
 protected:
  void SetUp() override {
    ZerujSlownik();
    WpiszWbudowane();
    std::string wzor = (fs::temp_directory_path() / "sprawdzanie_XXXXXX").string();
    ASSERT_NE(::mkdtemp(wzor.data()), nullptr);
    folder_ = wzor;
  }
  void TearDown() override {
    std::error_code blad;
    fs::remove_all(folder_, blad);
  }

  // A file of the test's own folder holding `utf8`, in Windows-1250 unless asked not to.
  std::string Plik(const std::string& nazwa, std::string_view utf8, bool cp1250 = true) const {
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
    wynik.Kod = SprawdzSlownik(slownik, {pisownia, dozwolone}, ui, wynik.Wyjscie);
    wynik.Komunikaty = ui.Komunikaty;
    return wynik;
  }

 private:
  fs::path folder_;
};

TEST_F(Sprawdzanie, FaultyEntriesWithTheFittingValues) {
  const std::string p = std::string(kBledy) + ":";
  const TSprawdzenie wynik = Sprawdz(kBledy);
  EXPECT_EQ(wynik.Wyjscie,
            p +
                "5: rzeczownik \"okno\" (wzór 101): nieznane formy: oknia (dopełniacz), okniu "
                "(celownik), okniem (narzędnik); pasują wzory: 102, 103, 7\n" +
                p +
                "6: rzeczownik \"kwiaty\" (wzór 50): nieznane formy: brak formy (narzędnik); "
                "pasują wzory: 150, 151, 152, 250\n" +
                p +
                "10: czasownik \"słyszę\" (klasa 3): nieznane formy: słyszisz (ty), słyszi (on), "
                "słyszimy (my), słyszicie (wy); pasują klasy: 2\n" +
                p +
                "14: przymiotnik \"zielony\" (typ 2): nieznane formy: zieloniego (dopełniacz lp. m.), "
                "zieloniemu (celownik lp. m.), zielonim (miejscownik lp. m.), zielonie (mianownik lp. n.), "
                "zielonia (mianownik lp. ż.), zieloniej (dopełniacz lp. ż.), zielonią (biernik lp. ż.), "
                "zielonich (dopełniacz lm. m.), zielonimi (narzędnik lm. m.); pasują typy: 1, 11\n" +
                p + "17: przysłówek \"cichuteńkoo\": nieznane słowo: cichuteńkoo\n" + p +
                "20: zwrot retoryczny \"ach, wiosnoo\": nieznane słowo: wiosnoo\n"
                "Sprawdzone wpisy: 14, wpisy z nieznanymi formami: 4, nieznane słowa: 2\n");
  EXPECT_EQ(wynik.Kod, 1);
  EXPECT_TRUE(wynik.Komunikaty.empty());
}

// Suggestions: nearest value first, the uninflecting value only when nothing
// else fits, "brak" when nothing does; an entry with no form at all.
TEST_F(Sprawdzanie, SuggestionsAndEntriesWithoutForms) {
  const std::string slownik = Plik("s.slk",
                                   "[Czasowniki]\n"
                                   "można 0 0 4\n"
                                   "qwrtp 0 0 4\n"
                                   "[Rzeczowniki]\n"
                                   "koń 3 1 0 99\n"
                                   "[Przymiotniki]\n"
                                   "drogi 1\n");
  const std::string p = slownik + ":";
  EXPECT_EQ(Sprawdz(slownik).Wyjscie,
            p +
                "2: czasownik \"można\" (klasa 4): nieznane formy: możnam (ja), możnasz (ty), "
                "możnamy (my), możnacie (wy), możnają (oni); pasują klasy: 1\n" +
                p +
                "3: czasownik \"qwrtp\" (klasa 4): nieznane formy: qwrtpm (ja), qwrtpsz (ty), "
                "qwrtp (on), qwrtpmy (my), qwrtpcie (wy), qwrtpją (oni); pasują klasy: brak\n" +
                p +
                "5: rzeczownik \"koń\" (wzór 99): nieznane formy: brak formy (mianownik); "
                "pasują wzory: 101, 6\n" +
                p +
                "7: przymiotnik \"drogi\" (typ 1): nieznane formy: drogy (mianownik lp. m.), "
                "drogego (dopełniacz lp. m.), drogemu (celownik lp. m.), drogym (miejscownik lp. m.), "
                "droge (mianownik lp. n.), drogej (dopełniacz lp. ż.), drogych (dopełniacz lm. m.), drogymi (narzędnik "
                "lm. m.); pasują typy: 2\n"
                "Sprawdzone wpisy: 4, wpisy z nieznanymi formami: 4, nieznane słowa: 0\n");
}

// The allow-list's words are known; without them the same dictionary fails.
TEST_F(Sprawdzanie, AllowListMakesItsWordsKnown) {
  const std::string slownik = Plik("d.slk",
                                   "[Przysłówki]\n"
                                   "cichuteńkoo\n"
                                   "[Retoryczne]\n"
                                   "'o Strofiku, o Strofiku'\n"
                                   "[Inne]\n"
                                   "lecz\n");
  const std::string dozwolone = Plik("dozwolone.txt",
                                     "# a comment: ąę nieznanesłowo\n"
                                     "\n"
                                     "cichuteńkoo  # an adverb\n"
                                     "Strofiku Strofikiem\n",
                                     false);
  const TSprawdzenie dobre = Sprawdz(slownik, kPisownia, dozwolone);
  EXPECT_EQ(dobre.Wyjscie, "Sprawdzone wpisy: 3, wpisy z nieznanymi formami: 0, nieznane słowa: 0\n");
  EXPECT_EQ(dobre.Kod, 0);
  EXPECT_TRUE(dobre.Komunikaty.empty());

  const TSprawdzenie bez = Sprawdz(slownik, kPisownia, Plik("pusta.txt", "# nothing\n"));
  EXPECT_EQ(bez.Wyjscie, slownik + ":2: przysłówek \"cichuteńkoo\": nieznane słowo: cichuteńkoo\n" + slownik +
                             ":4: zwrot retoryczny \"o Strofiku, o Strofiku\": nieznane słowo: Strofiku\n" + slownik +
                             ":4: zwrot retoryczny \"o Strofiku, o Strofiku\": nieznane słowo: Strofiku\n"
                             "Sprawdzone wpisy: 3, wpisy z nieznanymi formami: 0, nieznane słowa: 3\n");
  EXPECT_EQ(bez.Kod, 1);
}

// Every failure ends the check with status 1, a message and no report.
TEST_F(Sprawdzanie, FilesThatFail) {
  const std::string brak = Folder() + "/brak.slk";
  const std::string pusty = Folder() + "/pusty";
  fs::create_directory(pusty);
  const struct {
    std::string slownik, pisownia, dozwolone, komunikat;
  } kPrzypadki[] = {
      {brak, kPisownia, STROFIK_DOZWOLONE, brak + ": nie ma takiego pliku ani folderu"},
      {Folder(), kPisownia, STROFIK_DOZWOLONE, Folder() + ": to jest folder"},
      {kBledy, pusty, STROFIK_DOZWOLONE,
       "Brak słownika pisowni w " + pusty + " (pl_PL.aff, pl_PL.dic). Zainstaluj pakiet hunspell-pl."},
      {kBledy, kPisownia, brak, "Nie można odczytać listy słów dozwolonych " + brak + "."},
  };
  for (const auto& p : kPrzypadki) {
    const TSprawdzenie wynik = Sprawdz(p.slownik, p.pisownia, p.dozwolone);
    EXPECT_EQ(wynik.Kod, 1) << p.komunikat;
    EXPECT_EQ(wynik.Wyjscie, "") << p.komunikat;
    EXPECT_EQ(wynik.Komunikaty, std::vector<std::string>{p.komunikat});
  }
}

TEST(KazdeSlowo, LettersMakeWordsAndEverythingElseSeparates) {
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
    KazdeSlowo(Utf8NaCp1250(utf8), [&slowa](std::string_view s) {
      if (!slowa.empty()) slowa += '|';
      slowa += Cp1250NaUtf8(s);
    });
    EXPECT_EQ(slowa, oczekiwane) << utf8;
  }
}

}  // namespace
