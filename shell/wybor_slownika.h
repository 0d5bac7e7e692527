// SPDX-License-Identifier: GPL-3.0-or-later
// Dictionary choice: the one routine through which every dictionary load goes,
// the name of the latest load, and the first dictionary of a run. Single-
// threaded globals; the start-up, the window, the batch and the report share
// them.
#pragma once

#include <string>
#include <vector>

#include "loading/Wczytywanie.h"
#include "shell/interfejs.h"

// The name given to the latest ZaladujSlownik call, as given (a path in the
// system's encoding). Set before the load is tried, so it also names a load
// that failed; empty until the first call.
extern std::string NazwaSlownika;

// A load through the one load path, with all that the user is to be told.
struct TZaladowanie {
  TWynikWczytania Wynik;           // what the loader stored and passed over
  std::vector<std::string> Uwagi;  // every notice (UwagiWczytania), Windows-1250
  bool BezWpisow = false;          // no entry at all: the file is no dictionary
};

// Resets the stores to their built-in words, drops the rhymed lines waiting
// for later stanzas (ZapomnijWersy), remembers `nazwa` in NazwaSlownika and
// loads the file, telling `zapisany` of each stored entry as WczytajSlownik
// does. Throws TBladPliku from the loader (naming the file, with the system's
// text) when it cannot be opened or read; the stores then hold the entries
// read before the error. The console, the window, the page and the checker
// all load through it.
TZaladowanie ZaladujSlownik(const std::string& nazwa, const TZapisanyWpis& zapisany = {});

// True when `nazwa` names something that is not a folder and can be looked
// up (a file, a device, a pipe). False for a folder, a missing name, or a path
// that cannot be searched.
bool PlikIstnieje(const std::string& nazwa);

// Tells `ui` every notice of the load of `nazwa` (UwagiWczytania: what was
// passed over, lost to a full store, cut, or replaced by "?") in one message
// through PokazKomunikat, a line each; nothing when the load lost nothing.
// Every load that reports goes through it.
void ZglosWczytanie(TInterfejs& ui, const std::string& nazwa, const TWynikWczytania& wynik);

// ZaladujSlownik with its outcome told to `ui` (ZglosWczytanie; the load
// still counts as done); a file error, memory that did not suffice, or a
// file without a single entry (kPowodBezWpisow), through PokazBlad naming the
// file. Returns false after such an error.
bool ZaladujIZglos(TInterfejs& ui, const std::string& nazwa);

// The installed default dictionary: the full name of "default.slk" in the
// first of the program's data folders (ZnajdzDane) that holds it as a
// regular file; empty when none does. Names passed over for being neither a
// regular file nor a folder are appended to `pominiete` when given.
std::string ZainstalowanySlownik(std::vector<std::string>* pominiete = nullptr);

// The default dictionary: "default.slk" when the working folder has it as a
// regular file, else the installed one when there is one, else "default.slk"
// all the same (which then counts as missing). A default that the user never
// named is never opened when it is a named pipe or a device: such names are
// passed over and appended to `pominiete` when given.
std::string DomyslnySlownik(std::vector<std::string>* pominiete = nullptr);

// The first dictionary of a run: the only argument when there is exactly one;
// otherwise DomyslnySlownik, each default passed over told in a message of
// its own. Loads it when it exists, else shows the missing-dictionary message
// (naming "default.slk" or the argument) and leaves the built-in words. Returns false after a file
// error, already shown through PokazBlad.
bool PierwszySlownik(TInterfejs& ui, const std::vector<std::string>& argumenty);

// The missing-dictionary message for `nazwa` (system encoding), in
// Windows-1250; for a folder it says that it is one.
std::string KomunikatBrakuSlownika(const std::string& nazwa);
