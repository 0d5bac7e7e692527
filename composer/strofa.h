// SPDX-License-Identifier: GPL-3.0-or-later
// Stanzas in a chosen form: four PiszWers lines that rhyme by a scheme, keep
// to a range of syllables, or both. Candidate lines come from the one
// process-wide generator and are kept only when they fit; the free form is
// the plain stanza, draw for draw. Single-threaded; keeps scratch buffers
// between calls for their capacity.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The rhyme scheme of a stanza; Brak is no rhyme.
enum class TSchemat : uint8_t { Brak, ABAB, AABB, ABBA };

struct TForma {
  TSchemat Schemat = TSchemat::Brak;
  uint8_t SylabyOd = 0;  // fewest syllables of a line; 0 (with SylabyDo 0) is any number
  uint8_t SylabyDo = 0;  // most syllables of a line

  // True for no scheme and any number of syllables.
  bool Dowolna() const { return Schemat == TSchemat::Brak && SylabyDo == 0; }
};

// Candidates drawn for one line before the closest one stands.
inline constexpr int ProbyNaWers = 4000;

// Writes one stanza into `wersy`. The free form makes exactly the calls
// PiszWers(1), PiszWers(1), PiszWers(1), PiszWers(0). Any other form draws
// candidate lines (split only where MoznaDzielicPrzy allows) and keeps each
// that fits the lines kept before it; the second half of a split candidate
// must fit the next line too, or both halves go. Rhymed lines that fit no
// place wait for later lines and stanzas of the same form (a few hundred at
// most, the oldest dropped first). Returns SpelniaForme of the result: false
// when some line reached ProbyNaWers and the closest candidate stands.
// Przeniesienie is empty on return.
bool PiszStrofe(const TForma& forma, std::array<std::string, 4>& wersy);

// Drops every waiting line. Call it after loading a dictionary, so that no
// line of the old one appears.
void ZapomnijWersy();

// True when the four lines meet the form: every line has a syllable count in
// range; lines of one rhyme rhyme (Rymuja); the two rhymes differ; and no
// line ends with the last word of another.
bool SpelniaForme(const TForma& forma, const std::array<std::string, 4>& wersy);

// Every rhyme scheme but Brak with its name, in the order a list offers them:
// ABAB, AABB, ABBA. CzytajSchemat reads these names.
struct TOpisSchematu {
  TSchemat Schemat;
  std::string_view Nazwa;
};
std::vector<TOpisSchematu> Schematy();

// Reads a scheme name, ABAB, AABB or ABBA in any case, into `schemat`.
// Returns false, leaving it unchanged, for any other text.
bool CzytajSchemat(std::string_view tekst, TSchemat& schemat);

// Reads "N" or "N-M" (1 <= N <= M <= 30, decimal digits only) into the
// syllable range of `forma`. Returns false, leaving it unchanged, otherwise.
bool CzytajSylaby(std::string_view tekst, TForma& forma);
