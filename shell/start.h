// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up run shared by the window and the console: the version lines,
// the first dictionary and, when asked for, the batch. Stateless itself; the
// session it is given holds the dictionary and the composer.
#pragma once

#include <string>
#include <vector>

#include "composer/strofa.h"
#include "shell/interfejs.h"
#include "shell/sesja.h"

// True for the forms of the command line that wait for the user (no
// argument or one), which need the window; a batch (two or more) never does.
bool PotrzebujeOkna(const std::vector<std::string>& argumenty);

// The start-up steps that the window's creation runs: the version lines, the
// first dictionary (loaded into `sesja`), and with two or more arguments the batch. `argumenty` are
// the positional arguments after the program's name, in the system's encoding;
// those after the third are ignored. Every message goes through `ui`, and a
// file error ends the steps at once (BladPliku). The batch writes its stanzas
// in `forma` and its poem in `kodowanie`.
TWynikStartu PrzebiegStartu(TSesja& sesja, TInterfejs& ui,
                            const std::vector<std::string>& argumenty, const TForma& forma = {},
                            TKodowanieWiersza kodowanie = TKodowanieWiersza::Cp1250);
