// The build without the main window.
#include "shell/okno.h"

bool OknoDostepne() { return false; }

int UruchomOknoGlowne(int, char**, const std::vector<std::string>&) { return 1; }
