// SPDX-License-Identifier: GPL-3.0-or-later
#include "scansion/tekst_wiersza.h"

#include "loading/KodowanieSlownika.h"

TTekstWiersza TekstWiersza(std::string_view bajty) {
  TTekstWiersza wynik;
  const TRozpoznanieKodowania kodowanie = RozpoznajKodowanie(bajty);
  if (kodowanie.Bom()) bajty.remove_prefix(kBomUtf8.size());
  wynik.Tekst.assign(bajty);
  if (kodowanie.Utf8()) wynik.BezBajtu = Utf8NaCp1250WMiejscu(wynik.Tekst);
  return wynik;
}
