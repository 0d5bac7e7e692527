#include "text/kodowanie.h"

std::string Cp1250NaUtf8(std::string_view tekst) {
  std::string wynik;
  wynik.reserve(tekst.size() + tekst.size() / 4);
  for (const char c : tekst) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      wynik.push_back(c);
      continue;
    }
    const char32_t z = kCp1250Gorne[b - 0x80];
    if (z < 0x800) {
      wynik.push_back(static_cast<char>(0xC0 | (z >> 6)));
    } else {
      wynik.push_back(static_cast<char>(0xE0 | (z >> 12)));
      wynik.push_back(static_cast<char>(0x80 | ((z >> 6) & 0x3F)));
    }
    wynik.push_back(static_cast<char>(0x80 | (z & 0x3F)));
  }
  return wynik;
}

std::string Utf8NaCp1250(std::string_view tekst) {
  std::string wynik;
  wynik.reserve(tekst.size());
  for (std::size_t i = 0; i < tekst.size();) {
    const int b = BajtCp1250(CzytajUtf8(tekst, i));
    wynik.push_back(b < 0 ? '?' : static_cast<char>(b));
  }
  return wynik;
}
