// Dictionary choice: the one routine through which every dictionary load goes,
// and the name of the latest load. Single-threaded globals; the window, the
// batch and the report share them.
#pragma once

#include <string>

#include "loading/Wczytywanie.h"

// The name given to the latest ZaladujSlownik call, as given (a path in the
// system's encoding). Set before the load is tried, so it also names a load
// that failed; empty until the first call.
extern std::string NazwaSlownika;

// Resets the stores to their built-in words, remembers `nazwa` in
// NazwaSlownika and loads the file. Throws std::system_error from the loader
// (naming the file, with the system's text) when it cannot be opened or read;
// the stores then hold the entries read before the error.
TWynikWczytania ZaladujSlownik(const std::string& nazwa);
