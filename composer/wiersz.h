// SPDX-License-Identifier: GPL-3.0-or-later
// Whole poems to an order: a number of lines in stanzas, each line with its
// own measure (syllables, caesura, metre, ending) and rhyme letter; letters
// may run across stanzas (ABBA ABBA CDC DCD) and a letter may have up to
// four lines. A stanza of --rhyme is one such order. Every line is built
// (budowa_wersu.h); the line that opens a letter ends with a form that has
// enough good partners for the rest of its group (prosody's DobryRym with
// each earlier line of the group; a word of the poem, or of the composer's
// latest rhyme words, never twice); each later line is built around such a
// partner, found by its rhyme key, a grammatical pair only while they stay
// at most a quarter of the composer's pairs. Single-threaded.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "composer/forma.h"
#include "composer/kompozytor.h"

inline constexpr int kNajwiecejWersowWiersza = 24;
inline constexpr int kNajwiecejWRymie = 4;  // lines of one rhyme letter

// What a poem is asked to be.
struct TZamowienieWiersza {
  uint8_t Wersy = 0;    // its lines, 1 to kNajwiecejWersowWiersza
  uint32_t Strofy = 0;  // bit i: a stanza ends after line i (the last line ends one anyway)
  std::array<TMiaraWersu, kNajwiecejWersowWiersza> Linie{};  // the first Wersy are used
};

// The order of one stanza of four lines in `forma` (its scheme's letters).
TZamowienieWiersza ZamowienieStrofy(const TForma& forma);

// What makes `zamowienie` no order (no line, too many, a letter of one line
// or of more than kNajwiecejWRymie, lines of one letter that can never end
// alike, a line that SprzecznoscFormy refuses), as a Polish sentence in
// UTF-8; none for a valid order.
std::optional<std::string> BladZamowienia(const TZamowienieWiersza& zamowienie);

// Writes the poem into wersy[0 .. zamowienie.Wersy) (Windows-1250, no
// stanza breaks: the caller puts them after the lines Strofy marks), trying
// the whole poem again a few times when a line cannot be made; a line with
// no measure and no rhyme is a plain PiszWers line. Returns true when it
// meets the order (SpelniaZamowienie); false when it could not (a line that
// failed is then a plain PiszWers line). k.Przeniesienie is empty on return.
// REQUIRES: BladZamowienia(zamowienie) is none; wersy.size() >= zamowienie.Wersy.
bool PiszWiersz(TKompozytor& k, const TZamowienieWiersza& zamowienie, std::span<std::string> wersy);

// True when the lines meet the order: each line meets WymogiWersu of its
// measure for its syllables; lines of one letter rhyme by DobryRym pair by
// pair; lines of different letters do not rhyme; no two rhymed lines end
// with one rhyme word.
bool SpelniaZamowienie(const TZamowienieWiersza& zamowienie, std::span<const std::string> wersy);
