// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/przerwanie.h"

#include <limits.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>

namespace {

constexpr int kSygnaly[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Filled before arming, read only by the handler.
std::array<char, PATH_MAX + 1> gTymczasowy{};
std::array<char, PATH_MAX + 1> gUtworzony{};
// The type the language lets a handler read while the ordinary code writes it.
volatile std::sig_atomic_t gUzbrojone = 0;
bool gZainstalowane = false;

// Calls only unlink, signal and raise, which POSIX allows in a handler; the names lie in fixed
// arrays so that nothing is allocated here.
extern "C" void PoPrzerwaniu(int sygnal) {
  if (gUzbrojone != 0) {
    ::unlink(gTymczasowy.data());
    if (gUtworzony[0] != '\0') ::unlink(gUtworzony.data());
  }
  std::signal(sygnal, SIG_DFL);
  // The signal is blocked while its handler runs, so the raised one arrives on return and ends the
  // process by the default action.
  std::raise(sygnal);
}

bool Kopiuj(const std::string& nazwa, std::array<char, PATH_MAX + 1>& dokad) {
  // A name as long as the array would leave no room for the closing zero, which the copy includes.
  if (nazwa.size() >= dokad.size()) return false;
  std::memcpy(dokad.data(), nazwa.c_str(), nazwa.size() + 1);
  return true;
}

void Zainstaluj() {
  if (gZainstalowane) return;
  gZainstalowane = true;
  for (const int sygnal : kSygnaly) {
    struct sigaction dotad {};
    if (::sigaction(sygnal, nullptr, &dotad) != 0 || dotad.sa_handler == SIG_IGN) continue;
    struct sigaction nowa {};
    nowa.sa_handler = PoPrzerwaniu;
    sigemptyset(&nowa.sa_mask);
    // Holds back the other three, so a second signal cannot cut the removal short.
    for (const int inny : kSygnaly) sigaddset(&nowa.sa_mask, inny);
    ::sigaction(sygnal, &nowa, nullptr);
  }
}

}  // namespace

void UsunPrzyPrzerwaniu(const std::string& tymczasowy, const std::string& utworzony) {
  // Disarmed first and armed last: a signal during the copying must not unlink a half-written
  // name. A name that does not fit leaves the removal disarmed, even if it was armed before.
  gUzbrojone = 0;
  if (!Kopiuj(tymczasowy, gTymczasowy) || !Kopiuj(utworzony, gUtworzony)) return;
  Zainstaluj();
  gUzbrojone = 1;
}

void NieUsuwajPrzyPrzerwaniu() { gUzbrojone = 0; }
