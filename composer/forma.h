// SPDX-License-Identifier: GPL-3.0-or-later
// The form of a stanza: its rhyme scheme and its range of syllables, the
// names the command line gives them, and the check that four lines meet it.
// Windows-1250 text; pure functions, no state.
#pragma once

#include <array>
#include <cstddef>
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
  bool operator==(const TForma&) const = default;
};

inline constexpr int kWersyStrofy = 4;

// The rhyme (0 for A, 1 for B) of each line of a stanza in a scheme.
struct TUklad {
  TSchemat Schemat;
  const char* Nazwa;
  uint8_t Rym[kWersyStrofy];
};

// The layout of `schemat`; nullptr for Brak.
const TUklad* UkladDla(TSchemat schemat);

// The distance of a broken rhyme or a repeated word; a line's syllables are
// never this far off, so one such fault outweighs any miscount.
inline constexpr int kDaleko = 100;

// How many syllables a line of `sylaby` syllables is off the form's range
// (at most kDaleko - 1); 0 within it and for any number.
int OdlegloscSylab(const TForma& forma, std::size_t sylaby);

// True when the four lines meet the form: every line has a syllable count in
// range; lines of one rhyme rhyme (Rymuja); the two rhymes differ; and no
// line ends with the last word of another.
bool SpelniaForme(const TForma& forma, const std::array<std::string, kWersyStrofy>& wersy);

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
