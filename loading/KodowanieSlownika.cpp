// SPDX-License-Identifier: GPL-3.0-or-later
#include "loading/KodowanieSlownika.h"

#include "text/kodowanie.h"

namespace {

constexpr uint8_t kKoniecPliku = 26;  // Ctrl+Z

// A lead byte of UTF-8: how many continuation bytes follow and the range of
// the first of them, which rules out overlong forms, surrogates and code
// points above U+10FFFF. Rows as in the Unicode standard's table of
// well-formed byte sequences.
struct TPoczatekSekwencji {
  uint8_t od, dO;        // the lead bytes of this row
  int dalsze;            // continuation bytes
  uint8_t dolna, gorna;  // the first continuation byte's range
};

constexpr TPoczatekSekwencji kPoczatki[] = {
    {0xC2, 0xDF, 1, 0x80, 0xBF}, {0xE0, 0xE0, 2, 0xA0, 0xBF}, {0xE1, 0xEC, 2, 0x80, 0xBF},
    {0xED, 0xED, 2, 0x80, 0x9F}, {0xEE, 0xEF, 2, 0x80, 0xBF}, {0xF0, 0xF0, 3, 0x90, 0xBF},
    {0xF1, 0xF3, 3, 0x80, 0xBF}, {0xF4, 0xF4, 3, 0x80, 0x8F},
};

const TPoczatekSekwencji* Poczatek(uint8_t bajt) {
  for (const TPoczatekSekwencji& p : kPoczatki)
    if (bajt >= p.od && bajt <= p.dO) return &p;
  return nullptr;
}

}  // namespace

void TRozpoznanieKodowania::Dodaj(std::string_view kawalek) {
  for (const char c : kawalek) {
    if (Gotowe()) return;
    const auto b = static_cast<uint8_t>(c);
    if (bomMozliwy_) {
      bomMozliwy_ = b == static_cast<uint8_t>(kBomUtf8[poczatek_]);
      bom_ = bomMozliwy_ && ++poczatek_ == kBomUtf8.size();
      if (bom_) return;
    }
    if (brakuje_ > 0) {
      if (b < dolna_ || b > gorna_) {
        zly_ = true;
        return;
      }
      dolna_ = 0x80;
      gorna_ = 0xBF;
      if (--brakuje_ == 0) nieAscii_ = true;
      continue;
    }
    if (b == kKoniecPliku) {
      koniec_ = true;
      return;
    }
    if (b < 0x80) continue;
    const TPoczatekSekwencji* p = Poczatek(b);
    if (p == nullptr) {
      zly_ = true;
      return;
    }
    brakuje_ = p->dalsze;
    dolna_ = p->dolna;
    gorna_ = p->gorna;
  }
}

TRozpoznanieKodowania RozpoznajKodowanie(std::string_view tekst) {
  TRozpoznanieKodowania rozpoznanie;
  rozpoznanie.Dodaj(tekst);
  return rozpoznanie;
}

std::size_t Utf8NaCp1250WMiejscu(std::string& linia) {
  std::size_t zastapione = 0;
  std::size_t zapis = 0;
  for (std::size_t i = 0; i < linia.size();) {
    const auto b = static_cast<uint8_t>(linia[i]);
    if (b < 0x80) {
      linia[zapis++] = linia[i++];
      continue;
    }
    const int bajt = BajtCp1250(CzytajUtf8(linia, i));
    if (bajt < 0) ++zastapione;
    linia[zapis++] = bajt < 0 ? '?' : static_cast<char>(bajt);
  }
  linia.resize(zapis);
  return zastapione;
}
