// SPDX-License-Identifier: GPL-3.0-or-later
// The scanner held against classic Polish verse, typed into tests/data/wiersze
// (Mickiewicz, Kochanowski, Krasicki, Asnyk), and against a few short poems
// written there in the forms the classics above lack. Each poem's table row
// says what a reader of verse finds in it; the goals are over the whole
// corpus: syllable counts on 99.5 % of lines, the caesura on 99 % of the
// lines that have it, the rhyme of 98 % of couplets, every named form and
// metre.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "scansion/formy.h"
#include "scansion/opis.h"
#include "scansion/rozbior.h"
#include "scansion/rymowanie.h"
#include "scansion/tekst_wiersza.h"
#include "text/kodowanie.h"

namespace {

struct TUtwor {
  const char* Plik;
  std::vector<uint32_t> Sylaby;     // the counts of a stanza's lines, over again ({13}, {8, 7})
  uint32_t Srednowka;               // the syllable every line has its caesura after; 0: none
  std::set<uint32_t> BezSrednowki;  // lines (from 1) that have none
  const char* Rymy;                 // the poem's rhymes; "" for couplets, counted toward the goal
  std::set<uint32_t> Niedokladne;   // lines (from 1) rhyming near with their pair; the rest exactly
  const char* Metrum;               // as the scan names it; "" for none
  const char* Forma;                // "" for none
};

// clang-format off
const TUtwor kKorpus[] = {
    {"pan_tadeusz.txt", {13}, 7, {43}, "", {14, 18, 48, 50}, "sylabizm", "trzynastozgłoskowiec"},
    {"tren_viii.txt", {13}, 7, {}, "", {}, "sylabizm", "trzynastozgłoskowiec"},
    {"czego_chcesz_od_nas_panie.txt", {13}, 7, {}, "", {}, "sylabizm", "trzynastozgłoskowiec"},
    {"na_lipe.txt", {13}, 7, {}, "", {}, "sylabizm", "trzynastozgłoskowiec"},
    {"ptaszki_w_klatce.txt", {13}, 7, {}, "", {}, "sylabizm", "trzynastozgłoskowiec"},
    {"stepy_akermanskie.txt", {13}, 7, {}, "ABBA ABBA CDC DCD", {}, "sylabizm", "sonet"},
    {"hymn_do_milosci_ojczyzny.txt", {11}, 5, {}, "ABABABCC", {3, 4}, "sylabizm", "oktawa"},
    {"pani_twardowska.txt", {8}, 0, {}, "ABAB CDCD EFEF GHGH IJIJ", {}, "sylabizm", ""},
    {"miedzy_nami_nic_nie_bylo.txt", {8}, 4, {6}, "ABAB CDCD EFEF GHGH", {16}, "trochej", ""},
    {"daremne_zale.txt", {8, 7}, 0, {}, "ABAB CDCD EFEF", {12}, "jamb", ""},
    {"strofa_saficka.txt", {11, 11, 11, 5}, 5, {}, "AABB CCDD EEFF", {}, "sylabizm", "strofa saficka"},
    {"tercyna.txt", {11, 11, 11}, 5, {}, "ABA BCB C", {}, "sylabizm", "tercyna"},
    {"limeryk.txt", {9, 9, 6, 6, 9}, 0, {}, "AABBA", {}, "amfibrach", "limeryk"},
    {"haiku.txt", {5, 7, 5}, 0, {}, "ABC", {}, "", "haiku"},
};
// clang-format on

TRozbior Rozbierz(const std::string& plik) {
  std::ifstream wejscie(std::string(STROFIK_DANE) + "/wiersze/" + plik, std::ios::binary);
  EXPECT_TRUE(wejscie) << plik;
  const std::string bajty{std::istreambuf_iterator<char>(wejscie), std::istreambuf_iterator<char>()};
  return RozbierzTekst(TekstWiersza(bajty).Tekst);
}

// A goal's count: the lines that met it, of those it was held to, and the
// ones that missed it, for the failure's message.
struct TUdzial {
  uint32_t Trafione = 0, Wszystkie = 0;
  std::string Chybione;
  void Dodaj(bool trafione, const std::string& linia) {
    Trafione += trafione;
    ++Wszystkie;
    if (!trafione) Chybione += "\n  " + linia;
  }
  double Procent() const { return Wszystkie == 0 ? 100.0 : 100.0 * Trafione / Wszystkie; }
};

TEST(RozbiorKorpusu, ClassicVerseScansAsItWasWritten) {
  TUdzial sylaby, srednowki, dwuwiersze;
  for (const TUtwor& u : kKorpus) {
    SCOPED_TRACE(u.Plik);
    const TRozbior r = Rozbierz(u.Plik);
    ASSERT_EQ(r.Wiersze.size(), 1u);
    const TWierszRozbioru& w = r.Wiersze[0];
    for (uint32_t i = w.PierwszyWers; i < w.PierwszyWers + w.Wersow; ++i) {
      const TWersRozbioru& wers = r.Wersy[i];
      const uint32_t numer = i - w.PierwszyWers + 1, wStrofie = i - r.Strofy[wers.Strofa].Pierwszy;
      const std::string linia = std::string(u.Plik) + ":" + std::to_string(numer) + ": " + Cp1250NaUtf8(r.Linia(wers));
      const uint32_t oczekiwane = u.Sylaby[wStrofie % u.Sylaby.size()];
      sylaby.Dodaj(wers.Skansja.Sylaby == oczekiwane, linia);
      if (u.Srednowka > 0 && oczekiwane > u.Srednowka + 3 && !u.BezSrednowki.contains(numer)) {
        srednowki.Dodaj(wers.Srednowka, linia);
      } else {
        EXPECT_FALSE(wers.Srednowka) << linia;
      }
      if (*u.Rymy == '\0' && wStrofie % 2 == 1) dwuwiersze.Dodaj(wers.Para == static_cast<int32_t>(i - 1), linia);
      // Near rhymes are named so, and only they.
      const bool niedokladny = u.Niedokladne.contains(numer);
      if (wers.Para >= 0 || niedokladny) {
        EXPECT_EQ(wers.Ocena.Niedokladny, niedokladny) << linia;
        EXPECT_EQ(wers.Ocena.Dokladny, !niedokladny) << linia;
      }
    }
    if (*u.Rymy != '\0') {
      EXPECT_EQ(RymyWiersza(r, w), u.Rymy);
    }
    EXPECT_EQ(Cp1250NaUtf8(NazwaMiary(w.Miara)), u.Metrum);
    EXPECT_EQ(Cp1250NaUtf8(NazwaFormy(w.Forma)), u.Forma);
  }
  std::printf("sylaby %u/%u (%.2f %%), średniówka %u/%u (%.2f %%), rymy dwuwierszy %u/%u (%.2f %%)\n", sylaby.Trafione,
              sylaby.Wszystkie, sylaby.Procent(), srednowki.Trafione, srednowki.Wszystkie, srednowki.Procent(),
              dwuwiersze.Trafione, dwuwiersze.Wszystkie, dwuwiersze.Procent());
  EXPECT_GE(sylaby.Procent(), 99.5) << sylaby.Chybione;
  EXPECT_GE(srednowki.Procent(), 99.0) << srednowki.Chybione;
  EXPECT_GE(dwuwiersze.Procent(), 98.0) << dwuwiersze.Chybione;
}

}  // namespace
