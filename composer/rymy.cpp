// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/rymy.h"

#include <algorithm>
#include <iterator>

#include "text/kodowanie.h"
#include "text/narzedzia.h"

namespace {

// Sound codes. The vowels come first, so that a code below kSpolgloski is a
// vowel; kMiekka marks a consonant softened by a following "i" (mi, pi, ki...)
// where Polish has no letter of its own for it.
// clang-format off
enum TGloska : uint8_t {
  A, AN, E, EN, I, O, U, Y,
  kSpolgloski,
  B = kSpolgloski, C, CZ, CI, D, DZ, DZI, DZH, F, G, H, J, K, L, LL, M, N, NI, P, R,
  S, SZ, SI, T, W, Z, ZI, ZH,
};
// clang-format on
constexpr uint8_t kMiekka = 0x80;

// Spelling to sound, walked from the start of the word: at each place the
// first row whose letters stand there gives the sound. Rows go by their first
// letter, a digraph before its single letter. A byte that no row matches (not
// a letter) is skipped.
struct TPisownia {
  std::string_view Litery;
  TGloska Gloska;
};
constexpr TPisownia kPisownia[] = {
    {"a", A},     {"ą"_cp, AN},   {"b", B},       {"cz", CZ}, {"ch", H},    {"c", C},
    {"ć"_cp, CI}, {"dż"_cp, DZH}, {"dź"_cp, DZI}, {"dz", DZ}, {"d", D},     {"e", E},
    {"ę"_cp, EN}, {"f", F},       {"g", G},       {"h", H},   {"i", I},     {"j", J},
    {"k", K},     {"l", L},       {"ł"_cp, LL},   {"m", M},   {"n", N},     {"ń"_cp, NI},
    {"o", O},     {"ó"_cp, U},    {"p", P},       {"q", K},   {"rz", ZH},   {"r", R},
    {"sz", SZ},   {"s", S},       {"ś"_cp, SI},   {"t", T},   {"u", U},     {"v", W},
    {"w", W},     {"x", S},       {"y", Y},       {"z", Z},   {"ź"_cp, ZI}, {"ż"_cp, ZH},
};

// The first row of kPisownia for each first byte, or kBrak.
constexpr uint8_t kBrak = 255;
struct TIndeksPisowni {
  uint8_t Pierwszy[256];
  constexpr TIndeksPisowni() : Pierwszy() {
    for (uint8_t& p : Pierwszy) p = kBrak;
    for (std::size_t r = std::size(kPisownia); r-- > 0;)
      Pierwszy[static_cast<uint8_t>(kPisownia[r].Litery[0])] = static_cast<uint8_t>(r);
  }
};
constexpr TIndeksPisowni kIndeksPisowni;

// A softening "i" before a vowel turns these consonants into their soft
// letters (ci, si, zi, ni, dzi as ć, ś, ź, ń, dź); any other consonant gets
// kMiekka.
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

// What RodzajGloski and Mala say of every byte, read once: the syllable count
// and the rhymes look at every letter of every line they judge.
struct TZnaki {
  bool Litera[256];      // a letter of the Polish alphabet with Q, V and X, either case
  bool Samogloska[256];  // a vowel letter (y among them), either case
  char Mala[256];
};
const TZnaki kZnaki = [] {
  TZnaki z;
  for (int c = 0; c < 256; ++c) {
    const uint8_t rodzaj = RodzajGloski(static_cast<uint8_t>(c));
    z.Litera[c] = rodzaj != 255;
    z.Samogloska[c] = rodzaj != 255 && (rodzaj & 1) == 0;
    z.Mala[c] = static_cast<char>(Mala(static_cast<uint8_t>(c)));
  }
  return z;
}();

bool Litera(char c) { return kZnaki.Litera[static_cast<uint8_t>(c)]; }
bool Samogloska(char c) { return kZnaki.Samogloska[static_cast<uint8_t>(c)]; }
char MalaLitera(char c) { return kZnaki.Mala[static_cast<uint8_t>(c)]; }
bool Samogloskowa(uint8_t g) { return g < kSpolgloski; }

bool Bezdzwieczna(uint8_t g) {
  const uint8_t twarda = g & static_cast<uint8_t>(~kMiekka);
  return std::find(std::begin(kBezdzwieczne), std::end(kBezdzwieczne), twarda) !=
         std::end(kBezdzwieczne);
}

uint8_t Zmiekcz(uint8_t g) {
  for (const TZmiekczenie& z : kZmiekczenia)
    if (g == z.Twarda) return z.Miekka;
  for (const TZmiekczenie& z : kZmiekczenia)
    if (g == z.Miekka) return g;
  return g == J ? g : static_cast<uint8_t>(g | kMiekka);
}

uint8_t Ubezdzwiecznij(uint8_t g) {
  const uint8_t miekka = g & kMiekka;
  const uint8_t twarda = g & static_cast<uint8_t>(~kMiekka);
  for (const TUbezdzwiecznienie& u : kUbezdzwiecznienia)
    if (twarda == u.Dzwieczna) return static_cast<uint8_t>(u.Bezdzwieczna | miekka);
  return g;
}

// The sounds of `slowo` (small letters) into `gloski`; returns their number.
std::size_t Gloski(std::string_view slowo, uint8_t (&gloski)[TRym::Pojemnosc]) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < slowo.size();) {
    if (slowo[i] == 'i' && i + 1 < slowo.size() && Samogloska(slowo[i + 1])) {
      if (n > 0 && !Samogloskowa(gloski[n - 1])) gloski[n - 1] = Zmiekcz(gloski[n - 1]);
      else gloski[n++] = J;
      ++i;
      continue;
    }
    const std::string_view reszta = slowo.substr(i);
    std::size_t r = kIndeksPisowni.Pierwszy[static_cast<uint8_t>(reszta[0])];
    if (r == kBrak) {
      ++i;
      continue;
    }
    while (!reszta.starts_with(kPisownia[r].Litery)) ++r;  // the single letter always matches
    gloski[n++] = kPisownia[r].Gloska;
    i += kPisownia[r].Litery.size();
  }
  for (std::size_t k = n; k-- > 0;)
    if (k + 1 == n || Bezdzwieczna(gloski[k + 1])) gloski[k] = Ubezdzwiecznij(gloski[k]);
  return n;
}

}  // namespace

std::size_t LiczSylaby(std::string_view tekst) {
  std::size_t sylaby = 0;
  for (std::size_t i = 0; i < tekst.size(); ++i) {
    if (!Samogloska(tekst[i])) continue;
    const bool zmiekcza =
        MalaLitera(tekst[i]) == 'i' && i + 1 < tekst.size() && Samogloska(tekst[i + 1]);
    if (!zmiekcza) ++sylaby;
  }
  return sylaby;
}

TRym RymWersu(std::string_view linia) {
  TRym rym;
  std::size_t koniec = linia.size();
  while (koniec > 0 && !Litera(linia[koniec - 1])) --koniec;
  std::size_t poczatek = koniec;
  while (poczatek > 0 && Litera(linia[poczatek - 1])) --poczatek;
  // Only the end of an overlong word is heard; every sound takes at least one letter.
  poczatek = std::max(poczatek, koniec - std::min(koniec, TRym::Pojemnosc));

  char male[TRym::Pojemnosc];
  const std::size_t dlugosc = koniec - poczatek;
  for (std::size_t i = 0; i < dlugosc; ++i) male[i] = MalaLitera(linia[poczatek + i]);
  const std::string_view slowo(male, dlugosc);
  rym.Slowo.assign(slowo);

  uint8_t gloski[TRym::Pojemnosc];
  const std::size_t n = Gloski(slowo, gloski);
  std::size_t samogloski = 0;
  for (std::size_t k = 0; k < n; ++k) samogloski += Samogloskowa(gloski[k]);
  if (samogloski == 0) return rym;
  // The stressed vowel: the last but one, or the only one.
  std::size_t akcent = n;
  for (std::size_t doAkcentu = samogloski == 1 ? 1 : 2; doAkcentu > 0;)
    if (Samogloskowa(gloski[--akcent])) --doAkcentu;
  rym.Dlugosc = static_cast<uint8_t>(n - akcent);
  std::copy(gloski + akcent, gloski + n, rym.Gloski);
  rym.Skrot = 14695981039346656037u;  // FNV-1a
  for (std::size_t k = akcent; k < n; ++k) rym.Skrot = (rym.Skrot ^ gloski[k]) * 1099511628211u;
  return rym;
}

bool TeSameGloski(const TRym& a, const TRym& b) {
  return a.Skrot == b.Skrot && a.Dlugosc > 0 && a.Dlugosc == b.Dlugosc &&
         std::equal(a.Gloski, a.Gloski + a.Dlugosc, b.Gloski);
}

bool Rymuja(const TRym& a, const TRym& b) { return TeSameGloski(a, b) && !(a.Slowo == b.Slowo); }

bool Rymuja(std::string_view linia1, std::string_view linia2) {
  return Rymuja(RymWersu(linia1), RymWersu(linia2));
}
