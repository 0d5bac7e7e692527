// SPDX-License-Identifier: GPL-3.0-or-later
#include "prosody/klauzula.h"

#include <algorithm>

#include "prosody/gloski.h"
#include "prosody/koncowki.h"
#include "prosody/litery.h"
#include "prosody/przedrostki.h"
#include "prosody/skansja.h"
#include "prosody/slowo.h"

namespace {

// Sounds past the 32nd are dropped without notice, so two long rhymes are compared by their first
// 32 only.
void Dopisz(TKlauzula& k, const TGloskiSlowa& g, std::size_t od) {
  for (std::size_t i = od; i < g.Ile && k.Dlugosc < TKlauzula::Pojemnosc; ++i)
    k.Gloski[k.Dlugosc++] = g.Gloski[i];
}

// The index in `g` of the vowel sound of the word's syllable `sylaba` (from
// 0) of `sylaby`, counted from the end since only the word's end is heard.
std::size_t Samogloska(const TGloskiSlowa& g, std::size_t sylaba, std::size_t sylaby) {
  // For syllable 1 of 3 this is 1, so the backward walk passes one vowel and returns the next;
  // only vowels count it down.
  std::size_t odKonca = sylaby - 1 - sylaba;
  for (std::size_t i = g.Ile; i-- > 0;)
    if (Samogloskowa(g.Gloski[i]) && odKonca-- == 0) return i;
  return 0;
}

}  // namespace

TKlauzula KlauzulaWersu(std::string_view linia) {
  TKlauzula k;
  const TSkansja wers = SkansjaWersu(linia);
  if (wers.OstatniAkcent < 0) return k;
  const auto akcent = static_cast<uint32_t>(wers.OstatniAkcent);

  TGloskiSlowa g;
  std::string_view gospodarz, akcentowane;
  std::size_t poczatekRymu = 0;  // offset in the stressed word
  uint32_t sylaba = 0;
  std::size_t pozycja = 0;
  for (std::string_view slowo; !(slowo = NastepneSlowo(linia, pozycja)).empty();) {
    const TMiaraSlowa miara = MierzSlowo(slowo);
    // An enclitic hosts the rhyme only until another word with a syllable comes; a word without
    // one, such as w, never does.
    if (miara.Sylaby > 0 && (miara.Oparcie != TOparcie::Enklityka || gospodarz.empty()))
      gospodarz = slowo;
    if (!akcentowane.empty()) {
      GloskiSlowa(slowo, g);
      Dopisz(k, g, 0);
    } else if (akcent < sylaba + miara.Sylaby) {
      // With the stress on na in "na wiek", 0 < 0 + 1 picks na; wiek is then appended whole and
      // becomes the host, so LiteryRymu is 4.
      akcentowane = slowo;
      GloskiSlowa(slowo, g);
      const std::size_t s = Samogloska(g, akcent - sylaba, miara.Sylaby);
      if (s > 0 && !Samogloskowa(g.Gloski[s - 1])) k.PrzedAkcentem = g.Gloski[s - 1];
      // Litera counts from Od, so Od is added back to get an offset in the whole word.
      poczatekRymu = g.Od + g.Litera[s];
      Dopisz(k, g, s);
    }
    sylaba += miara.Sylaby;
  }

  if (k.Dlugosc == 0) return TKlauzula();
  k.Sylaby = static_cast<uint8_t>(std::min<uint32_t>(wers.Sylaby - akcent, 255));
  // The words are compared by position, not spelling, so a repeat of the stressed word later in
  // the line is not taken for it.
  const std::size_t litery =
      gospodarz.data() == akcentowane.data() ? gospodarz.size() - poczatekRymu : gospodarz.size();
  k.LiteryRymu = static_cast<uint8_t>(std::min<std::size_t>(litery, 255));
  const std::string_view koniec =
      gospodarz.substr(gospodarz.size() - std::min<std::size_t>(gospodarz.size(), CStr::Pojemnosc));
  for (char c : koniec) k.Slowo.push_back(MalyZnak(c));
  k.Temat = static_cast<uint8_t>(k.Slowo.size() - KoncowkaFleksyjna(k.Slowo.view()).size());
  k.Przedrostki = GranicePrzedrostkow(k.Slowo.view().substr(0, k.Temat));

  k.Klucz = 14695981039346656037u;  // FNV-1a
  for (std::size_t i = 0; i < k.Dlugosc; ++i) k.Klucz = (k.Klucz ^ k.Gloski[i]) * 1099511628211u;
  if (k.Klucz == 0) k.Klucz = 1;
  return k;
}

bool ZgodneGloski(const TKlauzula& a, const TKlauzula& b) {
  // Different sounds can share a key, so the sounds themselves have the last word.
  return a.Klucz == b.Klucz && a.Dlugosc > 0 && a.Dlugosc == b.Dlugosc &&
         std::equal(a.Gloski, a.Gloski + a.Dlugosc, b.Gloski);
}
