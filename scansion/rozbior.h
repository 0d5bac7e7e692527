// SPDX-License-Identifier: GPL-3.0-or-later
// The scan of a text of verse: each line's syllables, stresses and rhyme,
// each stanza's rhyme scheme, each poem's measure, metre and form, all read
// by the rules of prosody/, the same rules the composer writes by. A text
// holds poems parted by a line of asterisks ("* * *"); a poem holds stanzas,
// runs of verse lines between empty lines; a line without a syllable parts
// stanzas as an empty one does. Plain values; RozbierzTekst allocates one
// array per kind of record, never one per line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "prosody/klauzula.h"
#include "prosody/metrum.h"
#include "prosody/ocena_rymu.h"
#include "prosody/skansja.h"
#include "prosody/srednowka.h"

// One verse line.
struct TWersRozbioru {
  uint32_t Poczatek = 0;   // byte offset of the line in TRozbior::Tekst
  uint32_t Dlugosc = 0;    // bytes, without the line end
  uint32_t Strofa = 0;     // index of its stanza in TRozbior::Strofy
  TSkansja Skansja;        // closed
  TKlauzula Klauzula;      // its rhyme; empty when no syllable is stressed
  uint32_t Grupa = 0;      // lines of one group rhyme; groups are numbered in the order
                           // of their first lines, from 0 in each poem
  int32_t Para = -1;       // the earlier line (index in TRozbior::Wersy) this one rhymes
                           // with, or -1: the first line of its group, or unrhymed
  TOcenaRymu Ocena;        // the pair (Para, this line); empty without Para
  bool Srednowka = false;  // the poem's caesura stands in this line
};

// One stanza: a run of lines.
struct TStrofaRozbioru {
  uint32_t Pierwszy = 0;  // index of its first line in TRozbior::Wersy
  uint32_t Wersow = 0;
};

// The forms a poem may be, in the order they are tried (formy.h).
enum class TFormaWiersza : uint8_t {
  Brak,
  Sonet,
  Oktawa,
  Saficka,
  Tercyna,
  Limeryk,
  Haiku,
  Trzynastozgloskowiec,
};

// What one poem measures as a whole.
struct TMiaraWiersza {
  uint32_t Sylaby = 0;         // the commonest syllable count (the lower on a tie); 0: no line
  uint32_t ZTymiSylabami = 0;  // lines of that count
  uint32_t DrugieSylaby = 0;   // the next commonest count; 0: none
  uint32_t ZDrugimiSylabami = 0;
  TSrednowka Srednowka;      // after the same syllable in most lines of Sylaby; none: Przed 0
  uint32_t ZeSrednowka = 0;  // lines of Sylaby syllables with that caesura
  std::vector<uint32_t> UkladStrofy;  // the counts of a stanza's lines when every stanza
                                      // repeats them and they differ; empty otherwise
  TMetrum Metrum = TMetrum::Brak;     // the metre most lines meet, if most do
  uint32_t WMetrum = 0;               // lines that meet it
  bool Sylabizm = false;              // no metre, but a constant count or stanza pattern
};

// One poem: a run of stanzas.
struct TWierszRozbioru {
  uint32_t PierwszaStrofa = 0;  // index in TRozbior::Strofy
  uint32_t Strof = 0;
  uint32_t PierwszyWers = 0;  // index in TRozbior::Wersy
  uint32_t Wersow = 0;
  uint32_t Grup = 0;  // rhyme groups of its lines
  TMiaraWiersza Miara;
  TFormaWiersza Forma = TFormaWiersza::Brak;
};

struct TRozbior {
  std::string Tekst;  // Windows-1250, as given
  std::vector<TWersRozbioru> Wersy;
  std::vector<TStrofaRozbioru> Strofy;
  std::vector<TWierszRozbioru> Wiersze;

  std::string_view Linia(const TWersRozbioru& w) const {
    return std::string_view(Tekst).substr(w.Poczatek, w.Dlugosc);
  }
};

// The longest text RozbierzTekst reads: its callers refuse a longer one.
inline constexpr std::size_t kNajdluzszyTekst = std::size_t{4} << 20;

// Scans `tekst` (Windows-1250; lines end in LF, CR LF or CR), of which only
// the first kNajdluzszyTekst bytes are read. A text without a verse line
// gives no poem.
TRozbior RozbierzTekst(std::string tekst);
