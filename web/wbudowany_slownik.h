// SPDX-License-Identifier: GPL-3.0-or-later
// The repository's default.slk, built into the page: its bytes are written
// into a source file when the page is built (see osadz_slownik.cmake).
#pragma once

#include <string_view>

// The whole file, exactly as it stands in the repository.
std::string_view WbudowanySlownik();
