// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/opcje.h"

#include "shell/teksty.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// What a command line reads as: the seed (-1: none), the three switches and
// the positional arguments.
struct TPrzypadek {
  // The views point at string literals, which live as long as the program, so the tables may keep
  // them without copying.
  std::vector<std::string_view> Argumenty;
  // Wider than the seeds it is compared with: -1 for "none" stays distinct from 4294967295, which
  // is what the argument "-1" gives.
  int64_t Ziarno;
  bool Raport, Pomoc, Wersja;
  std::vector<std::string> Pozycyjne;
};

// Seeds are reduced modulo 2^32, so "+4294967296" gives 0 and "-4294967297" gives 4294967295; when
// --seed is repeated, the last one counts. Options end at the first positional argument, which is
// why "3 w.txt --seed" is accepted with no value for --seed. A "--" ends them as well and is
// dropped, but only once: a second one is kept as an argument. Unknown words with a single dash,
// such as "-v" or "-h=1", count as positional.
TEST(CzytajOpcje, AcceptedCommandLines) {
  const TPrzypadek kPrzypadki[] = {
      {{}, -1, false, false, false, {}},
      {{"3", "w.txt"}, -1, false, false, false, {"3", "w.txt"}},
      {{"--seed", "7", "3", "w.txt"}, 7, false, false, false, {"3", "w.txt"}},
      {{"--seed=7"}, 7, false, false, false, {}},
      {{"--seed", "-1"}, 4294967295, false, false, false, {}},
      {{"--seed", "4294967295"}, 4294967295, false, false, false, {}},
      {{"--seed=+4294967296"}, 0, false, false, false, {}},
      {{"--seed", "-4294967297"}, 4294967295, false, false, false, {}},
      {{"--seed", "00000000000000000000012"}, 12, false, false, false, {}},
      {{"--seed", "1", "--seed", "2"}, 2, false, false, false, {}},
      {{"--report", "--help", "--version"}, -1, true, true, true, {}},
      {{"--", "--report"}, -1, false, false, false, {"--report"}},
      {{"-"}, -1, false, false, false, {"-"}},
      {{"-2", "--report"}, -1, false, false, false, {"-2", "--report"}},
      {{"3", "w.txt", "--seed"}, -1, false, false, false, {"3", "w.txt", "--seed"}},
      {{"--report", "--", "--", "-"}, -1, true, false, false, {"--", "-"}},
      // The short forms of --help and --version, and only they.
      {{"-h"}, -1, false, true, false, {}},
      {{"-V", "3", "-h"}, -1, false, false, true, {"3", "-h"}},
      {{"--", "-h"}, -1, false, false, false, {"-h"}},
      {{"-H"}, -1, false, false, false, {"-H"}},
      {{"-v"}, -1, false, false, false, {"-v"}},
      {{"-h=1"}, -1, false, false, false, {"-h=1"}},
  };
  for (const TPrzypadek& p : kPrzypadki) {
    std::string opis;
    for (const std::string_view a : p.Argumenty) opis += std::string(a) + " ";
    SCOPED_TRACE(opis);
    // Fresh options for each row; otherwise a seed or switch set by one command line would still
    // be there for the next.
    TOpcje opcje;
    const auto blad = CzytajOpcje(p.Argumenty, opcje);
    ASSERT_FALSE(blad) << *blad;
    // The cast makes both branches signed 64-bit. With a 32-bit unsigned seed the -1 would
    // otherwise be converted to 4294967295 and look like a real seed.
    EXPECT_EQ(opcje.Ziarno ? int64_t(*opcje.Ziarno) : -1, p.Ziarno);
    EXPECT_EQ(opcje.Raport, p.Raport);
    EXPECT_EQ(opcje.Pomoc, p.Pomoc);
    EXPECT_EQ(opcje.Wersja, p.Wersja);
    EXPECT_EQ(opcje.Argumenty, p.Pozycyjne);
  }
}

// A message ends with the offending text exactly as given, so " 1" shows its space and an empty
// value leaves nothing after the colon. --seed takes whatever follows as its value, even "--",
// which is then refused as a number. Switches take no value, so "--report=1" is an unknown option
// as a whole.
TEST(CzytajOpcje, EveryRefusalNamesItsFault) {
  const struct {
    std::vector<std::string_view> Argumenty;
    std::string Blad;
  } kOdmowy[] = {
      {{"--nieznana"}, "Nieznana opcja: --nieznana"},
      {{"--report=1"}, "Nieznana opcja: --report=1"},
      {{"--seedx=1"}, "Nieznana opcja: --seedx=1"},
      {{"--Seed", "1"}, "Nieznana opcja: --Seed"},
      {{"--seed"}, "Opcja --seed wymaga liczby."},
      {{"--seed", "--"}, "Ziarno musi być liczbą całkowitą: --"},
      {{"--seed="}, "Ziarno musi być liczbą całkowitą: "},
      {{"--seed", ""}, "Ziarno musi być liczbą całkowitą: "},
      {{"--seed", "-"}, "Ziarno musi być liczbą całkowitą: -"},
      {{"--seed", "1.5"}, "Ziarno musi być liczbą całkowitą: 1.5"},
      {{"--seed", " 1"}, "Ziarno musi być liczbą całkowitą:  1"},
      {{"--seed=0x10"}, "Ziarno musi być liczbą całkowitą: 0x10"},
      {{"--seed", "+-1"}, "Ziarno musi być liczbą całkowitą: +-1"},
      {{"--seed", "1", "--help=1"}, "Nieznana opcja: --help=1"},
  };
  for (const auto& o : kOdmowy) {
    SCOPED_TRACE(std::string(o.Argumenty[0]));
    TOpcje opcje;
    const auto blad = CzytajOpcje(o.Argumenty, opcje);
    // An accepted command line becomes an empty string here, which matches none of the expected
    // messages and so fails the row.
    EXPECT_EQ(blad.value_or(""), o.Blad);
  }
}

// A single number sets both ends of the syllable range, so "13" gives 13 to 13, and a later
// --syllables replaces the earlier range entirely: "1-30" then "8" leaves 8 to 8. Scheme names are
// read in any case.
TEST(CzytajOpcje, RhymeAndSyllablesSetTheForm) {
  const struct {
    std::vector<std::string_view> Argumenty;
    TSchemat Schemat;
    // Both are 0 when --syllables was not given.
    uint8_t Od, Do;
  } kPrzypadki[] = {
      {{}, TSchemat::Brak, 0, 0},
      {{"--rhyme", "ABAB"}, TSchemat::ABAB, 0, 0},
      {{"--rhyme=aabb", "--syllables", "13"}, TSchemat::AABB, 13, 13},
      {{"--syllables=4-16", "--rhyme", "AbBa"}, TSchemat::ABBA, 4, 16},
      {{"--syllables", "1-30", "--syllables", "8"}, TSchemat::Brak, 8, 8},
  };
  for (const auto& p : kPrzypadki) {
    TOpcje opcje;
    ASSERT_FALSE(CzytajOpcje(p.Argumenty, opcje));
    EXPECT_EQ(opcje.Forma.Schemat, p.Schemat);
    EXPECT_EQ(opcje.Forma.SylabyOd, p.Od);
    EXPECT_EQ(opcje.Forma.SylabyDo, p.Do);
  }
}

}  // namespace

namespace {

// --form names a poem form, with Polish letters or without and in any case;
// --syllables and --metre beside it change its lines, --rhyme is refused.
TEST(CzytajOpcje, FormNamesAPoemFormAndRefusesRhymes) {
  const struct {
    std::vector<std::string_view> Argumenty;
    TFormaWiersza Wiersz;
    // The upper end of the range asked for on the command line, 0 when there was none: the form's
    // own line length is not copied here. A line split by a caesura counts as its sum, so "5+6" is
    // 11.
    uint8_t Sylaby;
  } kPrzypadki[] = {
      {{"--form", "sonet"}, TFormaWiersza::Sonet, 0},
      {{"--form=HAIKU"}, TFormaWiersza::Haiku, 0},
      {{"--form", "trzynastozgłoskowiec"}, TFormaWiersza::Trzynastozgloskowiec, 0},
      {{"--form", "Trzynastozgloskowiec"}, TFormaWiersza::Trzynastozgloskowiec, 0},
      {{"--form", "sonet", "--syllables", "5+6"}, TFormaWiersza::Sonet, 11},
      {{"--syllables", "8", "--form", "limeryk", "--metre", "trochee"}, TFormaWiersza::Limeryk, 8},
  };
  for (const auto& p : kPrzypadki) {
    SCOPED_TRACE(std::string(p.Argumenty.back()));
    TOpcje opcje;
    const auto blad = CzytajOpcje(p.Argumenty, opcje);
    ASSERT_FALSE(blad) << *blad;
    EXPECT_EQ(opcje.Forma.Wiersz, p.Wiersz);
    EXPECT_EQ(opcje.Forma.SylabyDo, p.Sylaby);
  }
  // --rhyme is refused on either side of --form, so the check cannot depend on which is read
  // first. The last row shows that a metre is tested against the form's own lines: the sonnet's
  // 7+6 puts a stress on syllable 6, where a trochee has none.
  const struct {
    std::vector<std::string_view> Argumenty;
    std::string Blad;
  } kOdmowy[] = {
      {{"--form"}, std::string(kFormaBezWartosci)},
      {{"--form="}, std::string(kFormaBezWartosci)},
      {{"--form", "sonnet"}, std::string(kZlaForma) + "sonnet"},
      {{"--form", "strofa saficka"}, std::string(kZlaForma) + "strofa saficka"},
      {{"--form", "sonet", "--rhyme", "ABBA"}, std::string(kRymyZForma)},
      {{"--rhyme", "ABAB", "--form", "haiku"}, std::string(kRymyZForma)},
      {{"--form", "sonet", "--metre", "trochee"},
       "Metrum trochej nie pasuje do średniówki 7+6: akcent na sylabie 6 wypada poza miejscami "
       "akcentów."},
  };
  for (const auto& o : kOdmowy) {
    // Labels the row by its last argument, since the first is "--form" in most of them; this needs
    // every row to have at least one argument.
    SCOPED_TRACE(std::string(o.Argumenty.back()));
    TOpcje opcje;
    EXPECT_EQ(CzytajOpcje(o.Argumenty, opcje).value_or(""), o.Blad);
  }
}

}  // namespace
