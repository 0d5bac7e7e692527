// SPDX-License-Identifier: GPL-3.0-or-later
// What the composer writes in a form scans as that form: for each mode of
// the command line (one row of kTryby), a batch from every shipped
// dictionary, read back by the scanner (scansion/), the rules the composer
// writes by. A mode whose row is not marked WedlugProzodii is measured and
// skipped.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "scansion/rozbior.h"
#include "scansion/rymowanie.h"
#include "text/kodowanie.h"
#include "uruchom.h"

namespace {

// One mode: its options, and what each stanza of the batch must scan as.
struct TTryb {
  std::vector<std::string> Opcje;
  const char* Schemat;          // each stanza's scheme in its own letters; "" for any
  uint32_t SylabyOd, SylabyDo;  // each line's syllables; 0, 0 for any
  bool WedlugProzodii;          // the composer writes this mode by prosody/ already
};

const TTryb kTryby[] = {
    {{"--rhyme", "ABAB"}, "ABAB", 0, 0, true},
    {{"--rhyme", "AABB"}, "AABB", 0, 0, true},
    {{"--rhyme", "ABBA"}, "ABBA", 0, 0, true},
    {{"--syllables", "8"}, "", 8, 8, true},
    {{"--syllables", "6-9"}, "", 6, 9, true},
    {{"--rhyme", "ABAB", "--syllables", "8"}, "ABAB", 8, 8, true},
    {{"--rhyme", "AABB", "--syllables", "7-9"}, "AABB", 7, 9, true},
    {{"--rhyme", "ABAB", "--metre", "trochee"}, "ABAB", 8, 8, true},
    {{"--rhyme", "ABAB", "--syllables", "7+6"}, "ABAB", 13, 13, true},
    {{"--rhyme", "AABB", "--syllables", "5+6"}, "AABB", 11, 11, true},
};

// The mode as gtest names it in its messages.
void PrintTo(const TTryb& tryb, std::ostream* os) {
  for (const std::string& o : tryb.Opcje) *os << o << ' ';
}

constexpr uint32_t kStrofy = 200;  // a batch from each dictionary: 1,000 stanzas per mode

std::vector<fs::path> Slowniki() {
  const fs::path zrodla = fs::path(STROFIK_DANE) / "../../..";
  std::vector<fs::path> slowniki = {zrodla / "default.slk"};
  for (const auto& plik : fs::directory_iterator(zrodla / "slowniki"))
    if (plik.path().extension() == ".slk") slowniki.push_back(plik.path());
  return slowniki;
}

class Kompozytor : public TFolderTestu, public ::testing::WithParamInterface<TTryb> {};

TEST_P(Kompozytor, EveryStanzaOfAFormScansAsThatForm) {
  const TTryb& tryb = GetParam();
  uint32_t strof = 0, zgodnych = 0;
  std::string chybione;
  for (const fs::path& slownik : Slowniki()) {
    std::vector<std::string> argumenty = {"--seed", "5"};
    argumenty.insert(argumenty.end(), tryb.Opcje.begin(), tryb.Opcje.end());
    argumenty.insert(argumenty.end(), {slownik.string(), std::to_string(kStrofy), "w.txt"});
    const TPrzebieg p = Uruchom(argumenty);
    ASSERT_EQ(p.Kod, 0) << slownik << p.Bledy;
    std::string tekst = CzytajPlik(Plik("w.txt"));
    tekst.resize(tekst.rfind("\r\n\r\n"));  // the signature is no verse
    const TRozbior r = RozbierzTekst(tekst);
    ASSERT_EQ(r.Strofy.size(), kStrofy) << slownik;
    for (const TStrofaRozbioru& s : r.Strofy) {
      bool zgodna = s.Wersow == 4;
      if (*tryb.Schemat != '\0') zgodna = zgodna && LiterySchematu(SchematStrofy(r, s)) == tryb.Schemat;
      for (uint32_t i = s.Pierwszy; i < s.Pierwszy + s.Wersow; ++i)
        if (tryb.SylabyDo > 0)
          zgodna = zgodna && r.Wersy[i].Skansja.Sylaby >= tryb.SylabyOd && r.Wersy[i].Skansja.Sylaby <= tryb.SylabyDo;
      ++strof;
      zgodnych += zgodna;
      if (!zgodna && chybione.size() < 2000) {
        chybione += "\n" + slownik.filename().string() + ":";
        for (uint32_t i = s.Pierwszy; i < s.Pierwszy + s.Wersow; ++i)
          chybione += "\n  " + std::to_string(r.Wersy[i].Skansja.Sylaby) + " " + LiteryGrupy(r.Wersy[i].Grupa) + "  " +
                      Cp1250NaUtf8(r.Linia(r.Wersy[i]));
      }
    }
  }
  const std::string wynik = std::to_string(zgodnych) + " z " + std::to_string(strof) + " strof zgodnych z formą";
  if (!tryb.WedlugProzodii) GTEST_SKIP() << wynik << chybione;
  EXPECT_EQ(zgodnych, strof) << wynik << chybione;
}

INSTANTIATE_TEST_SUITE_P(Tryby, Kompozytor, ::testing::ValuesIn(kTryby),
                         [](const ::testing::TestParamInfo<TTryb>& wiersz) {
                           std::string nazwa;
                           for (const std::string& o : wiersz.param.Opcje)
                             for (char c : o)
                               if (std::isalnum(static_cast<unsigned char>(c))) nazwa += c;
                           return nazwa;
                         });

}  // namespace
