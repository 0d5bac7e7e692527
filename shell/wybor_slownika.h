// SPDX-License-Identifier: GPL-3.0-or-later
// Dictionary choice: every load told to the user, and the first dictionary
// of a run. The loads themselves are the session's (TSesja::Zaladuj);
// stateless otherwise.
#pragma once

#include <string>
#include <vector>

#include "loading/Wczytywanie.h"
#include "shell/interfejs.h"
#include "shell/sesja.h"

// True when `nazwa` names something that is not a folder and can be looked
// up (a file, a device, a pipe). False for a folder, a missing name, or a path
// that cannot be searched.
bool PlikIstnieje(const std::string& nazwa);

// Tells `ui` every notice of the load of `nazwa` (UwagiWczytania: what was
// passed over, lost to a full store, cut, or replaced by "?") in one message
// through PokazKomunikat, a line each; nothing when the load lost nothing.
// A file without a single entry is no dictionary: that goes to PokazBlad
// naming the file (kPowodBezWpisow), and the result is false. Every load
// that reports goes through it, the checker's too.
bool ZglosWczytanie(TInterfejs& ui, const std::string& nazwa, const TWynikWczytania& wynik);

// sesja.Zaladuj(nazwa, potok) with its outcome told to `ui` (ZglosWczytanie; the
// load still counts as done); a file error or memory that did not suffice
// through PokazBlad naming the file. Returns false after such an error, and
// for a file that ZglosWczytanie finds no dictionary.
bool ZaladujIZglos(TSesja& sesja, TInterfejs& ui, const std::string& nazwa,
                   TPotokBezPiszacego potok = TPotokBezPiszacego::Czekaj);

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
// its own. Loads it into `sesja` when it exists, else shows the missing-dictionary message
// (naming "default.slk" or the argument) and leaves the built-in words. Returns false after a file
// error, already shown through PokazBlad.
bool PierwszySlownik(TSesja& sesja, TInterfejs& ui, const std::vector<std::string>& argumenty);

// The missing-dictionary message for `nazwa` (system encoding), in
// Windows-1250; for a folder it says that it is one.
std::string KomunikatBrakuSlownika(const std::string& nazwa);
