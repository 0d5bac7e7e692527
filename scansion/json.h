// SPDX-License-Identifier: GPL-3.0-or-later
// The scan as JSON for other tools and the page: one object per line of
// output (JSON Lines, UTF-8), one for each verse line and then one for its
// poem. Verse lines, stanzas and poems are numbered from 1, a line within
// its poem; syllables too. Pure functions.
//
//   {"typ":"wers","wiersz":1,"strofa":1,"wers":1,"tekst":"...","znaczony":"...",
//    "sylaby":13,"akcenty":[2,5,...],"miejsca_akcentow":[[4,6],...],
//    "srednowka":true,"zakonczenie":"żeńskie",
//    "rym":"A","para":null | {"wers":1,"slowa":["zdrowie","dowie"],"dokladny":true,
//    "niedokladny":false,"rodzaj":"żeński","bogaty":false,"gramatyczny":false,
//    "tautologiczny":false,"rdzen":false,"opis":"dokładny, żeński"}}
//   {"typ":"wiersz","wiersz":1,"wersy":22,"strofy":[{"wersy":22,"schemat":"AABB...",
//    "rodzaj":"parzyste"}],"sylaby":13,"z_sylabami":22,"srednowka":"7+6" | null,
//    "ze_srednowka":22,"uklad_strofy":null | [11,11,11,5],"metrum":"sylabizm" | null,
//    "w_metrum":0,"rymy":"AABB...","forma":"trzynastozgłoskowiec" | null,
//    "podsumowanie":["Wiersz: 22 wersy, 1 strofa",...]}
//
// "miejsca_akcentow" are the stressed syllables in "znaczony", [from, to)
// in its characters (in a UTF-16 string too), one for each of "akcenty";
// "podsumowanie" holds the lines the text scan writes under the poem.
//
// A "plik" field leads every object when a file name is given.
#pragma once

#include <string>
#include <string_view>

#include "scansion/rozbior.h"

// The scan of `r`; `plik` (UTF-8) is named in every object unless empty.
std::string JsonRozbioru(const TRozbior& r, std::string_view plik = {});

// The scan of a poem's bytes as they are (UTF-8 or Windows-1250,
// tekst_wiersza.h) as JSON Lines. A text longer than kNajdluzszyTekst gives
// one object {"typ":"blad","opis":"..."} instead.
std::string RozbiorJakoJson(std::string_view bajty);
