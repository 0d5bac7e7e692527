// The windowed side of the program, behind a plain function so that the main
// routine needs no toolkit. A build without the window links a stub
// (okno_brak.cpp) whose OknoDostepne is false.
#pragma once

#include <string>
#include <vector>

#include "shell/interfejs.h"

// True when this build has the main window.
bool OknoDostepne();

// Creates the application and the main window, runs the start-up in the
// window's creation and then its message loop. `argc`/`argv` are the process's
// own (the toolkit reads its options there); `argumenty` are the positional
// arguments left after the program's options; a batch writes its poem in
// `kodowanie`. Returns the exit status.
// REQUIRES: OknoDostepne() and a display.
int UruchomOknoGlowne(int argc, char** argv, const std::vector<std::string>& argumenty,
                      TKodowanieWiersza kodowanie = TKodowanieWiersza::Cp1250);
