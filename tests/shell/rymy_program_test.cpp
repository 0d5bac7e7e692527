// SPDX-License-Identifier: GPL-3.0-or-later
// Stanzas in a form, asked for on the command line, run as a user runs them.
#include <array>

#include "composer/strofa.h"
#include "text/kodowanie.h"
#include "uruchom.h"

namespace {

constexpr const char* kWiecejPomocy = "\nWięcej: strofik --help\n";

class Rymy : public TFolderTestu {};

TEST_F(Rymy, AFormedBatchRepeatsForASeedOnStandardOutputAndInAFile) {
  Kopiuj("../../../default.slk", "default.slk");
  // The scheme is given in small letters here and checked as ABBA below, so case must not matter.
  const std::vector<std::string> opcje = {"--seed", "11", "--rhyme", "abba", "--syllables", "7-9"};
  // Puts the shared options before the arguments of one run, so that the runs differ only in where
  // they write.
  auto z = [&](std::vector<std::string> reszta) {
    reszta.insert(reszta.begin(), opcje.begin(), opcje.end());
    return reszta;
  };
  const TPrzebieg raz = Uruchom(z({"6", "-"}));
  const TPrzebieg dwa = Uruchom(z({"6", "-"}));
  ASSERT_EQ(raz.Kod, 0);
  EXPECT_EQ(raz.Bledy, "");
  EXPECT_EQ(dwa.Wyjscie, raz.Wyjscie);
  ASSERT_EQ(Uruchom(z({"6", "w.txt"})).Kod, 0);
  // The file and standard output differ in form, so the file's text is converted before the two
  // are compared.
  EXPECT_EQ(JakNaWyjsciu(CzytajPlik(Plik("w.txt"))), raz.Wyjscie);

  const std::vector<std::string> linie = LinieLF(raz.Wyjscie);
  ASSERT_EQ(linie.size(), 31u);
  const TForma forma{TSchemat::ABBA, 7, 9};
  for (std::size_t s = 0; s < 6; ++s) {
    std::array<std::string, 4> wersy;
    // The check works on Windows-1250 text, while standard output is UTF-8.
    for (std::size_t i = 0; i < 4; ++i) wersy[i] = Utf8NaCp1250(linie[5 * s + i]);
    EXPECT_TRUE(SpelniaForme(forma, wersy)) << "stanza " << s;
  }
  // The same seed without a form must give other verses; otherwise the options could be ignored
  // and the comparisons of repeated runs would still pass.
  const TPrzebieg wolny = Uruchom({"--seed", "11", "6", "-"});
  EXPECT_NE(wolny.Wyjscie, raz.Wyjscie);
}

TEST_F(Rymy, AFormTheDictionaryCannotMeetIsToldAtOnceAndWritesNothing) {
  Kopiuj("maly.slk", "default.slk");
  // 30 syllables is the highest value the option accepts, so the refusal comes from the dictionary
  // and has code 1, not the 2 of a bad option. With a million stanzas asked for, trying each in
  // turn would show as a long wait.
  const TPrzebieg p = Uruchom({"--seed", "1", "--syllables", "30", "1000000", "w.txt"});
  EXPECT_EQ(p.Kod, 1);
  EXPECT_EQ(p.Bledy, "Ze słów tego słownika nie da się ułożyć strofy w tej formie (30 sylab).\n");
  EXPECT_FALSE(fs::exists(Plik("w.txt")));
}

TEST_F(Rymy, BadValuesAreRefusedAndLeaveTheOutputAlone) {
  Kopiuj("maly.slk", "default.slk");
  // The rows sit at the edges of the rules: 9-8 runs backwards, and 16+15 makes 31, one over the
  // limit. An empty value after "=" must not swallow the "2" that follows. With 7+6 the stress
  // before the caesura falls on syllable 6, but a trochee stresses odd ones.
  const struct {
    std::vector<std::string> argumenty;
    std::string blad;
  } kOdmowy[] = {
      {{"--rhyme", "ABCB", "2", "w.txt"}, "Układ rymów musi być jednym z ABAB, AABB, ABBA: ABCB"},
      {{"--rhyme=", "2", "w.txt"}, "Opcja --rhyme wymaga układu rymów: ABAB, AABB albo ABBA."},
      {{"--rhyme", "", "2", "w.txt"}, "Opcja --rhyme wymaga układu rymów: ABAB, AABB albo ABBA."},
      {{"--rhyme"}, "Opcja --rhyme wymaga układu rymów: ABAB, AABB albo ABBA."},
      {{"--syllables", "9-8", "2", "w.txt"},
       "Liczba sylab musi być liczbą od 1 do 30, zakresem N-M, gdzie 1 ≤ N ≤ M ≤ 30, albo średniówką "
       "A+B, gdzie A, B ≥ 2 i A+B ≤ 30: 9-8"},
      {{"--syllables=16+15", "2", "w.txt"},
       "Liczba sylab musi być liczbą od 1 do 30, zakresem N-M, gdzie 1 ≤ N ≤ M ≤ 30, albo średniówką "
       "A+B, gdzie A, B ≥ 2 i A+B ≤ 30: 16+15"},
      {{"--metre", "spondee", "2", "w.txt"},
       "Metrum musi być jednym z trochee, iamb, amphibrach, dactyl (trochej, jamb, amfibrach, daktyl): "
       "spondee"},
      {{"--metre"}, "Opcja --metre wymaga metrum: trochee, iamb, amphibrach albo dactyl."},
      {{"--metre=trochee", "--syllables", "7+6", "2", "w.txt"},
       "Metrum trochej nie pasuje do średniówki 7+6: akcent na sylabie 6 wypada poza miejscami "
       "akcentów."},
      {{"--syllables"}, "Opcja --syllables wymaga liczby sylab."},
      {{"--syllables=", "2", "w.txt"}, "Opcja --syllables wymaga liczby sylab."},
  };
  for (const auto& o : kOdmowy) {
    SCOPED_TRACE(o.blad);
    const TPrzebieg p = Uruchom(o.argumenty);
    EXPECT_EQ(p.Kod, 2);
    EXPECT_EQ(p.Bledy, o.blad + kWiecejPomocy);
    // A refusal has to come before the output is opened, or an empty file would be left behind.
    EXPECT_FALSE(fs::exists(Plik("w.txt")));
  }
}

TEST_F(Rymy, HelpListsTheFormOptions) {
  const TPrzebieg p = Uruchom({"--help"});
  EXPECT_NE(p.Wyjscie.find("--rhyme UKŁAD"), std::string::npos);
  EXPECT_NE(p.Wyjscie.find("--syllables N, --syllables N-M, --syllables A+B"), std::string::npos);
  EXPECT_NE(p.Wyjscie.find("--metre METRUM"), std::string::npos);
}

}  // namespace
