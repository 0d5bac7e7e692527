# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the bytes of WEJSCIE as a C++ source defining WbudowanySlownik().
# Run as: cmake -DWEJSCIE=default.slk -DWYJSCIE=wbudowany_slownik.cpp -P osadz_slownik.cmake
file(READ "${WEJSCIE}" bajty HEX)
string(LENGTH "${bajty}" cyfry)
math(EXPR dlugosc "${cyfry} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bajty "${bajty}")
string(REGEX REPLACE "((('\\\\x[0-9a-f][0-9a-f]',)){16})" "\\1\n" bajty "${bajty}")
file(WRITE "${WYJSCIE}"
  "// Made by web/osadz_slownik.cmake from default.slk; do not edit.\n"
  "#include \"web/wbudowany_slownik.h\"\n\n"
  "namespace {\nconstexpr char kBajty[] = {\n${bajty}'\\0'};\n}  // namespace\n\n"
  "std::string_view WbudowanySlownik() { return {kBajty, ${dlugosc}}; }\n")
