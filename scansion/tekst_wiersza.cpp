// SPDX-License-Identifier: GPL-3.0-or-later
#include "scansion/tekst_wiersza.h"

#include "loading/KodowanieSlownika.h"
#include "text/kodowanie.h"

// Drops the byte-order mark, copies Windows-1250 bytes as they are, and takes UTF-16 and UTF-32
// through UTF-8 so that one conversion serves all Unicode input.
TTekstWiersza TekstWiersza(std::string_view bajty) {
  TTekstWiersza wynik;
  const TRozpoznanieKodowania rozpoznanie = RozpoznajKodowanie(bajty);
  bajty.remove_prefix(rozpoznanie.DlugoscBom());
  const TKodowanieSlownika kodowanie = rozpoznanie.Kodowanie();
  if (kodowanie == TKodowanieSlownika::Cp1250) {
    wynik.Tekst.assign(bajty);
    return wynik;
  }
  std::string utf8;
  if (kodowanie != TKodowanieSlownika::Utf8) {
    utf8 = Utf16Utf32NaUtf8(bajty, kodowanie);
    bajty = utf8;
  }
  // The UTF-8 length is room enough, as each character takes at least one byte there.
  wynik.Tekst.resize(bajty.size());
  const TZamianaUtf8 zamiana = Utf8NaCp1250W(bajty, wynik.Tekst.data());
  wynik.Tekst.resize(zamiana.Dlugosc);
  wynik.BezBajtu = zamiana.BezBajtu + zamiana.ZleBajty;
  return wynik;
}
