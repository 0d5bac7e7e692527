// SPDX-License-Identifier: GPL-3.0-or-later
// The check of the loaded dictionary: every form the program can write of
// each entry read from the file, judged by PoliMorf in its place, and the
// declension values under which a faulty entry's forms would all be right.
// Words PoliMorf lacks are looked up in the spelling dictionary. Reads the
// stores; keeps no state.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "checker/morfologia.h"
#include "checker/pisownia.h"
#include "grammar/sekcje.h"
#include "loading/Wczytywanie.h"

// The file's line of each entry read from it: Linie[k - 1] for section k
// (NazwySekcji order), one number per entry past the built-in ones, in store order.
struct TLinieWpisow {
  std::array<std::vector<std::size_t>, IleSekcji> Linie;
};

// What a check found.
struct TWynikSprawdzenia {
  std::vector<std::string> Linie;  // UTF-8, in file order, the totals last
  std::size_t Wpisy = 0;           // entries checked
  std::size_t WpisyZBledami = 0;   // noun, verb and adjective entries with a wrong form or gender
  std::size_t NieznaneSlowa = 0;   // unknown words of the other entries
  std::size_t Uwagi = 0;           // entries PoliMorf lacks and the spelling dictionary knows
};

// Checks every entry in the stores past the built-in ones. Each line starts
// with `plik` (UTF-8), the entry's line number and ": ", then tells the entry:
//   rzeczownik "okno" (wzór 101): błędne formy: oknia (dopełniacz), ...; pasują wzory: 103
//   rzeczownik "noc" (rodzaj 1): w PoliMorfie rodzaj f; pasuje rodzaj: 3
//   rzeczownik "ścieżki" (wzór 150): formy zgodne z lematem ścieżek (m3); jako lemat
//     ścieżka (f) błędne formy: ścieżków (dopełniacz); pasują wzory: brak
//   rzeczownik "Strofik" (wzór 5): brak w PoliMorfie, formy zna słownik pisowni
//   rzeczownik "gwiazda" (formy wypisane): błędne formy: gwiazdzie (celownik)
//   przysłówek "cichuteńkoo": nieznane słowo: cichuteńkoo
//   pominięty wiersz (brak liczby): kot 3 1
//   nagłówek bez sekcji: [Przymiotnki]
// The last two are the lines in `pominiete`, which the load passed over.
// A form is right when PoliMorf has it in its place for the lemma and
// gender (a noun) or degree (an adjective) that fill the most places; of a
// noun, a lemma of the gender its Rodzaj means (RodzajeZamierzone) is
// wanted when the first form is one, and a gender its Rodzaj allows. The
// values listed are those of the entry's kind (for a noun, of its number)
// under which every form is right, those whose gender fits the entry first,
// then nearest to the entry's own; a value that inflects nothing only when
// no other fits; "brak" when none. An entry that lists its forms (a line
// of [Odmiany]) gets no values: none changes its forms. An entry that
// PoliMorf has no word of is judged by the spelling dictionary, a form right
// when each of its words is known there, and then a clean entry is a
// notice, not a fault.
TWynikSprawdzenia SprawdzWpisy(std::string_view plik, const TLinieWpisow& linie,
                               std::span<const TPominiecie> pominiete, TMorfologia& morfologia,
                               TPisowniaNaZadanie& pisownia);
