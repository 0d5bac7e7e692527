// SPDX-License-Identifier: GPL-3.0-or-later
// Poems in a named form: the order a form's row of prosody/formy_wierszy.h
// makes (its stanzas, rhyme letters, lines and metre), changed by the
// syllables and the metre set beside it, and one piece of a form (a stanza,
// or such a whole poem) written as lines of text. Single-threaded.
#pragma once

#include <string>
#include <vector>

#include "composer/forma.h"
#include "composer/kompozytor.h"
#include "composer/wiersz.h"

// The order of a poem in forma.Wiersz: each line the row's syllables and
// caesura, the row's metre and rhyme letter, a stanza ending where the
// row's letters have a space. Syllables set in `forma` (a count, a range or
// a caesura) replace every line's, and a metre set there every line's.
// REQUIRES: forma.Wiersz is not Brak.
TZamowienieWiersza ZamowienieFormy(const TForma& forma);

// What one piece of `forma` is: the poem of ZamowienieFormy for a poem
// form, the stanza of ZamowienieStrofy for any other.
TZamowienieWiersza ZamowienieCzesci(const TForma& forma);

// Writes one piece of `forma` into `linie` (emptied first; Windows-1250):
// a stanza's four lines as PiszStrofe writes them, or a whole poem in a
// named form with an empty line at each stanza break inside it (none after
// its last line). Returns PiszStrofe's or PiszWiersz's result: false when
// some line missed the form.
bool PiszCzesc(TKompozytor& k, const TForma& forma, std::vector<std::string>& linie);
