// SPDX-License-Identifier: GPL-3.0-or-later
// The form of a stanza: its rhyme scheme, its syllables (a count, a range or
// a caesura A+B), its metre and the ending its lines take; the names the
// command line gives them, what each line is asked to be, and the check that
// four lines meet it. Windows-1250 text; pure functions, no state.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "prosody/metrum.h"
#include "prosody/skansja.h"
#include "prosody/srednowka.h"
#include "prosody/wymogi.h"

// The rhyme scheme of a stanza; Brak is no rhyme.
enum class TSchemat : uint8_t { Brak, ABAB, AABB, ABBA };

struct TForma {
  constexpr TForma(TSchemat schemat = TSchemat::Brak, uint8_t od = 0, uint8_t doo = 0,
                   TMetrum metrum = TMetrum::Brak, TSrednowka srednowka = {})
      : Schemat(schemat), SylabyOd(od), SylabyDo(doo), Metrum(metrum), Srednowka(srednowka) {}

  TSchemat Schemat = TSchemat::Brak;
  uint8_t SylabyOd = 0;  // fewest syllables of a line; 0 (with SylabyDo 0) is any number
  uint8_t SylabyDo = 0;  // most syllables of a line
  TMetrum Metrum = TMetrum::Brak;
  TSrednowka Srednowka;  // when set, every line has its A+B syllables (SylabyOd, SylabyDo too)
  // The ending rhymed and metred lines take; Brak is the rule: feminine
  // where the length and the metre allow it (ZakonczenieDla below).
  TZakonczenie Zakonczenie = TZakonczenie::Brak;

  // True for no scheme, any number of syllables and no metre: the plain stanza.
  bool Dowolna() const {
    return Schemat == TSchemat::Brak && SylabyDo == 0 && Metrum == TMetrum::Brak &&
           !Srednowka.Jest();
  }
  bool operator==(const TForma&) const = default;
};

inline constexpr int kWersyStrofy = 4;

// What one line of a poem is asked to be: its syllables, metre, caesura and
// ending as in TForma, and the rhyme it shares with other lines.
struct TMiaraWersu {
  uint8_t SylabyOd = 0;  // fewest syllables; 0 (with SylabyDo 0) is any number
  uint8_t SylabyDo = 0;  // most syllables
  TMetrum Metrum = TMetrum::Brak;
  TSrednowka Srednowka;                           // when set, the line has its A+B syllables
  TZakonczenie Zakonczenie = TZakonczenie::Brak;  // Brak is the rule of ZakonczenieDla
  uint8_t Rym = 0;  // the rhyme's letter: 0 for none, 1 for A, 2 for B...
  bool operator==(const TMiaraWersu&) const = default;
};

// Line `wers` (0-3) of a stanza of `forma`.
TMiaraWersu MiaraWersu(const TForma& forma, int wers);

// The most syllables the command line accepts in a line.
inline constexpr uint8_t kNajwiecejSylab = 30;

// The rhyme (0 for A, 1 for B) of each line of a stanza in a scheme.
struct TUklad {
  TSchemat Schemat;
  const char* Nazwa;
  uint8_t Rym[kWersyStrofy];
};

// The layout of `schemat`; nullptr for Brak.
const TUklad* UkladDla(TSchemat schemat);

// The fewest and the most syllables of a line: its count, range or caesura,
// else the metre's usual length; both 0 for any number. A form's are those
// of its lines.
uint8_t NajmniejSylab(const TMiaraWersu& miara);
uint8_t NajwiecejSylab(const TMiaraWersu& miara);
uint8_t NajmniejSylab(const TForma& forma);
uint8_t NajwiecejSylab(const TForma& forma);

// The ending a line of `sylaby` syllables takes: its own when set; else for
// a caesura, a metre or a rhyme the feminine one where the metre allows a
// stress on the last-but-one syllable, then the masculine, then the
// dactylic; Brak (any) otherwise, and when the metre allows none.
TZakonczenie ZakonczenieDla(const TMiaraWersu& miara, uint32_t sylaby);
TZakonczenie ZakonczenieDla(const TForma& forma, uint32_t sylaby);

// What a line of `sylaby` syllables (0 for any number) is asked to be.
TWymogiWersu WymogiWersu(const TMiaraWersu& miara, uint32_t sylaby);
TWymogiWersu WymogiWersu(const TForma& forma, uint32_t sylaby);

// True when the four lines meet the form: each line meets WymogiWersu for
// its syllables (SylabyTekstu); lines of one rhyme rhyme exactly (ZgodneGloski
// of KlauzulaWersu) on two different words; the two rhymes differ; and no
// line ends with the rhyme word of another.
bool SpelniaForme(const TForma& forma, const std::array<std::string, kWersyStrofy>& wersy);

// Why no line can meet `miara` (or the lines of `forma`) whatever the
// dictionary (a metre that puts no stress where the caesura or the ending
// needs one), as a Polish sentence in UTF-8; none when lines can.
std::optional<std::string> SprzecznoscFormy(const TMiaraWersu& miara);
std::optional<std::string> SprzecznoscFormy(const TForma& forma);

// The form in words for messages (UTF-8): "rymy ABAB, 7+6 sylab, metrum jamb".
std::string OpisFormy(const TForma& forma);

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

// Reads "N", "N-M" (1 <= N <= M <= 30) or "A+B" (A, B >= 2, A + B <= 30),
// decimal digits with no sign or space, into the syllables of `forma` (a
// caesura sets SylabyOd and SylabyDo to A + B; the other two clear it).
// Returns false, leaving it unchanged, otherwise.
bool CzytajSylaby(std::string_view tekst, TForma& forma);

// The syllable values a list offers, as CzytajSylaby reads them: every count
// from 1 to 30, then the caesuras poets use (7+6, 5+6, 4+4, 6+6, 8+5).
std::vector<std::string> WartosciSylab();

// Every metre with the name a list shows (its Polish name), in the order of
// TMetrum; CzytajMetrum (prosody/metrum.h) reads these names.
struct TOpisMetrum {
  TMetrum Metrum;
  std::string_view Nazwa;
};
std::vector<TOpisMetrum> Metra();
