// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of a run on the console, each returning the process's exit
// status: a refused command line, the help, the versions, the dictionary
// report and the start-up without a window. They write to the standard
// streams; the report and the start-up load into the session they are given.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "composer/strofa.h"
#include "shell/interfejs.h"
#include "shell/kody_wyjscia.h"
#include "shell/sesja.h"

// True when a display is there for the window: DISPLAY, WAYLAND_DISPLAY or
// QT_QPA_PLATFORM is set and not empty.
bool EkranJest();

// Tells the command line's fault `blad` (UTF-8) and the pointer to --help on
// standard error. Returns kKodOdmowa.
int OdmowaOpcji(std::string_view blad);

// Tells on standard error that the memory did not suffice, with nothing
// allocated on the way. Returns kKodBladPliku.
int BrakPamieci();

// The help text, or the version lines, to standard output.
int WypiszPomoc();
int WypiszWersje();

// The dictionary that a command which tells about a dictionary works on: the
// one in `argumenty`, or without one the first dictionary of a run. A named
// dictionary that is missing or a folder gets the missing-dictionary message;
// a file error is shown too. Returns false in both cases, and the command
// then ends with kKodBladPliku. Without an argument a missing default leaves
// the built-in words, as at start-up, and counts as loaded.
bool SlownikPolecenia(TSesja& sesja, TInterfejs& ui, const std::vector<std::string>& argumenty);

// The report of the dictionary in `argumenty` (none: default.slk) to
// standard output as UTF-8. More than one argument is refused.
int RaportNaKonsoli(TSesja& sesja, const std::vector<std::string>& argumenty);

// Why an interactive form runs on the console: the build has no window, no
// display is there, or the window's module could not be opened.
enum class TBrakOkna { WKompilacji, Ekranu, Modulu };

// The start-up on the console: a batch runs; an interactive form, which
// needs the window, is refused with a pointer to the batch form, telling why
// the window is not there (`brak`). A batch writes its stanzas in `forma` and
// its poem in `kodowanie`.
int StartNaKonsoli(TSesja& sesja, const std::vector<std::string>& argumenty, TBrakOkna brak,
                   const TForma& forma = {},
                   TKodowanieWiersza kodowanie = TKodowanieWiersza::Cp1250);
