// SPDX-License-Identifier: GPL-3.0-or-later
// The named forms of a whole poem, one row each in formy_wierszy.cpp: the
// stanzas and their rhyme letters, each line's syllables and caesura, the
// metre, the --form value, and how much a reader lets a poem of the form
// differ from the row. The composer writes a form's row as it stands
// (composer/forma_wiersza.h); the scanner names a poem by the first row it
// fits (scansion/formy.h). Windows-1250 text; constant data, no state.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "prosody/metrum.h"
#include "prosody/srednowka.h"

// The forms, in the order a scan tries them and a list offers them.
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

// What a poem read as the form may have any number of.
enum class TPowtarzanie : uint8_t {
  Brak,        // nothing: the row's stanzas exactly
  Strofy,      // stanzas like the row's first, each in letters of its own
  Dwuwiersze,  // couplets, in stanzas of an even number of lines
  Tercyny,     // tercets ABA BCB CDC..., two or more, and a closing line
};

// How many of a poem's lines a reader holds to the row's syllables.
enum class TTrzymanieMiary : uint8_t {
  Kazdy,      // every line its count, and most lines of a caesura have it
  Wiekszosc,  // most lines their count, and most of those the caesura
  Dowolna,    // any measure (a sonnet comes in 11 and in 13 syllables)
};

// A line's syllables in a form: a count or a range, and its caesura.
struct TLiniaFormy {
  uint8_t SylabyOd = 0, SylabyDo = 0;
  TSrednowka Srednowka;
};

inline constexpr int kNajwiecejLiniiFormy = 5;

struct TOpisFormyWiersza {
  TFormaWiersza Forma;
  std::string_view Nazwa;    // what a scan names it: "strofa saficka"
  std::string_view Wartosc;  // the --form value, the lists' and the link's: "saficka"
  std::string_view Rymy;     // the poem's letters: ' ' ends a stanza, '-' has no rhyme
  TLiniaFormy Linie[kNajwiecejLiniiFormy];  // the lines' syllables, over again from the first
  uint8_t IleLinii;                         // of Linie used
  TMetrum Metrum;                           // the metre of every line; Brak for none
  TPowtarzanie Powtarzanie;                 // as read
  TTrzymanieMiary Trzymanie;                // as read
};

// Every form but Brak, in the order of TFormaWiersza.
std::span<const TOpisFormyWiersza> FormyWierszy();

// The row of `forma`. REQUIRES: forma is not Brak.
const TOpisFormyWiersza& OpisFormyWiersza(TFormaWiersza forma);

// Reads a --form value: a row's Wartosc, in any case, with its Polish
// letters or without them ("trzynastozgłoskowiec", "trzynastozgloskowiec";
// Windows-1250). False, and `forma` unchanged, for any other text.
bool CzytajFormeWiersza(std::string_view tekst, TFormaWiersza& forma);
