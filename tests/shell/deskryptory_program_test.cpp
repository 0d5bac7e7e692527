// SPDX-License-Identifier: GPL-3.0-or-later
// A run started with standard error closed: what the program would tell there
// must never land in the files that it opens.
#include <unistd.h>

#include "uruchom.h"

namespace {

class ZamknieteDeskryptory : public TFolderTestu {};

// The poem file of a batch of `strofy` stanzas, and nothing else.
void SprawdzSamWiersz(const std::string& bajty, std::size_t strofy) {
  EXPECT_EQ(bajty.find('\0'), std::string::npos);
  EXPECT_EQ(LinieCRLF(bajty).size(), 5 * strofy + 1);
  EXPECT_TRUE(bajty.ends_with("Napisane przez program Strofik wersja 1.25\r\n"));
}

TEST_F(ZamknieteDeskryptory, ARefusalLeavesAnExistingOutputUntouched) {
  Kopiuj("maly.slk", "default.slk");
  ZapiszPlik(Plik("zostaw.txt"), "stary");
  TWarunki warunki;
  warunki.Zamkniete = {STDERR_FILENO};
  for (const auto& argumenty : std::vector<std::vector<std::string>>{
           {"brak.slk", "3", "zostaw.txt"}, {"0", "zostaw.txt"}, {"--seed", "1", "x", "zostaw.txt"}}) {
    SCOPED_TRACE(argumenty[0]);
    EXPECT_EQ(Uruchom(warunki, argumenty).Kod, 2);
    EXPECT_EQ(CzytajPlik(Plik("zostaw.txt")), "stary");
  }
}

// A full store is told before the poem is written; the poem starts at the
// file's first byte all the same.
TEST_F(ZamknieteDeskryptory, AWarningBeforeTheBatchStaysOutOfThePoem) {
  std::string slownik = "[Inne]\n";
  for (int i = 0; i < 65536; ++i) slownik += "lecz\n";
  ZapiszPlik(Plik("pelny.slk"), slownik);
  TWarunki warunki;
  for (const std::vector<int>& zamkniete :
       {std::vector<int>{STDERR_FILENO}, std::vector<int>{STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}}) {
    SCOPED_TRACE(zamkniete.size());
    warunki.Zamkniete = zamkniete;
    EXPECT_EQ(Uruchom(warunki, {"pelny.slk", "2", "w.txt"}).Kod, 0);
    SprawdzSamWiersz(CzytajPlik(Plik("w.txt")), 2);
  }
}

}  // namespace
