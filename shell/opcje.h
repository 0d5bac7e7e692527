// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: the options that stand before the positional arguments,
// read into TOpcje. Every option is one row of the table in opcje.cpp; with no
// option given, TOpcje keeps its defaults. Pure functions, no state.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "composer/strofa.h"

// What the command line asks for.
struct TOpcje {
  std::optional<uint32_t> Ziarno;  // --seed N; none: the clock seeds the generator
  bool Raport = false;             // --report
  bool Sprawdzenie = false;        // --check
  bool Dopisanie = false;          // --add: the arguments are words
  bool Pomoc = false;              // --help, -h
  bool Wersja = false;             // --version, -V
  TForma Forma;          // --rhyme SCHEME, --syllables N, N-M or A+B, --metre NAME; free by default
  bool Utf8 = false;     // --utf8: the batch's poem in UTF-8 with LF
  bool Rozbior = false;  // --scan: the positional arguments are poems to scan
  bool Json = false;     // --json: the scan as JSON
  std::vector<std::string> Argumenty;  // the positional ones, in the system's encoding
};

// A seed: an optional sign and decimal digits, of any length, taken modulo
// 2^32 ("-1" is 4294967295). None for any other text, the empty one included.
std::optional<uint32_t> CzytajZiarno(std::string_view tekst);

// Reads `argumenty` (the command line after the program's name) into
// `opcje`. Options come first: "--" ends them, and so does the first argument
// that does not start with "--" and is not one of the short forms "-h"
// (--help) and "-V" (--version); "-" and "-2" are positional. An option with
// a value takes it as the next argument or after "="; an empty value of
// --rhyme, --syllables or --metre is refused as a missing one, and a metre
// that puts no stress where the caesura or the line's end needs one as a
// contradiction (SprzecznoscFormy). Returns the fault's text (UTF-8) when the
// command line is wrong; `opcje` is then incomplete.
std::optional<std::string> CzytajOpcje(std::span<const std::string_view> argumenty, TOpcje& opcje);
