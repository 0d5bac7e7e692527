// SPDX-License-Identifier: GPL-3.0-or-later
#include "scansion/formy.h"

#include <algorithm>
#include <vector>

#include "prosody/srednowka.h"
#include "scansion/miara.h"

namespace {

// A line's rhyme letter: 0 for none, else the letter's number from 1.
using TLitery = std::vector<uint32_t>;

const TStrofaRozbioru& Strofa(const TRozbior& r, const TWierszRozbioru& w, uint32_t k) {
  return r.Strofy[w.PierwszaStrofa + k];
}

uint32_t Litera(char c) { return c == '-' ? 0 : static_cast<uint32_t>(c - 'A' + 1); }

// The letters of the poem's lines when its stanzas are those that `f` has
// or lets repeat; empty when they are not.
TLitery Litery(const TRozbior& r, const TWierszRozbioru& w, const TOpisFormyWiersza& f) {
  TLitery litery;
  const std::string_view rymy = f.Rymy;
  switch (f.Powtarzanie) {
    case TPowtarzanie::Brak: {
      uint32_t k = 0, wStrofie = 0;
      for (const char c : rymy) {
        if (c == ' ') {
          if (k >= w.Strof || Strofa(r, w, k).Wersow != wStrofie) return {};
          ++k;
          wStrofie = 0;
          continue;
        }
        litery.push_back(Litera(c));
        ++wStrofie;
      }
      if (k + 1 != w.Strof || Strofa(r, w, k).Wersow != wStrofie) return {};
      return litery;
    }
    case TPowtarzanie::Strofy: {
      const std::string_view strofa = rymy.substr(0, rymy.find(' '));
      uint32_t liter = 0;
      for (const char c : strofa) liter = std::max(liter, Litera(c));
      for (uint32_t k = 0; k < w.Strof; ++k) {
        if (Strofa(r, w, k).Wersow != strofa.size()) return {};
        for (const char c : strofa) litery.push_back(Litera(c) == 0 ? 0 : Litera(c) + k * liter);
      }
      return litery;
    }
    case TPowtarzanie::Dwuwiersze:
      for (uint32_t k = 0; k < w.Strof; ++k)
        if (Strofa(r, w, k).Wersow % 2 != 0) return {};
      for (uint32_t i = 0; i < w.Wersow; ++i) litery.push_back(i / 2 + 1);
      return litery;
    case TPowtarzanie::Tercyny: {
      if (w.Strof < 3 || Strofa(r, w, w.Strof - 1).Wersow != 1) return {};
      for (uint32_t k = 0; k + 1 < w.Strof; ++k) {
        if (Strofa(r, w, k).Wersow != 3) return {};
        litery.insert(litery.end(), {k + 1, k + 2, k + 1});
      }
      litery.push_back(w.Strof);
      return litery;
    }
  }
  return {};
}

// True when the poem rhymes by `litery`: each line of a letter in the group
// of the letter's first line (for couplets, most of them), and lines of
// different letters in one stanza in different groups (but for couplets,
// which may come back to a sound).
bool Rymuje(const TRozbior& r, const TWierszRozbioru& w, const TLitery& litery,
            TPowtarzanie powtarzanie) {
  const auto wers = [&](uint32_t i) -> const TWersRozbioru& { return r.Wersy[w.PierwszyWers + i]; };
  uint32_t par = 0, rymowanych = 0;
  for (uint32_t i = 0; i < w.Wersow; ++i) {
    if (litery[i] == 0) continue;
    for (uint32_t j = 0; j < i; ++j) {
      if (litery[j] == litery[i]) {
        ++par;
        rymowanych += wers(j).Grupa == wers(i).Grupa;
        break;
      }
    }
    if (powtarzanie == TPowtarzanie::Dwuwiersze) continue;
    for (uint32_t j = i; j-- > 0 && wers(j).Strofa == wers(i).Strofa;)
      if (litery[j] != 0 && litery[j] != litery[i] && wers(j).Grupa == wers(i).Grupa) return false;
  }
  return powtarzanie == TPowtarzanie::Dwuwiersze ? Wiekszosc(rymowanych, par) : rymowanych == par;
}

// True when the lines keep the syllables, the caesura and the metre of `f`
// as far as it asks a reader to hold them.
bool Mierzy(const TRozbior& r, const TWierszRozbioru& w, const TOpisFormyWiersza& f) {
  uint32_t wMierze = 0, zeSrednowka = 0, srednowek = 0, wMetrum = 0;
  for (uint32_t i = 0; i < w.Wersow; ++i) {
    const TWersRozbioru& wers = r.Wersy[w.PierwszyWers + i];
    const TLiniaFormy& linia = f.Linie[i % f.IleLinii];
    const uint32_t n = wers.Skansja.Sylaby;
    wMierze += n >= linia.SylabyOd && n <= linia.SylabyDo;
    if (linia.Srednowka.Jest()) {
      ++srednowek;
      zeSrednowka +=
          n == linia.Srednowka.Sylaby() && GranicaPo(wers.Skansja, linia.Srednowka.Przed);
    }
    if (f.Metrum != TMetrum::Brak) wMetrum += ZgodnyZMetrum(wers.Skansja, f.Metrum);
  }
  if (f.Metrum != TMetrum::Brak && !Wiekszosc(wMetrum, w.Wersow)) return false;
  if (srednowek > 0 && f.Trzymanie != TTrzymanieMiary::Dowolna &&
      !Wiekszosc(zeSrednowka, srednowek))
    return false;
  switch (f.Trzymanie) {
    case TTrzymanieMiary::Kazdy: return wMierze == w.Wersow;
    case TTrzymanieMiary::Wiekszosc: return Wiekszosc(wMierze, w.Wersow);
    case TTrzymanieMiary::Dowolna: return true;
  }
  return false;
}

bool Jest(const TRozbior& r, const TWierszRozbioru& w, const TOpisFormyWiersza& f) {
  const TLitery litery = Litery(r, w, f);
  return !litery.empty() && Rymuje(r, w, litery, f.Powtarzanie) && Mierzy(r, w, f);
}

}  // namespace

TFormaWiersza RozpoznajForme(const TRozbior& r, const TWierszRozbioru& wiersz) {
  for (const TOpisFormyWiersza& f : FormyWierszy())
    if (Jest(r, wiersz, f)) return f.Forma;
  return TFormaWiersza::Brak;
}

std::string_view NazwaFormy(TFormaWiersza forma) {
  if (forma == TFormaWiersza::Brak) return {};
  return OpisFormyWiersza(forma).Nazwa;
}
