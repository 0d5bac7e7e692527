// SPDX-License-Identifier: GPL-3.0-or-later
// Which lines of a poem rhyme, and the schemes they make. Each line is paired
// with an earlier one of the few before it (kOknoRymu, across stanzas, so a
// sonnet's quatrains share their rhymes): the nearest with the same sounds;
// a line that rhymes exactly with none of its neighbours is paired by a near
// rhyme (ocena_rymu.h) with the nearest line before it, one as alone as
// itself first, or else with the nearest unpaired line after it. Paired
// lines form a group, which gets a letter. Pure functions but Rymuj.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "scansion/rozbior.h"

// How many lines back a line looks for its rhyme.
inline constexpr uint32_t kOknoRymu = 6;

// Pairs the lines of `wiersz` (scanned, with their rhymes) and sets each
// line's Para, Ocena and Grupa and the poem's Grup.
void Rymuj(TRozbior& r, TWierszRozbioru& wiersz);

// True when line `i` (index in r.Wersy) rhymes with another line of its poem.
bool Rymowany(const TRozbior& r, uint32_t i);

// The letters of group `grupa` (from 0): A to Z, then AA, AB... and so on.
std::string LiteryGrupy(uint32_t grupa);

// The scheme of a stanza in its own groups: the first group of its lines 0,
// the next new one 1, and so on.
std::vector<uint32_t> SchematStrofy(const TRozbior& r, const TStrofaRozbioru& strofa);

// The kinds of scheme that have a name.
enum class TRodzajRymow : uint8_t {
  Inne,       // rhymed some other way (ABA, ABCB, AABBA...)
  BezRymow,   // two lines or more, and none rhymes with another of the stanza
  Parzyste,   // AABB...: couplets
  Krzyzowe,   // ABAB, in each four lines
  Okalajace,  // ABBA, in each four lines
};

// The kind of the scheme of `strofa`.
TRodzajRymow RodzajRymow(const TRozbior& r, const TStrofaRozbioru& strofa);

// The Polish name of the kind ("parzyste"...); "" for Inne.
std::string_view NazwaRodzajuRymow(TRodzajRymow rodzaj);

// The rhymes of the whole poem: each line's LiteryGrupy, a space between
// stanzas ("ABBA ABBA CDC DCD"); cut as LiterySchematu cuts.
std::string RymyWiersza(const TRozbior& r, const TWierszRozbioru& wiersz,
                        std::size_t najwiecej = 0);

// The scheme in letters, each group's LiteryGrupy; when it would be longer
// than `najwiecej` letters (more than 0), its start and "…" (Windows-1250).
std::string LiterySchematu(const std::vector<uint32_t>& schemat, std::size_t najwiecej = 0);
