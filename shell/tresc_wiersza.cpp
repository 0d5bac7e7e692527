// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tresc_wiersza.h"

#include <cstring>

#include "shell/teksty.h"
#include "text/kodowanie.h"

// Builds a poem's bytes by appending to the caller's string; lines come in as Windows-1250 and are
// converted only for UTF-8 output.
void DopiszLinieWiersza(std::string& bajty, std::string_view linia, TKodowanieWiersza kodowanie) {
  if (kodowanie == TKodowanieWiersza::Utf8) {
    DopiszJakoUtf8(linia, bajty);
    bajty += kKoniecLiniiUtf8;
  } else {
    bajty += linia;
    bajty += kKoniecLinii;
  }
}

void DopiszStrofe(std::string& bajty, std::span<const std::string> linie,
                  TKodowanieWiersza kodowanie) {
  // Conversion can change a line's length, so the total is not known beforehand and lines go one
  // by one.
  if (kodowanie == TKodowanieWiersza::Utf8) {
    for (const std::string& linia : linie) DopiszLinieWiersza(bajty, linia, kodowanie);
    bajty += kKoniecLiniiUtf8;
    return;
  }
  // Starts from the blank line's CR LF: lines of 3 and 5 bytes need 2 + 5 + 7 = 14.
  std::size_t dlugosc = kKoniecLinii.size();
  for (const std::string& linia : linie) dlugosc += linia.size() + kKoniecLinii.size();
  std::size_t p = bajty.size();
  bajty.resize(p + dlugosc);
  // Taken only after resize, which may move the buffer; p still marks the old end.
  char* cel = bajty.data();
  for (const std::string& linia : linie) {
    std::memcpy(cel + p, linia.data(), linia.size());
    p += linia.size();
    std::memcpy(cel + p, kKoniecLinii.data(), kKoniecLinii.size());
    p += kKoniecLinii.size();
  }
  std::memcpy(cel + p, kKoniecLinii.data(), kKoniecLinii.size());
}

void DopiszPodpis(std::string& bajty, TKodowanieWiersza kodowanie) {
  DopiszLinieWiersza(bajty, kPodpis, kodowanie);
}

std::string TrescWiersza(std::span<const std::string> linie, TKodowanieWiersza kodowanie) {
  std::string bajty;
  for (const std::string& linia : linie) DopiszLinieWiersza(bajty, linia, kodowanie);
  DopiszPodpis(bajty, kodowanie);
  return bajty;
}
