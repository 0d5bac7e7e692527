// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the program: the sheet and the window's commands, called
// from the page's script through plain C functions. Every text handed to the
// page is UTF-8 with "\n" between lines; the sheet itself holds Windows-1250
// lines, as the window's does. Single-threaded, like the core it drives.
//
// The page knows no rule of its own about the stanza's form: it asks here
// which values each of the command line's options takes (StronaWartosci),
// has each value read as the command line reads it (StronaOpcja), and hands
// the accepted ones back as options (StronaForma).
//
// A returned pointer points into one buffer that the next call reuses, so
// the page copies the text out at once; StronaDlugosc() is its byte count,
// and StronaTekst() gives it again, for the calls that return a number.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

// The byte count of the text that the latest call returned.
std::size_t StronaDlugosc();

// The text that the latest call returned or left.
const char* StronaTekst();

// Start-up: seeds the generator with `ziarno`, puts the built-in default.slk
// into the page's file store and runs the window's start-up steps (version
// lines, the first dictionary). Returns the version lines.
const char* StronaStart(uint32_t ziarno);

// The values that the command line's option `opcja` ("--rhyme",
// "--syllables") takes one by one, as the page lists them: one a line, in
// the command line's order. --syllables also takes a range "N-M" of two of
// them. Empty for an option without such a list.
const char* StronaWartosci(const char* opcja);

// Reads `wartosc` (UTF-8) as the command line reads the value of `opcja`
// ("--seed", "--rhyme", "--syllables"). Returns 1 and leaves the value as a
// link writes it (the seed as its number below 2^32, the scheme in capitals,
// the syllables as "N" or "N-M"); or 0 and leaves the command line's refusal
// text.
int StronaOpcja(const char* opcja, const char* wartosc);

// Sets the form of the stanzas that follow from `opcje`: options of the
// command line, "--rhyme=ABAB" and "--syllables=8", "\n" between them; no
// option is the free form. Returns 1; or 0 and leaves the refusal text when
// one is wrong, and the form stays as it was.
int StronaForma(const char* opcje);

// The work that a link may ask for is measured in the generator's draws
// since the seeding: the same for a seed and a dictionary on every machine.
// StronaLosowania() is that count so far (exact below 2^53).
double StronaLosowania();

// Pisz strofę: appends up to `strofy` stanzas in the form to the sheet, each
// an empty line and four verse lines, and leaves those lines. Stops before a
// stanza when the generator has made `granica` draws (Infinity: no limit).
// Returns the number of stanzas written. The free form writes the plain
// stanza.
uint32_t StronaPiszStrofy(uint32_t strofy, double granica);

// Draws up to `strofy` stanzas in the form as Pisz strofę would, with the
// same limit, and drops them, so that a link can repeat a poem whose first
// stanzas were cleared from the sheet. Returns the number drawn.
uint32_t StronaPomin(uint32_t strofy, double granica);

// Wyczyść: removes every line of the sheet.
void StronaWyczysc();

// The dictionary report appended to the sheet; returns its lines.
const char* StronaRaport();

// How the browser's read of a chosen file ended.
enum TOdczytPliku : int {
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
// one, an empty line and the signature (the batch's bytes for the same
// stanzas): Windows-1250 with CR LF, or UTF-8 with LF when `utf8` is not 0.
const char* StronaZapis(int utf8);

// The oldest message not yet shown (lines separated by "\n"), or an empty
// text when none waits.
const char* StronaKomunikat();

// The sheet's lines, "\n" between them, as the Rozbiór view takes them.
const char* StronaKartka();

// Rozbiór: scans the poem whose `dlugosc` bytes stand at `bajty`, as
// `strofik --scan --json` scans a file of them (UTF-8 or Windows-1250, the
// signature under a batch's poem left out); `odczyt` tells how the
// browser's read of the file `nazwa` (UTF-8) ended. Returns 1 and leaves
// the JSON Lines, without the file's name (none when the text has no verse
// line); or 0 and leaves an empty text when the file is gone, may not be
// read or is longer than the scan reads: then its error waits in
// StronaKomunikat, as does the notice of characters that Windows-1250 lacks.
int StronaRozbior(const char* nazwa, const uint8_t* bajty, std::size_t dlugosc, int odczyt);

// The text of a poem's `dlugosc` bytes at `bajty` as the scan decodes it, in
// UTF-8, its line ends as they were, for the page's text field.
const char* StronaTekstWiersza(const uint8_t* bajty, std::size_t dlugosc);

// Room for `dlugosc` bytes that the page fills before StronaSlownik,
// StronaRozbior or StronaTekstWiersza; valid until the next call of this
// function.
uint8_t* StronaBufor(std::size_t dlugosc);
}
