// SPDX-License-Identifier: GPL-3.0-or-later
// What the user is told after a dictionary load: the texts made from the
// loader's result. Pure functions; the texts are Windows-1250.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "loading/Wczytywanie.h"

// Every notice of the load of `nazwa` (a path in the system's encoding), in
// this order: the lines and headers passed over, with the entries loaded;
// entries lost to a full store; lines cut for their length; characters
// Windows-1250 lacks; bytes that break UTF-8. One text each; none when the
// load lost nothing.
std::vector<std::string> UwagiWczytania(const std::string& nazwa, const TWynikWczytania& wynik);

// `formy[0]` after 1, `formy[1]` after 2-4 and 22-24 and so on (not 12-14),
// `formy[2]` after any other number: the Polish form of a counted word.
std::string_view FormaPoLiczbie(uint64_t liczba, const std::string_view (&formy)[3]);
