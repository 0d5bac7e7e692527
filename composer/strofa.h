// SPDX-License-Identifier: GPL-3.0-or-later
// Stanzas in a chosen form: four PiszWers lines that rhyme by a scheme, keep
// to a range of syllables, or both. Candidate lines come from the composer's
// draws and are kept only when they fit; the free form is the plain stanza,
// draw for draw. Single-threaded.
#pragma once

#include <array>
#include <string>

#include "composer/forma.h"
#include "composer/kompozytor.h"

// Writes one stanza into `wersy`. The free form makes exactly the calls
// PiszWers(1), PiszWers(1), PiszWers(1), PiszWers(0). Any other form draws
// candidate lines (split only where MoznaDzielicPrzy allows) and keeps each
// that fits the lines kept before it; the second half of a split candidate
// must fit the next line too, or both halves go. Rhymed lines that fit no
// place wait in k.Zapas for later lines and stanzas of the same form. Returns
// SpelniaForme of the result: false when some line reached k.ProbyNaWers
// candidates (at least 1) and the closest candidate stands.
// k.Przeniesienie is empty on return. A stanza begins a stanza in k.Slowa,
// and the words of candidates that do not stand are dropped from it (those
// of a waiting line that stands are not added).
bool PiszStrofe(TKompozytor& k, const TForma& forma, std::array<std::string, 4>& wersy);
