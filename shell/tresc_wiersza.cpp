// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tresc_wiersza.h"

#include "shell/teksty.h"
#include "text/kodowanie.h"

void DopiszLinieWiersza(std::string& bajty, std::string_view linia, TKodowanieWiersza kodowanie) {
  if (kodowanie == TKodowanieWiersza::Utf8) {
    DopiszJakoUtf8(linia, bajty);
    bajty += kKoniecLiniiUtf8;
  } else {
    bajty += linia;
    bajty += kKoniecLinii;
  }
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
