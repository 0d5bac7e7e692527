// SPDX-License-Identifier: GPL-3.0-or-later
#include "prosody/gloski.h"

#include <algorithm>
#include <iterator>

#include "prosody/litery.h"
#include "prosody/sylaby.h"
#include "text/kodowanie.h"

namespace {

// Spelling to sound, walked from the start of the word: at each place the
// first row whose letters stand there gives the sound. Rows go by their first
// letter, a digraph before its single letter. The softening "i" and the
// second half of a diphthong are found before the table is read.
struct TZapisGloski {
  std::string_view Litery;
  TGloska Gloska;
};
constexpr TZapisGloski kZapisy[] = {
    {"a", A},     {"ą"_cp, AN},   {"b", B},       {"cz", CZ}, {"ch", H},    {"c", C},
    {"ć"_cp, CI}, {"dż"_cp, DZH}, {"dź"_cp, DZI}, {"dz", DZ}, {"d", D},     {"e", E},
    {"ę"_cp, EN}, {"f", F},       {"g", G},       {"h", H},   {"i", I},     {"j", J},
    {"k", K},     {"l", L},       {"ł"_cp, LL},   {"m", M},   {"n", N},     {"ń"_cp, NI},
    {"o", O},     {"ó"_cp, U},    {"p", P},       {"q", K},   {"rz", ZH},   {"r", R},
    {"sz", SZ},   {"s", S},       {"ś"_cp, SI},   {"t", T},   {"u", U},     {"v", W},
    {"w", W},     {"x", S},       {"y", Y},       {"z", Z},   {"ź"_cp, ZI}, {"ż"_cp, ZH},
};

// The first row of kZapisy for each first (small) letter, or kBrak.
constexpr uint8_t kBrak = 255;
struct TIndeksZapisow {
  uint8_t Pierwszy[256];
  constexpr TIndeksZapisow() : Pierwszy() {
    for (uint8_t& p : Pierwszy) p = kBrak;
    for (std::size_t r = std::size(kZapisy); r-- > 0;)
      Pierwszy[static_cast<uint8_t>(kZapisy[r].Litery[0])] = static_cast<uint8_t>(r);
  }
};
constexpr TIndeksZapisow kIndeksZapisow;

// A softening "i" before a vowel turns these consonants into their soft
// letters; any other consonant gets kZmiekczona.
struct TZmiekczenie {
  TGloska Twarda, Miekka;
};
constexpr TZmiekczenie kZmiekczenia[] = {{C, CI}, {S, SI}, {Z, ZI}, {N, NI}, {DZ, DZI}};

// Voiced consonants and the voiceless ones they sound as at the end of a word
// and before a voiceless consonant.
struct TUbezdzwiecznienie {
  TGloska Dzwieczna, Bezdzwieczna;
};
constexpr TUbezdzwiecznienie kUbezdzwiecznienia[] = {
    {B, P}, {D, T}, {G, K}, {W, F}, {Z, S}, {ZI, SI}, {ZH, SZ}, {DZ, C}, {DZI, CI}, {DZH, CZ},
};

// The voiceless consonants, before which a voiced one loses its voice.
constexpr TGloska kBezdzwieczne[] = {P, T, K, F, S, SI, SZ, C, CI, CZ, H};

bool Bezdzwieczna(uint8_t g) {
  const uint8_t twarda = g & static_cast<uint8_t>(~kZmiekczona);
  return std::find(std::begin(kBezdzwieczne), std::end(kBezdzwieczne), twarda) !=
         std::end(kBezdzwieczne);
}

uint8_t Zmiekcz(uint8_t g) {
  for (const TZmiekczenie& z : kZmiekczenia)
    if (g == z.Twarda) return z.Miekka;
  for (const TZmiekczenie& z : kZmiekczenia)
    if (g == z.Miekka) return g;
  return g == J ? g : static_cast<uint8_t>(g | kZmiekczona);
}

uint8_t Ubezdzwiecznij(uint8_t g) {
  const uint8_t miekka = g & kZmiekczona;
  const uint8_t twarda = g & static_cast<uint8_t>(~kZmiekczona);
  for (const TUbezdzwiecznienie& u : kUbezdzwiecznienia)
    if (twarda == u.Dzwieczna) return static_cast<uint8_t>(u.Bezdzwieczna | miekka);
  return g;
}

}  // namespace

void GloskiSlowa(std::string_view slowo, TGloskiSlowa& wynik) {
  // Every sound takes at least one letter, so the last 64 letters fit.
  wynik.Od = slowo.size() - std::min(slowo.size(), TGloskiSlowa::Pojemnosc);
  std::size_t n = 0;
  auto dopisz = [&](uint8_t gloska, std::size_t litera) {
    wynik.Gloski[n] = gloska;
    wynik.Litera[n++] = static_cast<uint8_t>(litera - wynik.Od);
  };
  for (std::size_t i = wynik.Od; i < slowo.size();) {
    if (ZmiekczajaceI(slowo, i)) {
      if (n > 0 && !Samogloskowa(wynik.Gloski[n - 1]))
        wynik.Gloski[n - 1] = Zmiekcz(wynik.Gloski[n - 1]);
      else dopisz(J, i);
      ++i;
      continue;
    }
    if (DrugaCzescDwuglosu(slowo, i)) {
      dopisz(LL, i++);
      continue;
    }
    const char pierwsza = MalyZnak(slowo[i]);
    std::size_t r = kIndeksZapisow.Pierwszy[static_cast<uint8_t>(pierwsza)];
    if (r == kBrak) {
      ++i;
      continue;
    }
    // The single letter always matches, so the walk ends within its first letter's rows.
    while (!(kZapisy[r].Litery.size() == 1 ||
             RowneMalymi(slowo.substr(i, kZapisy[r].Litery.size()), kZapisy[r].Litery)))
      ++r;
    dopisz(kZapisy[r].Gloska, i);
    i += kZapisy[r].Litery.size();
  }
  for (std::size_t k = n; k-- > 0;)
    if (k + 1 == n || Bezdzwieczna(wynik.Gloski[k + 1]))
      wynik.Gloski[k] = Ubezdzwiecznij(wynik.Gloski[k]);
  wynik.Ile = static_cast<uint8_t>(n);
}
