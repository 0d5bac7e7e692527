// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary author's check as a command: opens the spelling dictionary
// and the allow-list, loads the dictionary with its line numbers, checks it.
// Uses the lexicon's global stores; single-threaded.
#pragma once

#include <string>
#include <vector>

#include "shell/interfejs.h"
#include "shell/kody_wyjscia.h"

// Where the check finds its files (paths in the system's encoding).
struct TUstawieniaSprawdzania {
  std::string FolderPisowni;  // holds pl_PL.aff and pl_PL.dic
  std::string Dozwolone;      // the allow-list of words the spelling dictionary lacks
};

// The folder named by the environment variable STROFIK_HUNSPELL, else
// /usr/share/hunspell; the allow-list dozwolone.txt where the program's data
// files are found (ZnajdzDane: beside the program in a build tree, else in
// the data folders and the installation's).
TUstawieniaSprawdzania DomyslneUstawieniaSprawdzania();

// Checks the dictionary `nazwa` and appends the report's lines, each ended
// by a line feed, to `wyjscie` (UTF-8). A dictionary that cannot be read goes
// to ui.PokazBlad, a missing spelling dictionary or allow-list to
// ui.PokazKomunikat; the report is then empty. Returns a status of
// shell/kody_wyjscia.h (1: something unknown, or a file failed).
int SprawdzSlownik(const std::string& nazwa, const TUstawieniaSprawdzania& ustawienia,
                   TInterfejs& ui, std::string& wyjscie);

// --check on the console: the dictionary in `argumenty` (none: default.slk)
// checked with the default settings, the report to standard output, messages
// to standard error. More than one argument is refused.
int SprawdzNaKonsoli(const std::vector<std::string>& argumenty);
