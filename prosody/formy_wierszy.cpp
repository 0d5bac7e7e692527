// SPDX-License-Identifier: GPL-3.0-or-later
#include "prosody/formy_wierszy.h"

#include <cassert>
#include <iterator>

#include "prosody/litery.h"
#include "text/kodowanie.h"

namespace {

constexpr TLiniaFormy k13{13, 13, {7, 6}};
constexpr TLiniaFormy k11{11, 11, {5, 6}};

// One row for each form: its names, the poem's rhyme letters, the lines' syllables
// (the poem's lines take them in turn, from the first again after the last),
// the metre, and how a reader holds a poem to it.
// clang-format off
constexpr TOpisFormyWiersza kFormy[] = {
    {TFormaWiersza::Sonet, "sonet", "sonet", "ABBA ABBA CDC DCD", {k13}, 1,
     TMetrum::Brak, TPowtarzanie::Brak, TTrzymanieMiary::Dowolna},
    {TFormaWiersza::Oktawa, "oktawa", "oktawa", "ABABABCC", {k11}, 1,
     TMetrum::Brak, TPowtarzanie::Strofy, TTrzymanieMiary::Wiekszosc},
    {TFormaWiersza::Saficka, "strofa saficka", "saficka", "AABB CCDD EEFF", {k11, k11, k11, {5, 5, {}}}, 4,
     TMetrum::Brak, TPowtarzanie::Strofy, TTrzymanieMiary::Kazdy},
    {TFormaWiersza::Tercyna, "tercyna", "tercyna", "ABA BCB CDC DED E", {k11}, 1,
     TMetrum::Brak, TPowtarzanie::Tercyny, TTrzymanieMiary::Kazdy},
    {TFormaWiersza::Limeryk, "limeryk", "limeryk", "AABBA", {{8, 9, {}}, {8, 9, {}}, {5, 6, {}}, {5, 6, {}}, {8, 9, {}}}, 5,
     TMetrum::Amfibrach, TPowtarzanie::Brak, TTrzymanieMiary::Kazdy},
    {TFormaWiersza::Haiku, "haiku", "haiku", "---", {{5, 5, {}}, {7, 7, {}}, {5, 5, {}}}, 3,
     TMetrum::Brak, TPowtarzanie::Brak, TTrzymanieMiary::Kazdy},
    {TFormaWiersza::Trzynastozgloskowiec, "trzynastozgłoskowiec"_cp, "trzynastozgłoskowiec"_cp, "AABBCCDDEEFF", {k13}, 1,
     TMetrum::Brak, TPowtarzanie::Dwuwiersze, TTrzymanieMiary::Wiekszosc},
};
// clang-format on
static_assert(std::size(kFormy) == static_cast<std::size_t>(TFormaWiersza::Trzynastozgloskowiec));

// The ASCII letter of a small Polish one; every other byte as it is.
char BezOgonka(char c) {
  constexpr std::string_view kPolskie = "ąćęłńóśźż"_cp, kLacinskie = "acelnoszz";
  const std::size_t i = kPolskie.find(c);
  return i == std::string_view::npos ? c : kLacinskie[i];
}

}  // namespace

std::span<const TOpisFormyWiersza> FormyWierszy() { return kFormy; }

const TOpisFormyWiersza& OpisFormyWiersza(TFormaWiersza forma) {
  assert(forma != TFormaWiersza::Brak);
  return kFormy[static_cast<std::size_t>(forma) - 1];
}

bool CzytajFormeWiersza(std::string_view tekst, TFormaWiersza& forma) {
  for (const TOpisFormyWiersza& f : kFormy) {
    if (tekst.size() != f.Wartosc.size()) continue;
    bool rowne = true;
    for (std::size_t i = 0; i < tekst.size() && rowne; ++i)
      rowne = BezOgonka(MalyZnak(tekst[i])) == BezOgonka(f.Wartosc[i]);
    if (rowne) {
      forma = f.Forma;
      return true;
    }
  }
  return false;
}
