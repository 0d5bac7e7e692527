// The dictionary loader: reads a sectioned Windows-1250 file line by line and
// appends every accepted entry to the lexicon's stores after resetting them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What a load did beyond the entries it stored.
struct TWynikWczytania {
  uint64_t PominietePelne = 0;  // entries skipped because their store was full
};

// Resets the stores to their built-in words and loads the file `nazwa` (a
// path in the system's encoding). Throws std::system_error carrying the file
// name and the system's error text when the file cannot be opened or read;
// entries accepted before a read error stay in the stores.
TWynikWczytania WczytajSlownik(const std::string& nazwa);

// The same for a dictionary already in memory (tests, fuzzing).
TWynikWczytania WczytajTekstSlownika(std::string_view tekst);

// The section number 1-6 of a header name, compared without regard to case;
// 0 when it is none of the six.
uint8_t ZnajdzSekcje(std::string_view nazwa);
