// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary author's check as a command: opens PoliMorf, loads the
// dictionary with its line numbers, checks it; the spelling dictionary and
// the allow-list are opened only for words PoliMorf lacks.
// Uses the lexicon's global stores; single-threaded.
#pragma once

#include <string>
#include <vector>

#include "checker/pisownia.h"
#include "shell/interfejs.h"
#include "shell/kody_wyjscia.h"

// Where the check finds its files (paths in the system's encoding).
struct TUstawieniaSprawdzania {
  std::string FolderPisowni;  // holds pl_PL.aff and pl_PL.dic
  std::string Dozwolone;      // the allow-list of words the spelling dictionary lacks
  std::string PoliMorf;       // the jar that holds PoliMorf
};

// The folder named by the environment variable STROFIK_HUNSPELL, else
// /usr/share/hunspell; the allow-list dozwolone.txt where the program's data
// files are found (ZnajdzDane: beside the program in a build tree, else in
// the data folders and the installation's); PoliMorf from STROFIK_POLIMORF,
// else Debian's morfologik jar.
TUstawieniaSprawdzania DomyslneUstawieniaSprawdzania();

// Checks the dictionary `nazwa` and appends the report's lines, each ended
// by a line feed, to `wyjscie` (UTF-8). A dictionary that cannot be read (a
// device, a pipe that nobody writes into) goes to ui.PokazBlad and a PoliMorf that cannot be opened
// to ui.PokazKomunikat, the report then empty; a spelling dictionary or allow-list that fails when
// a word needs it goes to ui.PokazKomunikat, and the word counts as unknown. `pisownia` is opened
// at the first need (the caller decides how it ends). What the load leaves out is told as every
// load tells it (ZglosWczytanie), each line passed over also in the report, and leaves something
// unchecked; a file without a single entry is no dictionary (ui.PokazBlad, the report empty).
// Returns a status of shell/kody_wyjscia.h (1: something wrong, unknown or unchecked, or a file
// failed).
int SprawdzSlownik(const std::string& nazwa, const TUstawieniaSprawdzania& ustawienia,
                   TPisowniaNaZadanie& pisownia, TInterfejs& ui, std::string& wyjscie);
int SprawdzSlownik(const std::string& nazwa, const TUstawieniaSprawdzania& ustawienia,
                   TInterfejs& ui, std::string& wyjscie);

// --add on the console: a proposed entry for each word of `slowa` (UTF-8)
// to standard output. Status 0 when PoliMorf knows every word, 1 when not or
// when PoliMorf cannot be opened, 2 (a message) for no word at all.
int DopiszNaKonsoli(const std::vector<std::string>& slowa);

// --check on the console: the dictionary in `argumenty` (none: default.slk)
// checked with the default settings, the report to standard output, messages
// to standard error. More than one argument is refused.
int SprawdzNaKonsoli(const std::vector<std::string>& argumenty);
