// The dictionary's six sections: their names, and the handlers that append
// one entry to the matching store. Filled by the loader only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The four numeric columns of an entry line as text, each at most 10 bytes.
using TKolumny = std::array<std::string, 4>;
