// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the program: the sheet and the window's commands, called
// from the page's script through plain C functions. Every text handed to the
// page is UTF-8 with "\n" between lines; the sheet itself holds Windows-1250
// lines, as the window's does. Single-threaded, like the core it drives.
//
// A returned pointer points into one buffer that the next call reuses, so
// the page copies the text out at once; StronaDlugosc() is its byte count.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

// The byte count of the text that the latest call returned.
std::size_t StronaDlugosc();

// Start-up: seeds the generator with `ziarno`, puts the built-in default.slk
// into the page's file store and runs the window's start-up steps (version
// lines, the first dictionary). Returns the version lines.
const char* StronaStart(uint32_t ziarno);

// Pisz strofę: appends an empty line and four verse lines to the sheet and
// returns those five lines. The stanza's form: `schemat` 0 no rhyme, 1 ABAB,
// 2 AABB, 3 ABBA; every line from `sylabyOd` to `sylabyDo` syllables, or any
// number when both are 0. The free form writes the plain stanza.
const char* StronaPiszStrofe(int schemat, int sylabyOd, int sylabyDo);

// Draws `strofy` stanzas in the form as Pisz strofę would and drops them, so
// that a link can repeat a poem whose first stanzas were cleared from the
// sheet.
void StronaPomin(uint32_t strofy, int schemat, int sylabyOd, int sylabyDo);

// Wyczyść: removes every line of the sheet.
void StronaWyczysc();

// The dictionary report appended to the sheet; returns its lines.
const char* StronaRaport();

// How the browser's read of a chosen file ended.
enum TOdczyt : int {
  kOdczytany = 0,     // the bytes are there
  kBrakPliku = 1,     // the file is gone
  kOdmowaOdczytu = 2  // the file is there but may not be read
};

// Słownik: loads the file `nazwa` (UTF-8, a bare name) whose `dlugosc` bytes,
// Windows-1250 or UTF-8, stand at `bajty`, as the window loads a chosen file.
// A file that is gone gets the missing-dictionary message and changes
// nothing (returns 0). Otherwise the load runs (returns 1); a refused read
// meets it as a file that cannot be opened, reported like any file error.
// Messages wait in StronaKomunikat.
int StronaSlownik(const char* nazwa, const uint8_t* bajty, std::size_t dlugosc, int odczyt);

// Zapisz: the bytes of the saved poem, every sheet line but an empty first
// one, an empty line and the signature, each followed by CR LF (the batch's
// bytes for the same stanzas); Windows-1250, or UTF-8 when `utf8` is not 0.
const char* StronaZapis(int utf8);

// The oldest message not yet shown (lines separated by "\n"), or an empty
// text when none waits.
const char* StronaKomunikat();

// Room for `dlugosc` bytes that the page fills before StronaSlownik; valid
// until the next call of this function.
uint8_t* StronaBufor(std::size_t dlugosc);
}
