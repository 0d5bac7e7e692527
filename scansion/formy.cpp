// SPDX-License-Identifier: GPL-3.0-or-later
#include "scansion/formy.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "scansion/miara.h"
#include "scansion/rymowanie.h"
#include "text/kodowanie.h"

namespace {

using TLiteryRymow = std::vector<uint32_t>;

// `k` counts from 0 within the poem, while r.Strofy holds stanzas by their place in the whole
// text; the caller keeps k below w.Strof.
const TStrofaRozbioru& Strofa(const TRozbior& r, const TWierszRozbioru& w, uint32_t k) {
  return r.Strofy[w.PierwszaStrofa + k];
}

// True when the poem's stanzas have these numbers of lines.
bool Uklad(const TRozbior& r, const TWierszRozbioru& w, std::initializer_list<uint32_t> wersow) {
  // The count is compared first, so the loop never asks for a stanza the poem lacks.
  if (w.Strof != wersow.size()) return false;
  uint32_t k = 0;
  for (uint32_t n : wersow)
    if (Strofa(r, w, k++).Wersow != n) return false;
  return true;
}

// True when every stanza has `wersow` lines.
bool KazdaZ(const TRozbior& r, const TWierszRozbioru& w, uint32_t wersow) {
  for (uint32_t k = 0; k < w.Strof; ++k)
    if (Strofa(r, w, k).Wersow != wersow) return false;
  return true;
}

// True when every stanza's scheme (in its own letters) is `wzor`.
bool KazdaRymuje(const TRozbior& r, const TWierszRozbioru& w, const TLiteryRymow& wzor) {
  for (uint32_t k = 0; k < w.Strof; ++k)
    if (SchematStrofy(r, Strofa(r, w, k)) != wzor) return false;
  return true;
}

// `k` is the line's place in the stanza, from 0; the count is the scansion's full one, not limited
// to the 64 marked syllables.
uint32_t Sylaby(const TRozbior& r, const TStrofaRozbioru& s, uint32_t k) {
  return r.Wersy[s.Pierwszy + k].Skansja.Sylaby;
}

bool WszystkieRymowane(const TRozbior& r, const TWierszRozbioru& w) {
  for (uint32_t i = w.PierwszyWers; i < w.PierwszyWers + w.Wersow; ++i)
    if (!Rymowany(r, i)) return false;
  return true;
}

// Both quatrains must be Okalajace or Krzyzowe, but each may choose its own. In the tercets the
// order of rhymes is free as long as no line is left unrhymed. Line length is not tested.
bool Sonet(const TRozbior& r, const TWierszRozbioru& w) {
  if (!Uklad(r, w, {4, 4, 3, 3}) || !WszystkieRymowane(r, w)) return false;
  for (uint32_t k = 0; k < 2; ++k) {
    const TRodzajRymow rodzaj = RodzajRymow(r, Strofa(r, w, k));
    if (rodzaj != TRodzajRymow::Okalajace && rodzaj != TRodzajRymow::Krzyzowe) return false;
  }
  return true;
}

// The scheme ABABABCC must hold in every stanza, while the length is looser: 11 must be the poem's
// measure and most lines must have it, so a few stray lines do not spoil the form.
bool Oktawa(const TRozbior& r, const TWierszRozbioru& w) {
  return KazdaZ(r, w, 8) && KazdaRymuje(r, w, {0, 1, 0, 1, 0, 1, 2, 2}) && w.Miara.Sylaby == 11 &&
         Wiekszosc(w.Miara.ZTymiSylabami, w.Wersow);
}

bool Saficka(const TRozbior& r, const TWierszRozbioru& w) {
  if (!KazdaZ(r, w, 4) || !KazdaRymuje(r, w, {0, 0, 1, 1})) return false;
  // Here the lengths are strict: 11, 11, 11 and 5 in every stanza, and one line off refuses the
  // form. KazdaZ has made sure that indices 0 to 3 exist.
  for (uint32_t k = 0; k < w.Strof; ++k)
    for (uint32_t i = 0; i < 4; ++i)
      if (Sylaby(r, Strofa(r, w, k), i) != (i < 3 ? 11u : 5u)) return false;
  return true;
}

// Tercets ABA BCB CDC..., each tercet's middle rhyme the frame of the next,
// and a closing line on the last middle rhyme.
bool Tercyna(const TRozbior& r, const TWierszRozbioru& w) {
  // The least is two tercets and the closing line, so that at least one link between tercets is
  // tested.
  if (w.Strof < 3) return false;
  for (uint32_t k = 0; k + 1 < w.Strof; ++k)
    if (Strofa(r, w, k).Wersow != 3) return false;
  const TStrofaRozbioru& ostatnia = Strofa(r, w, w.Strof - 1);
  if (ostatnia.Wersow != 1) return false;
  // Compares rhyme groups instead of the letters of SchematStrofy, because those are each stanza's
  // own and cannot show a rhyme carried into the next stanza.
  auto grupa = [&](uint32_t k, uint32_t i) { return r.Wersy[Strofa(r, w, k).Pierwszy + i].Grupa; };
  for (uint32_t k = 0; k + 1 < w.Strof; ++k) {
    if (grupa(k, 0) != grupa(k, 2) || grupa(k, 0) == grupa(k, 1)) return false;
    if (k + 2 < w.Strof && grupa(k + 1, 0) != grupa(k, 1)) return false;
  }
  return grupa(w.Strof - 1, 0) == grupa(w.Strof - 2, 1);
}

bool Limeryk(const TRozbior& r, const TWierszRozbioru& w) {
  if (!Uklad(r, w, {5}) || !KazdaRymuje(r, w, {0, 0, 1, 1, 0})) return false;
  const TStrofaRozbioru& s = Strofa(r, w, 0);
  uint32_t amfibrachiczne = 0;
  for (uint32_t i = 0; i < 5; ++i) {
    // The third and fourth lines have 5 or 6 syllables, the others 8 or 9.
    const uint32_t n = Sylaby(r, s, i), od = i == 2 || i == 3 ? 5 : 8;
    if (n < od || n > od + 1) return false;
    // The metre is counted, not required: each line that fits the amphibrach adds 1, and most of
    // the five must.
    amfibrachiczne += ZgodnyZMetrum(r.Wersy[s.Pierwszy + i].Skansja, TMetrum::Amfibrach);
  }
  return Wiekszosc(amfibrachiczne, 5);
}

// Only the counts 5, 7, 5 decide; rhyme is not looked at.
bool Haiku(const TRozbior& r, const TWierszRozbioru& w) {
  if (!Uklad(r, w, {3})) return false;
  const TStrofaRozbioru& s = Strofa(r, w, 0);
  return Sylaby(r, s, 0) == 5 && Sylaby(r, s, 1) == 7 && Sylaby(r, s, 2) == 5;
}

// Stanzas of couplets, most of which rhyme, in lines of 13 syllables with a
// caesura after the 7th.
bool Trzynastozgloskowiec(const TRozbior& r, const TWierszRozbioru& w) {
  uint32_t rymowane = 0;
  for (uint32_t k = 0; k < w.Strof; ++k) {
    const TStrofaRozbioru& s = Strofa(r, w, k);
    // An even count keeps i + 1 inside the stanza, so no couplet is made of lines from two
    // stanzas.
    if (s.Wersow % 2 != 0) return false;
    for (uint32_t i = s.Pierwszy; i < s.Pierwszy + s.Wersow; i += 2)
      rymowane += r.Wersy[i].Grupa == r.Wersy[i + 1].Grupa;
  }
  const TMiaraWiersza& m = w.Miara;
  // All stanzas being even, half the lines is the number of couplets: a poem of 8 lines has 4.
  // Most couplets must rhyme, and most lines must keep the 7+6 caesura.
  return Wiekszosc(rymowane, w.Wersow / 2) && m.Sylaby == 13 && m.Srednowka == TSrednowka{7, 6} &&
         Wiekszosc(m.ZeSrednowka, w.Wersow);
}

// One row for each form after Brak, in the order of TFormaWiersza, which is
// the order they are tried in: the first that fits names the poem.
struct TOpisFormy {
  std::string_view Nazwa;
  // The test for the form; it may assume nothing about the poem from the rows before it except
  // that they did not fit.
  bool (*Jest)(const TRozbior&, const TWierszRozbioru&);
};
constexpr TOpisFormy kFormy[] = {
    {"sonet", Sonet},
    {"oktawa", Oktawa},
    {"strofa saficka", Saficka},
    {"tercyna", Tercyna},
    {"limeryk", Limeryk},
    {"haiku", Haiku},
    {"trzynastozgłoskowiec"_cp, Trzynastozgloskowiec},
};
// Stops the build when a form is put in before the last one without its row here. It checks only
// the number of rows, so their order must be kept by hand.
static_assert(std::size(kFormy) == static_cast<std::size_t>(TFormaWiersza::Trzynastozgloskowiec));

}  // namespace

TFormaWiersza RozpoznajForme(const TRozbior& r, const TWierszRozbioru& wiersz) {
  // Row i stands for the form of value i + 1, since Brak has no row: "sonet" is row 0 and value 1.
  for (std::size_t i = 0; i < std::size(kFormy); ++i)
    if (kFormy[i].Jest(r, wiersz)) return static_cast<TFormaWiersza>(i + 1);
  return TFormaWiersza::Brak;
}

std::string_view NazwaFormy(TFormaWiersza forma) {
  // Brak must leave first, because the index below would wrap for it.
  if (forma == TFormaWiersza::Brak) return {};
  return kFormy[static_cast<std::size_t>(forma) - 1].Nazwa;
}
