// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/postep.h"

#include <time.h>

#include <cmath>

#include "shell/zapis.h"

namespace {

constexpr double kPoSekundzie = 1.0;  // the line appears after this long
constexpr double kCoIle = 0.25;       // and is redrawn no more often than this
// Back to the first column, then erase to the end of the line. No line feed follows, so the next
// drawing lands on the same row and a shorter line leaves no tail of a longer one.
constexpr char kWyczysc[] = "\r\033[K";

// "m:ss", or "h:mm:ss" from an hour on.
std::string Czas(double sekundy) {
  // Rounded before it is split, so 59.6 seconds become 60 and read "1:00", not "0:60". 3725
  // seconds give 1, 2 and 5, that is "1:02:05".
  const auto wszystkie = static_cast<uint64_t>(std::llround(sekundy));
  const uint64_t godziny = wszystkie / 3600, minuty = wszystkie / 60 % 60, reszta = wszystkie % 60;
  std::string tekst = godziny > 0 ? std::to_string(godziny) + ":" : std::string();
  if (godziny > 0 && minuty < 10) tekst += '0';
  tekst += std::to_string(minuty) + ":";
  if (reszta < 10) tekst += '0';
  return tekst + std::to_string(reszta);
}

}  // namespace

double TPostep::ZegarMonotoniczny() {
  timespec teraz{};
  ::clock_gettime(CLOCK_MONOTONIC, &teraz);
  return static_cast<double>(teraz.tv_sec) + static_cast<double>(teraz.tv_nsec) * 1e-9;
}

TPostep::TPostep(uint32_t wszystkie, int deskryptor, TZegar zegar)
    : wszystkie_(wszystkie),
      deskryptor_(deskryptor),
      zegar_(zegar),
      terminal_(::isatty(deskryptor) == 1) {
  // Without a terminal the clock is never read: Zrobione then does not reach Sprawdz.
  if (terminal_) poczatek_ = zegar_();
}

TPostep::~TPostep() {
  // ostatnia_ is still -1 when nothing was drawn, and then nothing is written.
  if (ostatnia_ >= 0) ZapiszCalosc(deskryptor_, kWyczysc);
}

std::string TPostep::Linia(uint32_t zrobione, uint32_t wszystkie, double sekundy) {
  const double tempo = sekundy > 0 ? zrobione / sekundy : 0;
  std::string linia = "Strofy: " + std::to_string(zrobione) + " z " + std::to_string(wszystkie);
  // Widened to 64 bits because the product passes 32 bits from 42949673 stanzas on. The division
  // rounds down, so 100% appears only when all are done; an empty batch counts as 100%.
  linia += " (" + std::to_string(wszystkie > 0 ? uint64_t(zrobione) * 100 / wszystkie : 100) + "%)";
  linia += ", " + std::to_string(std::llround(tempo)) + "/s";
  // 880000 stanzas left at 98000/s make 8.98 seconds, shown as "0:09". The difference is unsigned,
  // so `zrobione` must not exceed `wszystkie`.
  if (tempo > 0) linia += ", zostało " + Czas((wszystkie - zrobione) / tempo);
  return linia;
}

void TPostep::Sprawdz(uint32_t zrobione) {
  const double teraz = zegar_();
  if (teraz - poczatek_ < kPoSekundzie || (ostatnia_ >= 0 && teraz - ostatnia_ < kCoIle)) return;
  ostatnia_ = teraz;
  // A failure to write to the terminal is no reason to stop the batch.
  ZapiszCalosc(deskryptor_, kWyczysc + Linia(zrobione, wszystkie_, teraz - poczatek_));
}
