// SPDX-License-Identifier: GPL-3.0-or-later
// Ending rewrites shared by the noun, adjective and verb rules: one row type
// and the two ways of walking a list of rows. Pure; never fails, never
// allocates; a text that grows is cut to 32 bytes by CStr itself.
#pragma once

#include <span>
#include <string_view>

#include "grammar/cstr.h"

// One rewrite of the end of a text: when it ends in `koniec` (with `caly`:
// when it is exactly `koniec`), that ending is replaced by `zamiana`. An
// empty `koniec` matches every text; "append Y after X" is the row {X, XY}.
struct TZmiana {
  std::string_view koniec;
  std::string_view zamiana;
  bool caly = false;
};

// True when row `z` applies to `tekst`.
constexpr bool Pasuje(const CStr& tekst, const TZmiana& z) {
  return z.caly ? tekst == z.koniec : tekst.ends_with(z.koniec);
}

// Applies every matching row in order, each testing the text that the rows
// before it left.
constexpr void ZastosujKazda(CStr& tekst, std::span<const TZmiana> zmiany) {
  for (const auto& z : zmiany) {
    if (!Pasuje(tekst, z)) continue;
    tekst.drop_back(z.koniec.size());
    tekst.append(z.zamiana);
  }
}

// Applies only the first matching row. Returns false, with `tekst`
// unchanged, when no row matches.
constexpr bool ZastosujPierwsza(CStr& tekst, std::span<const TZmiana> zmiany) {
  for (const auto& z : zmiany) {
    if (!Pasuje(tekst, z)) continue;
    tekst.drop_back(z.koniec.size());
    tekst.append(z.zamiana);
    return true;
  }
  return false;
}
