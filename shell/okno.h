// The windowed side of the program, behind a plain function so that the main
// routine needs no toolkit. A build without the window links a stub.
#pragma once

#include <string>
#include <vector>

// True when this build has the main window.
bool OknoDostepne();

// Creates the application and the main window, runs the start-up in the
// window's creation and then its message loop. Returns the exit status.
int UruchomOknoGlowne(int argc, char** argv, const std::vector<std::string>& argumenty);
