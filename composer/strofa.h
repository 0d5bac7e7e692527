// SPDX-License-Identifier: GPL-3.0-or-later
// Stanzas in a chosen form: four lines that rhyme by a scheme, keep to a
// count, range or caesura of syllables, a metre, or several of these. The
// free form is the plain stanza, draw for draw; every other form is a poem
// of one stanza (wiersz.h, ZamowienieStrofy). Single-threaded.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "composer/forma.h"
#include "composer/kompozytor.h"
#include "composer/wiersz.h"

// Writes one stanza into `wersy`. The free form makes exactly the calls
// PiszWers(1), PiszWers(1), PiszWers(1), PiszWers(0) and returns true; any
// other returns PiszWiersz's result: false when some line could not meet
// the form (that line is then a plain PiszWers line). k.Przeniesienie is
// empty on return from a form that is not free.
bool PiszStrofe(TKompozytor& k, const TForma& forma, std::array<std::string, 4>& wersy);

// Why poems of `zamowienie` (or stanzas of `forma`) cannot be written from
// the lexicon, as a Polish sentence in UTF-8 that names `co` (the genitive:
// "strofy") and `opis` (OpisFormy): BladZamowienia, or trial poems that
// missed the order, since the dictionary's words do not reach it (always or
// now and then); none when every trial poem met it. The trials are written
// on the composer's own indexes; its draws and rhyme memory are put back.
std::optional<std::string> NiewykonalnyWiersz(TKompozytor& k, const TZamowienieWiersza& zamowienie,
                                              std::string_view co, const std::string& opis);
std::optional<std::string> NiewykonalnaForma(TKompozytor& k, const TForma& forma);
