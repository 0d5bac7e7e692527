// SPDX-License-Identifier: GPL-3.0-or-later
// Stanzas in a chosen form: four lines that rhyme by a scheme, keep to a
// count, range or caesura of syllables, a metre, or several of these. The
// free form is the plain stanza, draw for draw; every other form builds its
// lines (budowa_wersu.h), each a sentence of its own. A line that opens a
// rhyme ends with a form that has a good partner (prosody's DobryRym, a word
// of another root, not a rhyme word of this stanza or the three before it);
// the line that closes it is built around such a partner, found by its
// rhyme key, a grammatical pair only while they stay at most a quarter of
// the composer's pairs. Single-threaded.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "composer/forma.h"
#include "composer/kompozytor.h"

// Writes one stanza into `wersy`. The free form makes exactly the calls
// PiszWers(1), PiszWers(1), PiszWers(1), PiszWers(0). Returns SpelniaForme
// of the result: false when some line found no way to meet the form within
// k.ProbyNaWers tries (that line is then a plain PiszWers line).
// k.Przeniesienie is empty on return.
bool PiszStrofe(TKompozytor& k, const TForma& forma, std::array<std::string, 4>& wersy);

// Why stanzas of `forma` cannot be written from the lexicon, as a Polish
// sentence in UTF-8: SprzecznoscFormy, or a line length that no sentence of
// the dictionary's words reaches; none when they may be. Draws nothing.
std::optional<std::string> NiewykonalnaForma(TKompozytor& k, const TForma& forma);
