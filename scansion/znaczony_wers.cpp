// SPDX-License-Identifier: GPL-3.0-or-later
#include "scansion/znaczony_wers.h"

#include <algorithm>
#include <array>
#include <span>

#include "prosody/litery.h"
#include "prosody/srednowka.h"
#include "prosody/sylaby.h"
#include "text/kodowanie.h"
#include "text/narzedzia.h"

namespace {

// The two-letter spellings of one consonant, in small letters.
constexpr std::string_view kDwuznaki[] = {"ch", "cz", "dz", "dź"_cp, "dż"_cp, "rz", "sz"};

// The letters of the consonant that starts at `k` of `slowo`: a digraph's
// two or one, and the softening "i" after it.
std::size_t Spolgloska(std::string_view slowo, std::size_t k) {
  std::size_t n = 1;
  if (k + 1 < slowo.size())
    for (std::string_view d : kDwuznaki)
      if (MalyZnak(slowo[k]) == d[0] && MalyZnak(slowo[k + 1]) == d[1]) n = 2;
  if (k + n < slowo.size() && ZmiekczajaceI(slowo, k + n)) ++n;
  return n;
}

// True for r, l and ł, which open a syllable together with a consonant before them.
bool Plynna(char c) {
  const char m = MalyZnak(c);
  return m == 'r' || m == 'l' || m == "ł"_cp[0];
}

// The offset in `slowo` where each syllable after the first begins, into
// `poczatki` (as many as fit); returns the word's syllables.
std::size_t PoczatkiSylab(std::string_view slowo, std::span<uint32_t> poczatki) {
  std::array<uint32_t, TSkansja::Znaczone> jadra;
  const std::size_t sylaby = JadraSylab(slowo, jadra);
  const std::size_t znane = std::min(sylaby, jadra.size());
  for (std::size_t s = 1; s < znane && s - 1 < poczatki.size(); ++s) {
    std::size_t k = jadra[s - 1] + 1;  // past the vowel, and the u of a diphthong
    if (k < slowo.size() && DrugaCzescDwuglosu(slowo, k)) ++k;
    std::size_t spolgloski = 0, poPierwszej = k;
    for (std::size_t j = k; j < jadra[s];) {
      const std::size_t n = Spolgloska(slowo, j);
      if (spolgloski++ == 0) poPierwszej = j + n;
      j += n;
    }
    const bool zPlynna = spolgloski == 2 && Plynna(slowo[poPierwszej]) && !Plynna(slowo[k]);
    const std::size_t poczatek = spolgloski >= 2 && !zPlynna ? poPierwszej : k;
    poczatki[s - 1] = static_cast<uint32_t>(poczatek);
  }
  return sylaby;
}

}  // namespace

std::string ZnaczonyWers(std::string_view linia, const TSkansja& skansja, uint32_t srednowka,
                         TMiejscaAkcentow* miejsca) {
  if (miejsca != nullptr) miejsca->Ile = 0;
  std::string wynik;
  wynik.reserve(linia.size() + linia.size() / 2 + 4);
  uint32_t sylaba = 0;  // the line's syllables before the current word
  std::size_t pozycja = 0, przepisane = 0;
  bool kreska = false;
  for (std::string_view slowo; !(slowo = NastepneSlowo(linia, pozycja)).empty();) {
    const std::size_t poczatekSlowa = static_cast<std::size_t>(slowo.data() - linia.data());
    const std::string_view miedzy = linia.substr(przepisane, poczatekSlowa - przepisane);
    if (kreska) {
      // The bar stands after the marks that close the word before it.
      std::size_t znaki = 0;
      while (znaki < miedzy.size() && miedzy[znaki] != ' ' && miedzy[znaki] != '\t') ++znaki;
      wynik.append(miedzy.substr(0, znaki));
      wynik.append(znaki < miedzy.size() ? " |" : " | ");
      wynik.append(miedzy.substr(znaki));
      kreska = false;
    } else {
      wynik.append(miedzy);
    }
    std::array<uint32_t, TSkansja::Znaczone> poczatki;
    const std::size_t sylaby = PoczatkiSylab(slowo, poczatki);
    for (std::size_t s = 0, od = 0; s < std::max<std::size_t>(sylaby, 1); ++s) {
      const bool ostatnia = s + 1 >= std::min(sylaby, poczatki.size());
      const std::size_t doKonca = ostatnia ? slowo.size() : poczatki[s];
      if (s > 0) wynik.push_back('-');
      const bool akcent = sylaby > 0 && Akcentowana(skansja, sylaba + static_cast<uint32_t>(s));
      const auto poczatekSylaby = static_cast<uint32_t>(wynik.size());
      for (std::size_t k = od; k < doKonca; ++k)
        wynik.push_back(akcent ? static_cast<char>(Wielka(static_cast<uint8_t>(slowo[k])))
                               : slowo[k]);
      if (akcent && miejsca != nullptr && miejsca->Ile < miejsca->Miejsca.size())
        miejsca->Miejsca[miejsca->Ile++] = {poczatekSylaby, static_cast<uint32_t>(wynik.size())};
      od = doKonca;
      if (ostatnia) break;
    }
    sylaba += static_cast<uint32_t>(sylaby);
    przepisane = pozycja;
    if (sylaby > 0 && srednowka > 0 && sylaba == srednowka && GranicaPo(skansja, srednowka))
      kreska = true;
  }
  wynik.append(linia.substr(przepisane));
  return wynik;
}
