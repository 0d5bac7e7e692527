// SPDX-License-Identifier: GPL-3.0-or-later
// The sounds of a Polish word, from spelling: ó as u, rz as ż, ch as h, a
// softening "i" as the soft consonant (mi, pi, ki...; ci, si, zi, ni, dzi as
// ć, ś, ź, ń, dź), the "u" of an au or eu diphthong as ł, and voiced
// consonants at the end of the word and before a voiceless one as their
// voiceless pairs. Every vowel sound is one syllable of sylaby.h. The
// sound codes are the unit's own: only its files include this header.
// Pure function, no state, no allocation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Sound codes. The vowels come first, so that a code below kSpolgloski is a
// vowel; kZmiekczona marks a consonant softened by a following "i" where
// Polish has no letter of its own for it.
// clang-format off
enum TGloska : uint8_t {
  A, AN, E, EN, I, O, U, Y,
  kSpolgloski,
  B = kSpolgloski, C, CZ, CI, D, DZ, DZI, DZH, F, G, H, J, K, L, LL, M, N, NI, P, R,
  S, SZ, SI, T, W, Z, ZI, ZH,
};
// clang-format on
inline constexpr uint8_t kZmiekczona = 0x80;

inline constexpr bool Samogloskowa(uint8_t g) { return g < kSpolgloski; }

// The sounds of one word, with the letter each begins at.
struct TGloskiSlowa {
  static constexpr std::size_t Pojemnosc = 64;

  uint8_t Ile = 0;                 // sounds in Gloski
  uint8_t Gloski[Pojemnosc] = {};  // TGloska codes, kZmiekczona added where softened
  uint8_t Litera[Pojemnosc] = {};  // offset of each sound's first letter from Od
  std::size_t Od = 0;              // the first letter heard: only the last 64 are
};

// The sounds of `slowo` (a run of letters, either case).
void GloskiSlowa(std::string_view slowo, TGloskiSlowa& wynik);
