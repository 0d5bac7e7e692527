// SPDX-License-Identifier: GPL-3.0-or-later
// How two line endings rhyme, and which pairs the composer may use. A pair
// is exact when the sounds agree (klauzula.h), inexact when they agree only
// as the near rhymes poets use (i and y; a final ę as e and ą as o; a nasal
// before a stop as its vowel and n, or m before p, b; sz, ż before ć, dź as
// ś, ź), rich when the consonant before the stressed vowel agrees too. It is
// grammatical when both words are one part of speech in one form and rhyme
// on the shared ending: from the forms when the caller knows them, or else
// estimated from spelling (both words end in one ending of koncowki.h that
// holds the whole rhyme).
// The same root: both words equal once an ending (koncowki.h) and any chain
// of prefixes (przedrostki.h) are taken off (nocy / północy, dojeżdża /
// przyjeżdża). Pure functions, no allocation.
#pragma once

#include <cstdint>
#include <string_view>

#include "prosody/klauzula.h"
#include "prosody/skansja.h"

// A word's part of speech and grammatical form in the caller's own codes;
// CzescMowy 0 means unknown.
struct TPostacSlowa {
  uint8_t CzescMowy = 0;
  uint16_t Forma = 0;
};

struct TOcenaRymu {
  bool Dokladny = false;        // the sounds agree from the stressed vowel on
  bool Niedokladny = false;     // not exact, but a near rhyme
  bool Bogaty = false;          // (exact or near) the consonant before the stressed vowel agrees
  bool TenSamWyraz = false;     // both rest on one word, whatever its case
  bool TenSamRdzen = false;     // the words share their root (one word shares it with itself)
  bool Gramatyczny = false;     // one part of speech and form, rhyming on the ending
  bool GolaSamogloska = false;  // masculine and ending on its vowel (mi / dni)
  // masculine, feminine or dactylic; Brak unless the pair rhymes, exactly or near
  TZakonczenie Rodzaj = TZakonczenie::Brak;
};

// The rating of the pair `a`, `b`, with the words' forms where known.
TOcenaRymu OcenRym(const TKlauzula& a, const TKlauzula& b, TPostacSlowa postacA = {},
                   TPostacSlowa postacB = {});

// The composer's rule: an exact rhyme of two words of different roots, not
// a masculine rhyme on a bare vowel. Grammatical rhymes are allowed; the
// composer keeps their share down itself.
bool DobryRym(const TOcenaRymu& ocena);

// True when the words `a` and `b` (either case) share their root.
bool TenSamRdzen(std::string_view a, std::string_view b);
