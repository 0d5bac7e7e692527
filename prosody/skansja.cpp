// SPDX-License-Identifier: GPL-3.0-or-later
#include "prosody/skansja.h"

#include <algorithm>

#include "prosody/litery.h"

namespace {

// Syllables past the marked 64 give an empty mask: a shift by 64 or more is undefined, and or-ing
// in 0 changes nothing.
uint64_t Bit(uint32_t i) { return i < TSkansja::Znaczone ? uint64_t{1} << i : 0; }

// A stressed syllable stops being free, so both masks change together. OstatniAkcent takes the
// index itself, so it stays right where Bit gives 0.
void Akcentuj(TSkansja& wers, uint32_t i) {
  wers.Akcenty |= Bit(i);
  wers.Wolne &= ~Bit(i);
  wers.OstatniAkcent = std::max(wers.OstatniAkcent, static_cast<int32_t>(i));
}

}  // namespace

void DodajSlowo(TSkansja& wers, TMiaraSlowa slowo) {
  // A word without a syllable touches only the flag, so a waiting proclitic or a Gospodarz stays
  // as it was.
  if (slowo.Sylaby == 0) {
    wers.PoPrzyimku = wers.PoPrzyimku || slowo.Oparcie == TOparcie::Proklityka;
    return;
  }
  // This reads the flag before the next step clears it. `slowo` is a copy, so the caller's measure
  // keeps its Oparcie.
  if (wers.PoPrzyimku && slowo.Oparcie == TOparcie::Enklityka)
    slowo.Oparcie = TOparcie::Samodzielne;
  wers.PoPrzyimku = false;
  const uint32_t poczatek = wers.Sylaby;
  const bool jednosylabowe = slowo.Sylaby == 1;
  bool opartaNaProklityce = false;
  if (wers.Proklityka >= 0) {
    // A waiting proclitic takes the stress before a monosyllable that leans on it.
    if (jednosylabowe && slowo.Oparcie != TOparcie::Proklityka) {
      Akcentuj(wers, static_cast<uint32_t>(wers.Proklityka));
      opartaNaProklityce = true;
    }
    // The wait ends whatever the word is. Before a longer word or another proclitic the waiting
    // syllable simply stays unstressed.
    wers.Proklityka = -1;
  }
  wers.Sylaby += slowo.Sylaby;
  const uint32_t koniec = wers.Sylaby - 1;
  if (!jednosylabowe) {
    Akcentuj(wers, poczatek + slowo.Akcent);
    wers.Gospodarz = -1;
  } else if (opartaNaProklityce) {
    // This syllable is neither stressed nor free. In "nie ma" syllable 0 gets the stress, and the
    // only group end is after syllable 1.
    wers.Gospodarz = -1;
  } else if (slowo.Oparcie == TOparcie::Proklityka) {
    wers.Proklityka = static_cast<int32_t>(poczatek);
    wers.Gospodarz = -1;
    return;  // no word group ends on a proclitic
  } else if (slowo.Oparcie == TOparcie::Enklityka && poczatek > 0) {
    // The enclitic takes over the group end of the word before: that bit goes, and the one after
    // the enclitic is set below. Gospodarz is kept, so a free monosyllable before it can still be
    // stressed at the close. At the start of a line `poczatek - 1` would wrap, hence the test.
    wers.Granice &= ~Bit(poczatek - 1);
  } else {
    wers.Wolne |= Bit(poczatek);
    wers.Gospodarz = static_cast<int32_t>(poczatek);
  }
  wers.Granice |= Bit(koniec);
}

void DodajTekst(TSkansja& wers, std::string_view tekst) {
  std::size_t pozycja = 0;
  for (std::string_view slowo; !(slowo = NastepneSlowo(tekst, pozycja)).empty();)
    DodajSlowo(wers, MierzSlowo(slowo));
}

void ZamknijWers(TSkansja& wers) {
  if (wers.Zamkniety) return;
  // Proklityka and Gospodarz are never both set, because DodajSlowo clears one before it sets the
  // other. A waiting proclitic has no group end yet, so it gets one here.
  if (wers.Proklityka >= 0) {
    const uint32_t i = static_cast<uint32_t>(wers.Proklityka);
    Akcentuj(wers, i);
    wers.Granice |= Bit(i);
    wers.Proklityka = -1;
  }
  if (wers.Gospodarz >= 0) {
    Akcentuj(wers, static_cast<uint32_t>(wers.Gospodarz));
    wers.Gospodarz = -1;
  }
  wers.Zamkniety = true;
}

TSkansja SkansjaWersu(std::string_view linia) {
  TSkansja wers;
  DodajTekst(wers, linia);
  ZamknijWers(wers);
  return wers;
}

TZakonczenie ZakonczenieWersu(const TSkansja& wers) {
  // Needs a closed line, since a stress still waiting is not in OstatniAkcent. The -1 must leave
  // here, before the cast below.
  if (wers.OstatniAkcent < 0) return TZakonczenie::Brak;
  // With 11 syllables and the last stress at index 9 the difference is 2, feminine. From 3 up it
  // is dactylic.
  switch (wers.Sylaby - static_cast<uint32_t>(wers.OstatniAkcent)) {
    case 1: return TZakonczenie::Meskie;
    case 2: return TZakonczenie::Zenskie;
    default: return TZakonczenie::Daktyliczne;
  }
}

void RozbierzWers(std::string_view linia, TRozbiorWersu& rozbior) {
  rozbior.Skansja = TSkansja();
  rozbior.Slow = 0;
  std::size_t pozycja = 0;
  for (std::string_view slowo; !(slowo = NastepneSlowo(linia, pozycja)).empty();) {
    const TMiaraSlowa miara = MierzSlowo(slowo);
    // Words past Pojemnosc are not stored but still count in Slow and in the scansion, so a reader
    // of Slowa must stop at the smaller of Slow and Pojemnosc.
    if (rozbior.Slow < TRozbiorWersu::Pojemnosc) {
      TSlowoWersu& s = rozbior.Slowa[rozbior.Slow];
      s.Poczatek = static_cast<uint32_t>(slowo.data() - linia.data());
      s.Dlugosc = static_cast<uint32_t>(slowo.size());
      // Must be read before DodajSlowo moves the count past this word.
      s.PierwszaSylaba = rozbior.Skansja.Sylaby;
      s.Miara = miara;
    }
    ++rozbior.Slow;
    DodajSlowo(rozbior.Skansja, miara);
  }
  ZamknijWers(rozbior.Skansja);
}
