// SPDX-License-Identifier: GPL-3.0-or-later
#include "prosody/ocena_rymu.h"

#include <algorithm>
#include <string_view>

#include "prosody/gloski.h"
#include "prosody/koncowki.h"
#include "prosody/litery.h"
#include "prosody/przedrostki.h"

namespace {

// The near-rhyme sounds of a rhyme: one row per rule, walked for each sound.
// y as i; a nasal vowel at the end as its plain vowel (ę as e, ą as o); a
// nasal before a stop or affricate as its plain vowel and the nasal consonant
// of the stop's place (m before p, b; n before the others); before l, ł as
// the plain vowel; sz and ż before ć and dź softened as they are often said
// (nareszcie as nareście, rhyming with mieście).
struct TLuzna {
  uint8_t Gloska;
  uint8_t Jako;
};
constexpr TLuzna kNosowe[] = {{EN, E}, {AN, O}};
constexpr TLuzna kSzumiace[] = {{SZ, SI}, {ZH, ZI}};
constexpr uint8_t kMiekkieZwarte[] = {CI, DZI};
constexpr uint8_t kWargowe[] = {P, B};
constexpr uint8_t kZwarte[] = {T, D, C, CI, CZ, DZ, DZI, DZH, K, G};
constexpr uint8_t kPlynne[] = {L, LL};

template <std::size_t N>
bool Wsrod(uint8_t g, const uint8_t (&zbior)[N]) {
  const uint8_t twarda = g & static_cast<uint8_t>(~kZmiekczona);
  return std::find(std::begin(zbior), std::end(zbior), twarda) != std::end(zbior);
}

// The near-rhyme form of `k` into `wynik`; returns its length.
std::size_t Luzne(const TKlauzula& k, uint8_t (&wynik)[2 * TKlauzula::Pojemnosc]) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < k.Dlugosc; ++i) {
    const uint8_t g = k.Gloski[i];
    if (g == Y) {
      wynik[n++] = I;
      continue;
    }
    const uint8_t nastepna = i + 1 < k.Dlugosc ? k.Gloski[i + 1] : 0;
    const TLuzna* szumiaca = nullptr;
    for (const TLuzna& l : kSzumiace)
      if (g == l.Gloska && i + 1 < k.Dlugosc && Wsrod(nastepna, kMiekkieZwarte)) szumiaca = &l;
    if (szumiaca) {
      wynik[n++] = szumiaca->Jako;
      continue;
    }
    const TLuzna* nosowa = nullptr;
    for (const TLuzna& l : kNosowe)
      if (g == l.Gloska) nosowa = &l;
    if (!nosowa) {
      wynik[n++] = g;
      continue;
    }
    const bool ostatnia = i + 1 == k.Dlugosc;
    const uint8_t dalej = ostatnia ? 0 : k.Gloski[i + 1];
    if (ostatnia || Wsrod(dalej, kPlynne)) {
      wynik[n++] = nosowa->Jako;
    } else if (Wsrod(dalej, kWargowe)) {
      wynik[n++] = nosowa->Jako;
      wynik[n++] = M;
    } else if (Wsrod(dalej, kZwarte)) {
      wynik[n++] = nosowa->Jako;
      wynik[n++] = N;
    } else {
      wynik[n++] = g;
    }
  }
  return n;
}

bool PodobneGloski(const TKlauzula& a, const TKlauzula& b) {
  if (a.Dlugosc == 0 || b.Dlugosc == 0) return false;
  uint8_t la[2 * TKlauzula::Pojemnosc], lb[2 * TKlauzula::Pojemnosc];
  const std::size_t na = Luzne(a, la), nb = Luzne(b, lb);
  return na == nb && std::equal(la, la + na, lb);
}

// True when two stems, each with its prefix boundaries (GranicePrzedrostkow),
// are one root once a chain of prefixes is off either: a tail of at least
// three letters that starts after a chain in both; or the whole of one stem
// of at least four letters ends the other, as in a compound (obraz /
// krajobraz; a shorter stem would join oczy and proroczy).
bool WspolnyRdzen(std::string_view ta, uint32_t pa, std::string_view tb, uint32_t pb) {
  constexpr std::size_t kNajkrotszyRdzen = 3;
  constexpr std::size_t kNajkrotszyWZlozeniu = 4;
  for (std::size_t i = 0; i + kNajkrotszyRdzen <= ta.size() && i < 32; ++i) {
    if (ta.size() - i > tb.size()) continue;
    const std::size_t j = tb.size() - (ta.size() - i);
    const bool zlozenie = (i == 0 && ta.size() >= kNajkrotszyWZlozeniu) ||
                          (j == 0 && tb.size() >= kNajkrotszyWZlozeniu);
    if (!zlozenie && (pa >> i & 1) == 0) continue;
    if (j < 32 && (zlozenie || (pb >> j & 1)) &&
        std::equal(ta.begin() + static_cast<std::ptrdiff_t>(i), ta.end(),
                   tb.begin() + static_cast<std::ptrdiff_t>(j),
                   [](char x, char y) { return MalyZnak(x) == MalyZnak(y); }))
      return true;
  }
  return false;
}

// The stem of `slowo`: the word less its ending.
std::string_view Temat(std::string_view slowo) {
  return slowo.substr(0, slowo.size() - KoncowkaFleksyjna(slowo).size());
}

// The letters of the rhyme word's ending (KlauzulaWersu's Temat).
std::size_t Koncowka(const TKlauzula& k) { return k.Slowo.size() - k.Temat; }

// One part of speech in one form (from the callers' forms when both are
// known, else an ending of the same spelling), and the rhyme inside that
// ending in both words: chata / lata share a form but rhyme on their stems.
bool Gramatyczny(const TKlauzula& a, const TKlauzula& b, TPostacSlowa pa, TPostacSlowa pb) {
  if (Koncowka(a) == 0 || Koncowka(a) < a.LiteryRymu || Koncowka(b) < b.LiteryRymu) return false;
  if (pa.CzescMowy != 0 && pb.CzescMowy != 0)
    return pa.CzescMowy == pb.CzescMowy && pa.Forma == pb.Forma;
  return a.Slowo.view().substr(a.Temat) == b.Slowo.view().substr(b.Temat);
}

}  // namespace

bool TenSamRdzen(std::string_view a, std::string_view b) {
  const std::string_view ta = Temat(a), tb = Temat(b);
  return WspolnyRdzen(ta, GranicePrzedrostkow(ta), tb, GranicePrzedrostkow(tb));
}

TOcenaRymu OcenRym(const TKlauzula& a, const TKlauzula& b, TPostacSlowa postacA,
                   TPostacSlowa postacB) {
  TOcenaRymu o;
  o.Dokladny = ZgodneGloski(a, b);
  o.Niedokladny = !o.Dokladny && PodobneGloski(a, b);
  const bool rymuja = o.Dokladny || o.Niedokladny;
  o.Bogaty =
      rymuja && a.PrzedAkcentem != TKlauzula::BrakGloski && a.PrzedAkcentem == b.PrzedAkcentem;
  o.TenSamWyraz = !a.Slowo.empty() && a.Slowo == b.Slowo;
  o.TenSamRdzen = o.TenSamWyraz || WspolnyRdzen(a.Slowo.view().substr(0, a.Temat), a.Przedrostki,
                                                b.Slowo.view().substr(0, b.Temat), b.Przedrostki);
  o.Gramatyczny = rymuja && Gramatyczny(a, b, postacA, postacB);
  o.GolaSamogloska = rymuja && a.Sylaby == 1 && Samogloskowa(a.Gloski[a.Dlugosc - 1]);
  if (rymuja)
    o.Rodzaj = a.Sylaby == 1   ? TZakonczenie::Meskie
               : a.Sylaby == 2 ? TZakonczenie::Zenskie
                               : TZakonczenie::Daktyliczne;
  return o;
}

bool DobryRym(const TOcenaRymu& ocena) {
  return ocena.Dokladny && !ocena.TenSamRdzen && !ocena.GolaSamogloska;
}
