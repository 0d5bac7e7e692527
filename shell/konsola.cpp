// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/konsola.h"

#include <unistd.h>

#include "shell/teksty.h"
#include "shell/zapis.h"
#include "text/kodowanie.h"

// Turns the program's Windows-1250 messages into UTF-8 for the terminal and writes them to the
// standard streams. A failed write to standard output is reported through TKonsola on standard
// error, where the chain ends.
std::string NaTerminal(std::string_view tekst) {
  std::string utf8 = Cp1250NaUtf8(tekst);
  std::string wynik;
  wynik.reserve(utf8.size() + 1);
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // Only a CR right before LF is dropped; a lone one stays.
    if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') continue;
    wynik += utf8[i];
  }
  if (wynik.empty() || wynik.back() != '\n') wynik += '\n';
  return wynik;
}

bool PiszNaWyjscie(std::string_view tekst) {
  const int blad = ZapiszCalosc(STDOUT_FILENO, tekst);
  if (blad != 0) TKonsola().PokazBlad(TBladPliku(blad, std::string(kNazwaStandardowegoWyjscia)));
  return blad == 0;
}

void PiszNaBledy(std::string_view tekst) {
  // Nowhere is left to report a failure of standard error itself.
  ZapiszCalosc(STDERR_FILENO, tekst);
}

void TKonsola::PokazKomunikat(std::string_view tekst) { PiszNaBledy(NaTerminal(tekst)); }

// OpisBledu already gives UTF-8, so NaTerminal must not convert it again.
void TKonsola::PokazBlad(const TBladPliku& blad) { PiszNaBledy(OpisBledu(blad) + "\n"); }
