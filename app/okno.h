// SPDX-License-Identifier: GPL-3.0-or-later
// The windowed side of the program, behind plain functions so that the main
// routine needs no toolkit. The window lives in a module (strofik-okno.so)
// that is opened only when a display is there, so that every run on the
// console starts without loading the toolkit. A build without the window
// links a stub (okno_brak.cpp) that has none.
#pragma once

#include <string>
#include <vector>

#include "composer/strofa.h"
#include "shell/interfejs.h"
#include "shell/sesja.h"

// True when this build comes with the main window's module.
bool OknoWKompilacji();

// Opens the window's module (once; later calls give the first answer).
// Returns false, after telling why on standard error, when the build has no
// window or its module cannot be opened.
bool ZaladujOkno();

// Creates the application and the main window of `sesja`, runs the start-up
// in the window's creation and then its message loop. `argc`/`argv` are the process's
// own (the toolkit reads its options there); `argumenty` are the positional
// arguments left after the program's options (the main routine passes only
// the forms that wait for the user, PotrzebujeOkna; a batch among them would
// write its stanzas in `forma` and its poem in `kodowanie`). Returns the exit
// status.
// REQUIRES: ZaladujOkno() returned true, and a display.
int UruchomOknoGlowne(TSesja& sesja, int argc, char** argv,
                      const std::vector<std::string>& argumenty, const TForma& forma = {},
                      TKodowanieWiersza kodowanie = TKodowanieWiersza::Cp1250);
