// SPDX-License-Identifier: GPL-3.0-or-later
// Dictionaries that would take memory without end: an endless line, a device
// that never ends, and more entries than the memory holds. Each ends cleanly,
// never in an abort.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <thread>

#include "text/kodowanie.h"
#include "uruchom.h"

namespace {

bool ZapiszCaly(int deskryptor, std::string_view bajty) {
  while (!bajty.empty()) {
    const ssize_t n = ::write(deskryptor, bajty.data(), bajty.size());
    if (n <= 0) return false;
    bajty.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The data segment a run may take: the program needs a few MiB of it.
constexpr rlim_t kMalo = 32 << 20;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kZSanitizerem = true;  // its shadow memory does not fit under a limit
#else
constexpr bool kZSanitizerem = false;
#endif

class Pamiec : public TFolderTestu {
 protected:
  void SetUp() override {
    TFolderTestu::SetUp();
    Kopiuj("maly.slk", "default.slk");
    warunki_.Sekundy = 30;
    if (!kZSanitizerem) warunki_.Pamiec = kMalo;
  }
  TWarunki warunki_;
};

// 256 MiB of a single line through a named pipe, eight times the memory the
// run may take.
TEST_F(Pamiec, AnEndlessLineIsReadInBoundedMemory) {
  if (kZSanitizerem) GTEST_SKIP() << "needs a memory limit";
  ASSERT_EQ(::mkfifo(Plik("potok.slk").c_str(), 0600), 0);
  std::signal(SIGPIPE, SIG_IGN);  // the writer learns of an early end from EPIPE
  std::thread pisarz([this] {
    const int d = ::open(Plik("potok.slk").c_str(), O_WRONLY);  // waits for the program
    const std::string naglowek = "[Inne]\n";
    const std::string blok(1 << 20, 'x');
    bool dalej = ZapiszCaly(d, naglowek);
    for (int i = 0; i < 256 && dalej; ++i) dalej = ZapiszCaly(d, blok);
    dalej = dalej && ZapiszCaly(d, "\nlecz\n");
    ::close(d);
  });
  const TPrzebieg p = Uruchom(warunki_, {"--report", "potok.slk"});
  pisarz.join();
  EXPECT_EQ(p.Kod, 0);
  EXPECT_EQ(p.Bledy, "Słownik potok.slk ma linie dłuższe niż 1048576 bajtów; ucięto linii: 1.\n");
  EXPECT_NE(p.Wyjscie.find("Innych słów:   2 (z 2)\n"), std::string::npos);
}

TEST_F(Pamiec, ADeviceIsNoDictionary) {
  ZapiszPlik(Plik("w.txt"), "stary");
  for (const auto& argumenty :
       std::vector<std::vector<std::string>>{{"--report", "/dev/zero"}, {"/dev/zero", "3", "w.txt"}}) {
    SCOPED_TRACE(argumenty[0]);
    const TPrzebieg p = Uruchom(warunki_, argumenty);
    EXPECT_EQ(p.Kod, 1);
    EXPECT_EQ(p.Bledy, "/dev/zero: to nie jest zwykły plik ani potok\n");
    EXPECT_EQ(CzytajPlik(Plik("w.txt")), "stary");
  }
}

// Every store full: more than the run may take. The load ends with a message
// naming the file, and the output is spared.
TEST_F(Pamiec, ADictionaryTooBigForTheMemoryIsAFileError) {
  if (kZSanitizerem) GTEST_SKIP() << "needs a memory limit";
  std::string slownik;
  for (const char* sekcja : {"[Retoryczne]\n", "[Przysłówki]\n", "[Inne]\n"}) {
    slownik += sekcja;
    for (int i = 0; i < 65535; ++i) slownik += "slowo\n";
  }
  for (const auto& [sekcja, wpis] :
       {std::pair{"[Czasowniki]\n", "czytam 4 0 4\n"}, std::pair{"[Rzeczowniki]\n", "dom 3 1 1 3\n"},
        std::pair{"[Przymiotniki]\n", "dobry 1\n"}}) {
    slownik += sekcja;
    for (int i = 0; i < 65535; ++i) slownik += wpis;
  }
  ZapiszPlik(Plik("duzy.slk"), Utf8NaCp1250(slownik));
  ZapiszPlik(Plik("w.txt"), "stary");
  TWarunki warunki = warunki_;
  warunki.Pamiec = 8 << 20;
  const TPrzebieg p = Uruchom(warunki, {"duzy.slk", "3", "w.txt"});
  EXPECT_EQ(p.Kod, 1);
  EXPECT_EQ(p.Bledy, "duzy.slk: za mało pamięci\n");
  EXPECT_EQ(CzytajPlik(Plik("w.txt")), "stary");
}

}  // namespace
