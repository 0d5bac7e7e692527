// SPDX-License-Identifier: GPL-3.0-or-later
// The scanner on any bytes: read as a poem's text, scanned, and written as
// the terminal's text and as JSON, with the sanitizers watching.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "scansion/json.h"
#include "scansion/opis.h"
#include "scansion/rozbior.h"
#include "scansion/tekst_wiersza.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, std::size_t rozmiar) {
  const std::string_view bajty(reinterpret_cast<const char*>(dane), rozmiar);
  const TRozbior r = RozbierzTekst(TekstWiersza(bajty).Tekst);
  volatile std::size_t dlugosc = OpisRozbioru(r).size() + RozbiorJakoJson(bajty).size();
  (void)dlugosc;
  return 0;
}
