// The page's edge for dictionary files: a file chosen in the browser may be
// Windows-1250 or UTF-8, and the loader reads Windows-1250. Pure functions,
// no state.
#pragma once

#include <string>
#include <string_view>

// True when `bajty` is UTF-8 text: it starts with the UTF-8 byte order mark,
// or it is well-formed UTF-8 holding at least one character beyond ASCII.
// Plain ASCII and text with any malformed sequence count as Windows-1250.
bool JestUtf8(std::string_view bajty);

// The dictionary's text in Windows-1250: UTF-8 text converted (without its
// byte order mark; a character that the code page lacks becomes "?"), any
// other text as it is.
std::string TekstSlownikaCp1250(std::string_view bajty);
