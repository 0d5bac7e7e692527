// Text tools: character classes, Polish capitals, the vowel/consonant test and
// the three readers that cut a dictionary line into a word and numbers. All
// text is Windows-1250 bytes; no locale takes part. Pure functions, no state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Classes returned by RodzajZnaku.
inline constexpr uint8_t ZnakInny = 0;
inline constexpr uint8_t ZnakLitera = 1;
inline constexpr uint8_t ZnakCyfra = 2;
inline constexpr uint8_t ZnakRozszerzony = 3;
inline constexpr uint8_t ZnakOdstep = 4;
inline constexpr uint8_t ZnakOperator = 5;
inline constexpr uint8_t ZnakNawias = 6;
inline constexpr uint8_t ZnakKropka = 7;
inline constexpr uint8_t ZnakCudzyslow = 8;

// The class (ZnakInny .. ZnakCudzyslow) of byte c.
uint8_t RodzajZnaku(uint8_t c);

// The capital of c: a-z and the nine Polish small letters map to their
// capitals; every other byte is returned unchanged.
uint8_t Wielka(uint8_t c);

// `s` with every byte passed through Wielka.
std::string WielkieLitery(std::string_view s);

// 0 small vowel, 1 small consonant, 2 capital vowel, 3 capital consonant,
// 255 not a letter. Bit 0 means consonant, bit 1 capital.
uint8_t RodzajGloski(uint8_t c);

// The line readers share a 1-based cursor `pozycja`. On return it stands on
// the last byte consumed, or one before the start when nothing was consumed;
// the caller adds 1 before the next read. A position past the end of the
// line reads as ZnakInny. Lines of any length are handled.

// Moves `pozycja` over blanks (space, tab, ';'), never past the last byte.
void PominOdstepy(std::string_view linia, std::size_t& pozycja);

// Reads a quoted text (closed by a quote of either kind) or a run of word
// characters into `slowo`; empty when neither stands at the position.
void CzytajSlowo(std::string_view linia, std::size_t& pozycja, std::string& slowo);

// Reads "-", digits and an optional separator with digits into `liczba`, the
// separator always written as "."; a separator last in the line is not taken.
void CzytajLiczbe(std::string_view linia, std::size_t& pozycja, std::string& liczba);
