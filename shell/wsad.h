// SPDX-License-Identifier: GPL-3.0-or-later
// The batch: a given number of stanzas and the signature written into a file
// (or standard output) without waiting for the user, after the checks of its
// arguments. Uses the lexicon and the session's composer; single-threaded.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "composer/strofa.h"
#include "loading/BladPliku.h"
#include "shell/interfejs.h"
#include "shell/sesja.h"

// The largest stanza count accepted.
inline constexpr uint32_t kNajwiecejStrof = 1'000'000;

// The stanza count that `tekst` gives: an optional "+" or "-" and one or more
// decimal digits, nothing else, with a value from 1 to kNajwiecejStrof.
// Returns 0 for every text that is not such a count.
uint32_t LiczbaStrof(std::string_view tekst);

// The output of a batch, written line by line through a buffer, so that a
// batch of any size takes the same memory. The name "-" stands for standard
// output, which gets UTF-8 with LF line ends; a file gets Windows-1250 with
// CR LF, or with TKodowanieWiersza::Utf8 UTF-8 with LF (tresc_wiersza.h).
// Errors are TBladPliku naming the file, with the system's text.
class TWyjscieWsadu {
 public:
  TWyjscieWsadu() = default;
  ~TWyjscieWsadu();  // closes the file, dropping what is still buffered
  TWyjscieWsadu(const TWyjscieWsadu&) = delete;
  TWyjscieWsadu& operator=(const TWyjscieWsadu&) = delete;

  // Opens `nazwa` for writing, creating it when it is missing and keeping
  // what it holds, without ever waiting: a pipe that nobody reads yet is
  // only noted, and Polacz opens it. Returns false, leaving errno set, when
  // it can be neither created nor opened (a missing folder, a folder of that
  // name, no right, a socket).
  bool Otworz(const std::string& nazwa, TKodowanieWiersza kodowanie = TKodowanieWiersza::Cp1250);

  // True when the output is the file that `inny` names (the same device and
  // inode, whatever the links on the way) and that file was there before
  // Otworz. Standard output counts when it is a regular file.
  // REQUIRES: Otworz succeeded.
  bool TenSamCo(const std::string& inny) const;

  // Closes the output, removes the temporary file of Zacznij and the file
  // that Otworz created, so that a refused or failed run leaves nothing new
  // behind; a file that was there stays as it was. REQUIRES: Otworz
  // succeeded.
  void Porzuc();

  // Opens a pipe that had no reader at Otworz, waiting for one as writing
  // into a pipe does; does nothing for every other output.
  // REQUIRES: Otworz succeeded.
  void Polacz();

  // Starts the poem. A regular file gets a temporary file beside it (beside
  // the file a link leads to), which Zamknij renames over it once the whole
  // poem is written: until then the old file stays whole, and a signal that
  // ends the run (Ctrl+C) removes the temporary file and a file that Otworz
  // created. A device or a pipe is written into directly. Without this call
  // the lines go straight into the opened file.
  // REQUIRES: Otworz and Polacz succeeded.
  void Zacznij();

  // Appends `linia` (Windows-1250, no line end) and its line end; the
  // signature line.
  // REQUIRES: Otworz and Polacz succeeded.
  void PiszLinie(std::string_view linia);
  void PiszPodpis();
  // Appends the lines of a stanza, each with its line end, and an empty line.
  // REQUIRES: Otworz and Polacz succeeded.
  void PiszStrofe(std::span<const std::string> wersy);

  // The output's name in messages: as given, or the name of standard output.
  const std::string& Nazwa() const { return nazwa_; }

  // Writes out the buffer and closes the file (standard output is flushed
  // and left open); after Zacznij, renames the temporary file over the
  // output (without waiting for the disk: a batch of a million stanzas
  // would wait a tenth of its time). Throws when a write, the close or the
  // rename fails (the caller then calls Porzuc).
  void Zamknij();

 private:
  void Wypisz();  // writes the whole buffer out

  std::string nazwa_;
  int deskryptor_ = -1;
  bool standardowe_ = false;        // standard output: UTF-8, never closed
  bool czekaNaCzytelnika_ = false;  // a pipe without a reader, not yet opened
  bool utworzony_ = false;          // Otworz created the file
  int cel_ = -1;                    // after Zacznij: the output itself, kept open
  std::string docelowa_;            // after Zacznij: the output's path, links resolved
  std::string tymczasowa_;          // after Zacznij: the temporary file's path
  dev_t urzadzenie_ = 0;            // the output's identity, when it existed
  ino_t wezel_ = 0;
  TKodowanieWiersza kodowanie_ = TKodowanieWiersza::Cp1250;
  std::string bufor_;
};

// A batch stops at the first stanza that misses its form: its dictionary
// cannot meet the form every time.
struct TNiewykonalnaForma {
  uint32_t Strofa;  // the stanza's (poem's) number, from 1
};

// Writes `strofy` stanzas of `kompozytor` (three lines of PiszWers with
// flags 1, one with flags 0, an empty line; or in `forma`, PiszStrofe's four
// lines) and the signature line: 5 x strofy + 1 lines, with the progress line
// (TPostep) on standard error when it is a terminal. With a poem form,
// `strofy` counts poems: each poem's lines (PiszCzesc) and an empty line,
// and a line "* * *" and an empty one between two poems. Throws
// TNiewykonalnaForma at the first stanza (poem) that misses the form.
void PiszStrofy(TWyjscieWsadu& wyjscie, TKompozytor& kompozytor, uint32_t strofy,
                const TForma& forma = {});

// The batch forms of the command line: with two arguments the count and the
// output name (the dictionary is the one `sesja` loaded), with three or more
// the dictionary, the count and the output name. Checks the dictionary, the
// count and the output file (which must not be the batch's dictionary), and
// refuses with one message that lists every fault; an output file that
// existed is then left untouched, one that the run created is removed, and a
// refusal never waits for a pipe. Otherwise loads the dictionary of the
// three-argument form into `sesja`, empties the output and writes its
// composer's stanzas in `forma` and the poem in `kodowanie`. A form that the
// dictionary cannot meet (NiewykonalnaForma, or a stanza that missed it) is
// told instead and leaves no output (FormaNiewykonalna).
// REQUIRES: argumenty.size() >= 2.
TWynikStartu UruchomWsad(TSesja& sesja, TInterfejs& ui, const std::vector<std::string>& argumenty,
                         const TForma& forma = {},
                         TKodowanieWiersza kodowanie = TKodowanieWiersza::Cp1250);
