// SPDX-License-Identifier: GPL-3.0-or-later
// Verse lines: one of ten sentence patterns, finished with a question, an
// opening word, a closing mark and a capital, perhaps split in two; the half
// after a split waits in the composer's Przeniesienie. Single-threaded.
#pragma once

#include <cstdint>
#include <string>

#include "composer/kompozytor.h"

// With bit 0, bit 1 of PiszWers's flags keeps a split from parting a word from
// the word it leans on (see MoznaDzielicPrzy): the split moves on to the next
// space. It changes no draw.
inline constexpr uint8_t DzielStarannie = 2;

// Writes one finished verse line (Windows-1250, no line end) into `linia`.
// Bit 0 of `flagi` allows the line to be split, bit 1 as above. A waiting
// k.Przeniesienie is returned instead, whatever the flags, with no draw. A
// stanza is four calls with flags 1, 1, 1, 0; Przeniesienie is empty after
// the fourth. With a dictionary that names classes the line's content words
// join k.Slowa, and those of the line before stand. The line is empty only for odd entries (a verb
// whose form is a blank, say).
void PiszWers(TKompozytor& k, uint8_t flagi, std::string& linia);

// The last step of PiszWers: with bit 0 of `flagi`, a line longer than 35
// characters is split by one draw, at a space from its middle on; the part
// after the space goes to k.Przeniesienie and `linia` keeps the part before.
// PiszWers(flagi) makes the same draws as PiszWers(0) and then this call.
// With a dictionary that names classes a line is split only where k.Uklad
// (the line PiszWers wrote last, read for a line as long as it) marks a
// place between two whole phrases: after its subject, or after a whole
// predicate before an adverbial; the one nearest the middle that leaves
// more than one word on each side.
void PodzielWers(TKompozytor& k, uint8_t flagi, std::string& linia);
