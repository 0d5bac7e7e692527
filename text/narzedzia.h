// SPDX-License-Identifier: GPL-3.0-or-later
// Text tools: character classes, Polish capitals and small letters, the
// vowel/consonant test and the three readers that cut a dictionary line into
// a word and numbers. All text is Windows-1250 bytes; no locale takes part.
// Pure functions, no state; safe to call from anywhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Classes returned by RodzajZnaku.
inline constexpr uint8_t ZnakInny = 0;         // controls, ! # $ % & < = > ? @
inline constexpr uint8_t ZnakLitera = 1;       // A-Z a-z \ _ `
inline constexpr uint8_t ZnakCyfra = 2;        // 0-9
inline constexpr uint8_t ZnakRozszerzony = 3;  // every byte from '{' (123) to 255
inline constexpr uint8_t ZnakOdstep = 4;       // space, tab, ;
inline constexpr uint8_t ZnakOperator = 5;     // * + - / : ^
inline constexpr uint8_t ZnakNawias = 6;       // ( ) [ ]
inline constexpr uint8_t ZnakKropka = 7;       // , .
inline constexpr uint8_t ZnakCudzyslow = 8;    // " '

// The class (ZnakInny .. ZnakCudzyslow) of byte c. Every byte has exactly one.
uint8_t RodzajZnaku(uint8_t c);

// The capital of c: a-z and the nine Polish small letters map to their
// capitals; every other byte (other accented letters included) is returned
// unchanged.
uint8_t Wielka(uint8_t c);

// The small letter of c: the counterpart of Wielka. A-Z and the nine Polish
// capitals map to their small letters; every other byte is returned unchanged.
uint8_t Mala(uint8_t c);

// `s` with every byte passed through Wielka; same length.
std::string WielkieLitery(std::string_view s);

// True when `a` and `b` have the same length and the same bytes once passed
// through Wielka: the one comparison of words without regard to case.
bool RowneBezWielkosci(std::string_view a, std::string_view b);

// 0 small vowel, 1 small consonant, 2 capital vowel, 3 capital consonant,
// 255 not a letter. Bit 0 means consonant, bit 1 capital. Y is a vowel; the
// letters are the Polish alphabet with Q, V and X.
uint8_t RodzajGloski(uint8_t c);

// The line readers share a 1-based cursor `pozycja`. On return it stands on
// the last byte consumed, or one before the start when nothing was consumed;
// the caller adds 1 before the next read. A position past the end of the
// line reads as ZnakInny, so nothing is consumed there. Lines of any length
// are handled; the readers never change the line.
// REQUIRES: pozycja >= 1 on entry.

// Moves `pozycja` over blanks (ZnakOdstep), never past the last byte: it
// stops on the first byte that is no blank, or on the last byte of the line.
void PominOdstepy(std::string_view linia, std::size_t& pozycja);

// The word that CzytajSlowo reads, as a view into `linia`; the cursor moves
// the same way.
std::string_view WytnijSlowo(std::string_view linia, std::size_t& pozycja);

// The number that CzytajLiczbe reads, as a view into `linia` with its
// separator as written ("," or "."); the cursor moves the same way.
std::string_view WytnijLiczbe(std::string_view linia, std::size_t& pozycja);

// Reads a word into `slowo`. A quote at the position opens a text that runs
// to the next quote of either kind (the position ends on it) or, unclosed, to
// the end of the line (the position ends at length + 1). Otherwise the word
// is the run of word characters (ZnakLitera, ZnakRozszerzony) starting here;
// empty when there is none.
void CzytajSlowo(std::string_view linia, std::size_t& pozycja, std::string& slowo);

// Reads a number as text into `liczba`: an optional "-", digits, and a
// separator ("," or ".", written as ".") with more digits. A separator last
// in the line is not taken. Empty when nothing of a number stands here.
void CzytajLiczbe(std::string_view linia, std::size_t& pozycja, std::string& liczba);
