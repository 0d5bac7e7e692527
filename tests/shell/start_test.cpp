// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/start.h"
#include "shell/wybor_slownika.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "grammar/slownik.h"
#include "text/kodowanie.h"
#include "uruchom.h"

namespace {

// Records what the start-up shows, in order, as the window would.
class TZapisujacy : public TInterfejs {
 public:
  // The prefix records which method was called, so a test can check the kind of event and its
  // place in the order as well as its text.
  void PokazKomunikat(std::string_view tekst) override { Zdarzenia.push_back("komunikat " + std::string(tekst)); }
  void PokazBlad(const TBladPliku& blad) override { Zdarzenia.push_back(std::string("blad ") + blad.what()); }
  void DopiszInfo(std::string_view linia) override { Zdarzenia.push_back("info " + std::string(linia)); }
  std::vector<std::string> Zdarzenia;
};

// Runs each test inside its temporary folder, where default.slk is looked for.
class PrzebiegStartuTest : public TFolderTestu {
 protected:
  void SetUp() override {
    // The base class makes the folder that Praca() names, so it goes first. The old working folder
    // is saved before chdir, because TearDown has to return to it.
    TFolderTestu::SetUp();
    ASSERT_NE(::getcwd(poprzedni_, sizeof(poprzedni_)), nullptr);
    ASSERT_EQ(::chdir(Praca().c_str()), 0);
  }
  void TearDown() override {
    // Leaves the temporary folder before the base class removes it. The word counts are globals
    // shared by the tests of this process, so the store is emptied and refilled with the built-in
    // words for the next test.
    ASSERT_EQ(::chdir(poprzedni_), 0);
    ZerujSlownik();
    WpiszWbudowane();
    TFolderTestu::TearDown();
  }

  TSesja sesja;

 private:
  char poprzedni_[4096] = {};
};

// Messages reach the interface in Windows-1250, while the literals here are UTF-8.
std::string Cp(std::string_view utf8) { return Utf8NaCp1250(utf8); }

TEST_F(PrzebiegStartuTest, VersionLinesThenTheMissingDefault) {
  TZapisujacy ui;
  EXPECT_EQ(PrzebiegStartu(sesja, ui, {}), TWynikStartu::Interaktywnie);
  const std::vector<std::string> kOczekiwane = {
      "info Strofik wersja 1.25",
      "info Gramatyka wersja 3.06",
      "info Build 24.06.2004",
      "komunikat " + Cp("Wczytywany plik słownika default.slk nie istnieje."),
  };
  EXPECT_EQ(ui.Zdarzenia, kOczekiwane);
  EXPECT_EQ(sesja.NazwaSlownika(), "");  // no load took place
  EXPECT_EQ(IleRzeczownikow, WbudowaneRzeczowniki);
}

TEST_F(PrzebiegStartuTest, OneArgumentIsLoadedUnderItsOwnName) {
  Kopiuj("maly.slk", "default.slk");
  Kopiuj("maly.slk", "mój.slk");
  TZapisujacy ui;
  EXPECT_EQ(PrzebiegStartu(sesja, ui, {"mój.slk"}), TWynikStartu::Interaktywnie);
  // Just the three version lines: default.slk is there too, but neither load has anything to
  // report.
  EXPECT_EQ(ui.Zdarzenia.size(), 3u);
  EXPECT_EQ(sesja.NazwaSlownika(), "mój.slk");
  EXPECT_EQ(IleRzeczownikow, WbudowaneRzeczowniki + 2);
}

TEST_F(PrzebiegStartuTest, ARefusalIsOneMessageWithEveryLineEndedByCrLf) {
  Kopiuj("maly.slk", "default.slk");
  TZapisujacy ui;
  EXPECT_EQ(PrzebiegStartu(sesja, ui, {"brak.slk", "x", "nie/ma/w.txt", "czwarty"}), TWynikStartu::WsadOdrzucony);
  // Three version lines, then one message for all the faults. The unusable output path gives two
  // of its lines, and the fourth argument gives none.
  ASSERT_EQ(ui.Zdarzenia.size(), 4u);
  EXPECT_EQ(ui.Zdarzenia[3], "komunikat " + Cp("Program uruchomiono z nieprawidłowymi parametrami:\r\n"
                                               "brak.slk - plik słownika nie istnieje\r\n"
                                               "liczba strof musi być liczbą całkowitą od 1 do 1000000\r\n"
                                               "nie/ma/w.txt - plik wyjścia nie istnieje\r\n"
                                               "nie/ma/w.txt: nie ma takiego pliku ani folderu\r\n"));
  // The refused batch leaves what the start-up loaded.
  EXPECT_EQ(sesja.NazwaSlownika(), "default.slk");
}

TEST_F(PrzebiegStartuTest, AFinishedBatchLoadsArgumentOneAfterTheDefault) {
  Kopiuj("maly.slk", "inny.slk");
  TZapisujacy ui;
  EXPECT_EQ(PrzebiegStartu(sesja, ui, {"inny.slk", "2", "w.txt"}), TWynikStartu::WsadGotowy);
  ASSERT_EQ(ui.Zdarzenia.size(), 4u);
  // The missing default.slk is still reported, although argument one names another dictionary. The
  // finished batch adds no event of its own.
  EXPECT_EQ(ui.Zdarzenia[3], "komunikat " + Cp("Wczytywany plik słownika default.slk nie istnieje."));
  EXPECT_EQ(sesja.NazwaSlownika(), "inny.slk");
  // Five lines for each stanza and one for the signature: 2 * 5 + 1 = 11.
  EXPECT_EQ(LinieCRLF(CzytajPlik(Plik("w.txt"))).size(), 11u);
}

TEST_F(PrzebiegStartuTest, AFailedLoadKeepsTheNameAndTheBuiltInWords) {
  // The fixture is loaded first so that the failed load has words to clear: the noun count must
  // fall from the built-in number plus 2 back to the built-in number.
  sesja.Zaladuj(std::string(STROFIK_DANE) + "/maly.slk");
  ASSERT_EQ(IleRzeczownikow, WbudowaneRzeczowniki + 2);
  EXPECT_THROW(sesja.Zaladuj("brak.slk"), std::system_error);
  EXPECT_EQ(sesja.NazwaSlownika(), "brak.slk");
  EXPECT_EQ(IleRzeczownikow, WbudowaneRzeczowniki);
  EXPECT_EQ(IleCzasownikow, WbudowaneCzasowniki);

  TZapisujacy ui;
  // Where Zaladuj throws, ZaladujIZglos returns false and passes the error to the interface. The
  // version lines belong to PrzebiegStartu, so this is the single event.
  EXPECT_FALSE(ZaladujIZglos(sesja, ui, "brak.slk"));
  ASSERT_EQ(ui.Zdarzenia.size(), 1u);
  EXPECT_TRUE(ui.Zdarzenia[0].starts_with("blad brak.slk: ")) << ui.Zdarzenia[0];
}

}  // namespace
