// SPDX-License-Identifier: GPL-3.0-or-later
// strofik --scan run as a user runs it: a poem from a file or standard input
// in either encoding, as text or JSON, and the files that cannot be read.
#include <string>

#include "text/kodowanie.h"
#include "uruchom.h"

namespace {

constexpr const char* kPtaszki =
    "— Czegoż płaczesz? — staremu mówił czyżyk młody —\n"
    "Masz teraz lepsze w klatce niż w polu wygody.\n"
    "— Tyś w niej zrodzon — rzekł stary — przeto ci wybaczę;\n"
    "Jam był wolny, dziś w klatce — i dlatego płaczę.\n";

// A stressed syllable is in capitals throughout, while a lone capital, as in "Masz", comes from
// the poem itself. Words of one syllable carry no mark. The bar is the caesura: "CZE-goż PŁA-czesz
// sta-RE-mu" is 2+2+3 = 7 syllables, "MÓ-wił CZY-żyk MŁO-dy" is 6, hence 13 (7+6).
constexpr const char* kRozbiorPtaszkow =
    " 13 A  — CZE-goż PŁA-czesz? — sta-RE-mu | MÓ-wił CZY-żyk MŁO-dy —\n"
    " 13 A  Masz TE-raz LEP-sze w KLAT-ce | niż w PO-lu wy-GO-dy.\n"
    " 13 B  — Tyś w niej ZRO-dzon — rzekł STA-ry | — PRZE-to ci wy-BA-czę;\n"
    " 13 B  Jam był WOL-ny, dziś w KLAT-ce | — i dla-TE-go PŁA-czę.\n"
    "      Rymy: AABB (parzyste)\n"
    "      A  młody – wygody: dokładny, żeński\n"
    "      B  wybaczę – płaczę: dokładny, żeński\n"
    "\n"
    "Wiersz: 4 wersy, 1 strofa\n"
    "Sylaby: 13 (7+6) w 100 % wersów\n"
    "Metrum: sylabizm\n"
    "Rymy: AABB\n"
    "Forma: trzynastozgłoskowiec\n";

class Rozbior : public TFolderTestu {};

TEST_F(Rozbior, APoemReadsTheSameInEitherEncodingFromAFileOrStandardInput) {
  std::string crlf;
  // The poem above has bare LF; the Windows-1250 copies get CRLF, so encoding and line ends vary
  // together.
  for (char c : std::string(kPtaszki)) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  ZapiszPlik(Plik("utf8.txt"), kPtaszki);
  ZapiszPlik(Plik("cp1250.txt"), Utf8NaCp1250(crlf));
  // The program's own closing line must not be scanned: the expected result still has 4 lines and
  // 1 stanza.
  ZapiszPlik(Plik("podpisany.txt"), Utf8NaCp1250(crlf) + "\r\nNapisane przez program Strofik wersja 1.25\r\n");
  for (const char* plik : {"utf8.txt", "cp1250.txt", "podpisany.txt"}) {
    const TPrzebieg p = Uruchom({"--scan", plik});
    EXPECT_EQ(p.Kod, 0) << plik;
    EXPECT_EQ(p.Bledy, "") << plik;
    EXPECT_EQ(p.Wyjscie, kRozbiorPtaszkow) << plik;
  }
  // Standard input is fed the Windows-1250 copy, so the encoding has to be recognised there as
  // well, not just in named files.
  TWarunki zWejscia;
  zWejscia.Wejscie = Plik("cp1250.txt").string();
  const TPrzebieg p = Uruchom(zWejscia, {"--scan", "-"});
  EXPECT_EQ(p.Kod, 0);
  EXPECT_EQ(p.Wyjscie, kRozbiorPtaszkow);

  // A "Plik:" heading appears once more than one file is named, with a blank line between poems;
  // the single scans above have none.
  const TPrzebieg dwa = Uruchom({"--scan", "utf8.txt", "cp1250.txt"});
  EXPECT_EQ(dwa.Wyjscie,
            std::string("Plik: utf8.txt\n\n") + kRozbiorPtaszkow + "\nPlik: cp1250.txt\n\n" + kRozbiorPtaszkow);
}

TEST_F(Rozbior, JsonHasAnObjectForEachLineAndOneForThePoem) {
  ZapiszPlik(Plik("w.txt"), kPtaszki);
  const TPrzebieg p = Uruchom({"--scan", "--json", "w.txt"});
  EXPECT_EQ(p.Kod, 0);
  const std::vector<std::string> linie = LinieLF(p.Wyjscie);
  // Four lines of verse and one object for the poem, each on a line of its own, so a reader can
  // parse the output line by line.
  ASSERT_EQ(linie.size(), 5u);
  for (std::size_t i = 0; i < 4; ++i) {
    // The prefix fixes the order of the keys too. "wiersz" is the poem's number and "wers" the
    // line's, which runs from 1 to 4 here.
    EXPECT_TRUE(linie[i].starts_with(
        "{\"plik\":\"w.txt\",\"typ\":\"wers\",\"wiersz\":1,\"strofa\":1,\"wers\":" + std::to_string(i + 1) + ","))
        << linie[i];
    EXPECT_TRUE(linie[i].ends_with("}")) << linie[i];
  }
  EXPECT_TRUE(linie[4].starts_with("{\"plik\":\"w.txt\",\"typ\":\"wiersz\",")) << linie[4];
  EXPECT_NE(linie[4].find("\"forma\":\"trzynastozgłoskowiec\""), std::string::npos) << linie[4];
  // The summary is the text scan's, line by line.
  EXPECT_TRUE(
      linie[4].ends_with("\"podsumowanie\":[\"Wiersz: 4 wersy, 1 strofa\",\"Sylaby: 13 (7+6) w 100 % wersów\","
                         "\"Metrum: sylabizm\",\"Rymy: AABB\",\"Forma: trzynastozgłoskowiec\"]}"))
      << linie[4];
}

TEST_F(Rozbior, FilesThatCannotBeReadAreToldAndTheOthersScanned) {
  ZapiszPlik(Plik("w.txt"), kPtaszki);
  fs::create_directory(Plik("folder"));
  // One byte over the limit: 4 MiB is 4194304 bytes, and this file has 4194305.
  ZapiszPlik(Plik("duzy.txt"), std::string((4 << 20) + 1, 'a'));
  const TPrzebieg p = Uruchom({"--scan", "brak.txt", "folder", "duzy.txt", "w.txt"});
  // One unreadable file is enough for exit code 1, though the readable one is still scanned.
  EXPECT_EQ(p.Kod, 1);
  EXPECT_EQ(p.Bledy,
            "brak.txt: nie ma takiego pliku ani folderu\n"
            "folder: to jest folder\n"
            "duzy.txt: plik jest za długi do rozbioru (ponad 4 MiB)\n");
  // The heading depends on how many files were named, not on how many could be read: four were
  // named, so the only poem shown still has one.
  EXPECT_EQ(p.Wyjscie, std::string("Plik: w.txt\n\n") + kRozbiorPtaszkow);
}

TEST_F(Rozbior, WhatTheScanCannotShowIsTold) {
  // A file of blank lines is no error: the exit code is 0 and the message goes to standard output.
  ZapiszPlik(Plik("pusty.txt"), "\n  \n");
  ZapiszPlik(Plik("balwan.txt"), "Ulepiłem ☃ w ogrodzie\n");
  const TPrzebieg pusty = Uruchom({"--scan", "pusty.txt"});
  EXPECT_EQ(pusty.Kod, 0);
  EXPECT_EQ(pusty.Wyjscie, "Brak wersów.\n");
  const TPrzebieg balwan = Uruchom({"--scan", "balwan.txt"});
  EXPECT_EQ(balwan.Kod, 0);
  // The count is of characters, not bytes: the snowman takes three bytes in UTF-8 and is told as
  // 1.
  EXPECT_EQ(balwan.Bledy,
            "Wiersz balwan.txt w UTF-8 ma znaki, których nie ma w Windows-1250; zastąpiono je "
            "znakiem \"?\", razem: 1.\n");
  EXPECT_NE(balwan.Wyjscie.find("U-le-PI-łem ? w o-GRO-dzie"), std::string::npos) << balwan.Wyjscie;
  ZapiszPlik(Plik("w.txt"), kPtaszki);
  // Each write to /dev/full fails for lack of space, so this shows that output lost at the end
  // turns into an error and not a silent success.
  const TPrzebieg pelne = Uruchom({"--scan", "w.txt"}, "/dev/full");
  EXPECT_EQ(pelne.Kod, 1);
  EXPECT_EQ(pelne.Bledy, "standardowe wyjście: brak miejsca na dysku\n");
}

TEST_F(Rozbior, AScanWithoutAFileAndJsonWithoutAScanAreRefused) {
  // Wrong usage ends with code 2, unlike the 1 given for files that fail. In the second row --json
  // must not be taken for the name of the poem.
  const struct {
    std::vector<std::string> argumenty;
    std::string blad;
  } kOdmowy[] = {
      {{"--scan"}, "Opcja --scan wymaga pliku z wierszem (\"-\" to standardowe wejście)."},
      {{"--scan", "--json"}, "Opcja --scan wymaga pliku z wierszem (\"-\" to standardowe wejście)."},
      {{"--json", "w.txt"}, "Opcja --json działa tylko z opcją --scan."},
  };
  for (const auto& o : kOdmowy) {
    const TPrzebieg p = Uruchom(o.argumenty);
    EXPECT_EQ(p.Kod, 2) << o.blad;
    EXPECT_EQ(p.Bledy, o.blad + "\nWięcej: strofik --help\n");
    EXPECT_EQ(p.Wyjscie, "");
  }
}

}  // namespace
