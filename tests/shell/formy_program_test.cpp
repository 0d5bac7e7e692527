// SPDX-License-Identifier: GPL-3.0-or-later
// Whole poems in a named form (--form), run as a user runs them.
#include <string>
#include <vector>

#include "scansion/formy.h"
#include "scansion/rozbior.h"
#include "text/kodowanie.h"
#include "uruchom.h"

namespace {

class FormyWierszy : public TFolderTestu {};

// COUNT counts poems; "* * *" between empty lines parts them, the signature
// ends the file, and standard output holds the same text.
TEST_F(FormyWierszy, PoemsArePartedByAsterisksAndTheSignatureEndsThem) {
  Kopiuj("../../../default.slk", "default.slk");
  const TPrzebieg p = Uruchom({"--seed", "3", "--form", "haiku", "3", "w.txt"});
  ASSERT_EQ(p.Kod, 0) << p.Bledy;
  const std::string plik = CzytajPlik(Plik("w.txt"));
  EXPECT_EQ(Uruchom({"--seed", "3", "--form", "haiku", "3", "-"}).Wyjscie, JakNaWyjsciu(plik));
  const std::vector<std::string> linie = LinieZKoncem(plik, "\r\n");
  ASSERT_EQ(linie.size(), 3 * 4 + 2 * 2 + 1u);
  for (std::size_t poemat = 0; poemat < 3; ++poemat) {
    const std::size_t od = poemat * 6;
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NE(linie[od + i], "") << od + i;
    EXPECT_EQ(linie[od + 3], "");
    if (poemat < 2) {
      EXPECT_EQ(linie[od + 4], "* * *");
      EXPECT_EQ(linie[od + 5], "");
    }
  }
  EXPECT_EQ(linie.back(), "Napisane przez program Strofik wersja 1.25");
}

// --syllables changes every line of the form; the poems still scan as it.
TEST_F(FormyWierszy, SyllablesGivenWithAFormChangeItsLines) {
  Kopiuj("../../../default.slk", "default.slk");
  const TPrzebieg p = Uruchom({"--seed", "8", "--form", "sonet", "--syllables", "5+6", "4", "-"});
  ASSERT_EQ(p.Kod, 0) << p.Bledy;
  std::string tekst = Utf8NaCp1250(p.Wyjscie);
  tekst.resize(tekst.rfind("\n\n"));  // the signature is no verse
  const TRozbior r = RozbierzTekst(tekst);
  ASSERT_EQ(r.Wiersze.size(), 4u);
  for (const TWierszRozbioru& w : r.Wiersze) {
    EXPECT_EQ(w.Forma, TFormaWiersza::Sonet);
    EXPECT_EQ(w.Wersow, 14u);
    EXPECT_EQ(w.Miara.Sylaby, 11u);
    EXPECT_EQ(w.Miara.ZTymiSylabami, 14u);
  }
}

// A form the dictionary cannot meet is told before anything is written, and
// --rhyme beside --form is a wrong command line; neither leaves a file.
TEST_F(FormyWierszy, AFormTheDictionaryCannotMeetOrARhymeBesideItWritesNothing) {
  Kopiuj("maly.slk", "default.slk");
  const TPrzebieg p = Uruchom({"--form", "sonet", "1000000", "w.txt"});
  EXPECT_EQ(p.Kod, 1);
  EXPECT_EQ(p.Bledy, "Ze słów tego słownika nie da się ułożyć wiersza w tej formie (sonet).\n");
  EXPECT_FALSE(fs::exists(Plik("w.txt")));
  const TPrzebieg rymy = Uruchom({"--form", "haiku", "--rhyme", "AABB", "1", "w.txt"});
  EXPECT_EQ(rymy.Kod, 2);
  EXPECT_EQ(rymy.Bledy,
            "Opcji --rhyme nie można łączyć z --form: forma ma własny układ rymów.\n"
            "Więcej: strofik --help\n");
  EXPECT_FALSE(fs::exists(Plik("w.txt")));
}

}  // namespace
