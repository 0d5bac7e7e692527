// SPDX-License-Identifier: GPL-3.0-or-later
// The scansion of a verse line: its syllables in order, each stressed,
// unstressed or free, with the places where its word groups end. A line is
// built word by word (DodajSlowo), so the composer keeps one TSkansja per
// line it composes and can try a word on a copy; ZamknijWers settles the end.
//
// Stress in a line: a word of two or more syllables carries its own stress
// (akcent.h); an enclitic is unstressed and joins the word before (one that
// opens the line, or follows w or z, stands alone); a proclitic is unstressed before a word of
// two or more syllables or another proclitic, and stressed before any other
// monosyllable, which is then unstressed (nie ma, na wiek); every other
// monosyllable is free inside the line and stressed when it ends the line
// (with only enclitics after it).
// Plain value type, no allocation; lines of more than 64 syllables are
// counted in full and marked in their first 64.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "prosody/slowo.h"

struct TSkansja {
  static constexpr std::size_t Znaczone = 64;  // syllables the masks mark

  uint32_t Sylaby = 0;   // syllables so far
  uint64_t Akcenty = 0;  // bit i: syllable i (from 0) is stressed
  uint64_t Wolne = 0;    // bit i: syllable i is a free monosyllable
  uint64_t Granice = 0;  // bit i: a word group ends after syllable i (a caesura may stand there)
  int32_t OstatniAkcent = -1;  // the last stressed syllable, counted past 64 too; -1 none
  int32_t Proklityka = -1;     // a proclitic whose stress waits for the next word; -1 none
  int32_t Gospodarz = -1;   // the last free monosyllable when only enclitics followed it; -1 none
  bool PoPrzyimku = false;  // the last word was a preposition without a syllable (w, z)
  bool Zamkniety = false;   // ZamknijWers has run
};

// How a line ends: on a stressed last syllable (masculine), last but one
// (feminine), or one further back (dactylic, as in "muzyka", "byliśmy").
enum class TZakonczenie : uint8_t { Brak, Meskie, Zenskie, Daktyliczne };

// Adds a word at the end of a line that is not closed. A preposition without
// a syllable (w, z) leans on the next word, which then stands alone even if
// it is an enclitic (z nas, w nim); any other word without one changes nothing.
void DodajSlowo(TSkansja& wers, TMiaraSlowa slowo);

// Adds every word of `tekst` in order (MierzSlowo on each).
void DodajTekst(TSkansja& wers, std::string_view tekst);

// Ends the line: a proclitic left waiting, or a free monosyllable with only
// enclitics after it, becomes stressed. Calling it again changes nothing.
void ZamknijWers(TSkansja& wers);

// The closed scansion of the whole `linia`.
TSkansja SkansjaWersu(std::string_view linia);

// The ending of a closed line; Brak when it has no stressed syllable.
TZakonczenie ZakonczenieWersu(const TSkansja& wers);

// True when syllable `i` (from 0) is stressed; false past the 64 marked.
inline bool Akcentowana(const TSkansja& wers, uint32_t i) {
  return i < TSkansja::Znaczone && (wers.Akcenty >> i & 1);
}
// True when syllable `i` (from 0) is a free monosyllable; false past the 64 marked.
inline bool Wolna(const TSkansja& wers, uint32_t i) {
  return i < TSkansja::Znaczone && (wers.Wolne >> i & 1);
}

// One word of a line the scanner reads: where it stands and its measure.
struct TSlowoWersu {
  uint32_t Poczatek = 0;        // byte offset in the line
  uint32_t Dlugosc = 0;         // bytes
  uint32_t PierwszaSylaba = 0;  // the line's syllable its first syllable is
  TMiaraSlowa Miara;
};

// A line taken apart for the scanner: the closed scansion and the words.
struct TRozbiorWersu {
  static constexpr std::size_t Pojemnosc = 48;

  TSkansja Skansja;
  uint32_t Slow = 0;             // words in the line, all of them
  TSlowoWersu Slowa[Pojemnosc];  // the first Pojemnosc words
};

// Takes `linia` apart: every run of letters is a word.
void RozbierzWers(std::string_view linia, TRozbiorWersu& rozbior);
