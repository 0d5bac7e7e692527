// SPDX-License-Identifier: GPL-3.0-or-later
// The scan as text for a terminal, in Polish: each verse line with its
// syllables, its rhyme letter and its marked text (znaczony_wers.h); under
// each stanza its scheme and the kind of each rhyme pair; under each poem
// its lines and stanzas, measure, metre, rhymes and form. Windows-1250 lines
// ended by a line feed; pure functions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "prosody/ocena_rymu.h"
#include "scansion/rozbior.h"

// The whole scan of `r`; poems parted by a line "* * *".
std::string OpisRozbioru(const TRozbior& r);

// The lines under poem `w` of `r` that sum it up, without line ends: its
// lines and stanzas, syllables ("Sylaby: 13 (7+6) w 98 % wersów"), the
// stanza's counts when they differ, metre, rhymes, and the form if any.
std::vector<std::string> PodsumowanieWiersza(const TRozbior& r, const TWierszRozbioru& w);

// The kinds of a rhyme pair in words, the most telling first ("dokładny,
// żeński, bogaty"); "" for a pair that does not rhyme.
std::string RodzajePary(const TOcenaRymu& ocena);

// The Polish name of a line ending ("męskie"...); "" for Brak.
std::string_view NazwaZakonczenia(TZakonczenie zakonczenie);

// The name of the poem's metre: the metre's own, "sylabizm", or "" for none.
std::string_view NazwaMiary(const TMiaraWiersza& miara);

// A count of syllables with the caesura, if any: "13 (7+6)".
std::string SylabyZeSrednowka(const TMiaraWiersza& miara);
