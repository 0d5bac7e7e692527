// SPDX-License-Identifier: GPL-3.0-or-later
// Syllables of Polish words, from spelling. A syllable is a vowel letter
// (a ą e ę i o ó u y, either case), less an "i" that only softens the
// consonant before another vowel (nie, siano), and less the "u" of au, eu in
// loanwords (autobus, euforia, laurka), which is one syllable with its vowel;
// across a prefix (na-uka, za-ufanie, nie-uważny) and in -eum, -eusz (muzeum,
// Mateusz) au and eu stay two. An "i" after a consonant before a vowel is
// always taken as softening, in loanwords too (dieta 2, biologia 3).
// Pure functions, no state, no allocation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// True when the letter at `k` of `slowo` is an "i" before another vowel,
// which makes no syllable of its own. REQUIRES: k < slowo.size().
bool ZmiekczajaceI(std::string_view slowo, std::size_t k);

// True when the letter at `k` of `slowo` is the "u" of an au or eu diphthong,
// which makes no syllable of its own. REQUIRES: k < slowo.size().
bool DrugaCzescDwuglosu(std::string_view slowo, std::size_t k);

// True when the letter at `k` of `slowo` starts a syllable: a vowel that is
// neither a softening "i" nor the second half of a diphthong.
// REQUIRES: k < slowo.size().
bool JadroSylaby(std::string_view slowo, std::size_t k);

// The syllables of one word (a run of letters).
std::size_t SylabySlowa(std::string_view slowo);

// The syllables of a text: the sum over its words.
std::size_t SylabyTekstu(std::string_view tekst);

// The byte offset in `slowo` of each syllable's vowel letter, in order, into
// `jadra` (as many as fit); returns the word's syllables, all of them.
std::size_t JadraSylab(std::string_view slowo, std::span<uint32_t> jadra);
