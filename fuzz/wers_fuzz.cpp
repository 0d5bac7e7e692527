// SPDX-License-Identifier: GPL-3.0-or-later
// Loads arbitrary bytes as a dictionary, writes a few stanzas from it, free
// and in a form (a rhyme scheme, perhaps none, with a syllable range or a
// caesura and a metre; the input picks it, so that the inputs reach every
// form), a poem to an order the input spells, and inflects every
// entry in every case, person, number and gender. A small cap on the
// candidates keeps a run short. Besides the sanitizers' checks, it stops on
// any broken promise of the composer: a stanza of other than four lines, a
// line begun by a space, a half line left over after a stanza, a stanza whose
// result is not what the form check says of it, a poem whose result is not
// what the order check says of it, a form longer than 32 bytes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "composer/pisanie.h"
#include "composer/wiersz.h"
#include "grammar/czasownik.h"
#include "grammar/przymiotnik.h"
#include "grammar/rzeczownik.h"
#include "grammar/slownik.h"
#include "loading/Wczytywanie.h"

namespace {

constexpr int kZwrotki = 3;

// Candidates for a line of a stanza in a form: enough to reach every path of
// the search, few enough to keep a run short.
constexpr int kProby = 8;

// Every scheme, none too, with each of these syllable values (any, a few
// that lines can meet, one that they hardly ever meet, the caesuras) and
// each metre, none too.
constexpr TSchemat kSchematy[] = {TSchemat::Brak, TSchemat::ABAB, TSchemat::AABB, TSchemat::ABBA};
constexpr const char* kSylaby[] = {"", "1-5", "8", "10-13", "30", "7+6", "5+6", "4+4"};
constexpr TMetrum kMetra[] = {TMetrum::Brak, TMetrum::Trochej, TMetrum::Jamb, TMetrum::Amfibrach,
                              TMetrum::Daktyl};
constexpr std::size_t kFormy = std::size(kSchematy) * std::size(kSylaby) * std::size(kMetra);

TForma Forma(std::size_t numer) {
  TForma forma{kSchematy[numer % std::size(kSchematy)]};
  numer /= std::size(kSchematy);
  if (*kSylaby[numer % std::size(kSylaby)] != '\0')
    CzytajSylaby(kSylaby[numer % std::size(kSylaby)], forma);
  forma.Metrum = kMetra[numer / std::size(kSylaby) % std::size(kMetra)];
  return forma;
}

void Wymagaj(bool warunek) {
  if (!warunek) __builtin_trap();
}

void SprawdzForme(const CStr& forma) { Wymagaj(forma.size() <= CStr::Pojemnosc); }

// The seed follows from the input, so every input replays exactly.
uint32_t Ziarno(std::string_view tekst) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (const char c : tekst) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  return h;
}

// A stanza is the four calls the shell makes; each gives exactly one line.
// A kept half may start with a space when two spaces met at the split, so
// only the lines the call built itself are held to the rule.
void SprawdzZwrotke(TKompozytor& k) {
  std::string linia;
  for (const uint8_t flagi : {1, 1, 1, 0}) {
    const bool polowa = !k.Przeniesienie.empty();
    PiszWers(k, flagi, linia);
    Wymagaj(linia.find('\n') == std::string::npos);
    if (!polowa) Wymagaj(!linia.starts_with(' '));
  }
  Wymagaj(k.Przeniesienie.empty());
}

// Two stanzas in form `numer`, the second drawing on the lines the first
// left waiting, and one in the next form, which finds none of them.
void SprawdzFormy(TKompozytor& k, std::size_t numer) {
  std::array<std::string, 4> wersy;
  for (const std::size_t n : {numer, numer, numer + 1}) {
    const TForma forma = Forma(n % kFormy);
    if (SprzecznoscFormy(forma)) continue;  // refused before any stanza
    const bool spelnia = PiszStrofe(k, forma, wersy);
    Wymagaj(spelnia == SpelniaForme(forma, wersy));
    for (const std::string& w : wersy) Wymagaj(w.find('\n') == std::string::npos);
    Wymagaj(k.Przeniesienie.empty());
  }
}

// A poem to an order spelled by the input's first bytes: its lines, their
// letters (0 none), syllables and metres; orders BladZamowienia refuses are
// checked to be refused alike each time.
void SprawdzWiersz(TKompozytor& k, std::string_view tekst) {
  TZamowienieWiersza z;
  z.Wersy = static_cast<uint8_t>(tekst.empty() ? 1 : 1 + static_cast<uint8_t>(tekst[0]) % 16);
  for (int i = 0; i < z.Wersy; ++i) {
    const uint8_t b =
        i + 1 < static_cast<int>(tekst.size()) ? static_cast<uint8_t>(tekst[i + 1]) : 0;
    TForma forma;
    if (*kSylaby[b % std::size(kSylaby)] != '\0')
      CzytajSylaby(kSylaby[b % std::size(kSylaby)], forma);
    forma.Metrum = kMetra[b / 8 % std::size(kMetra)];
    z.Linie[i] = MiaraWersu(forma, 0);
    z.Linie[i].Rym = static_cast<uint8_t>(b / 40 % 4);
    z.Strofy |= static_cast<uint32_t>(b & 1) << i;
  }
  const bool blad = BladZamowienia(z).has_value();
  Wymagaj(blad == BladZamowienia(z).has_value());
  if (blad) return;
  std::array<std::string, kNajwiecejWersowWiersza> wersy;
  const bool spelnia = PiszWiersz(k, z, wersy);
  Wymagaj(spelnia == SpelniaZamowienie(z, wersy));
  for (int i = 0; i < z.Wersy; ++i) Wymagaj(wersy[i].find('\n') == std::string::npos);
  Wymagaj(k.Przeniesienie.empty());
}

// Cases, persons and genders one past each end, too: no form may grow past
// 32 bytes even where there is none.
void SprawdzOdmiane() {
  CStr forma;
  for (uint16_t i = 0; i < IleRzeczownikow; ++i) {
    for (uint8_t przypadek = 0; przypadek <= 7; ++przypadek) {
      OdmienRzeczownik(Rzeczowniki[i], przypadek, forma);
      SprawdzForme(forma);
    }
  }
  for (uint16_t i = 0; i < IleCzasownikow; ++i) {
    for (uint8_t osoba = 0; osoba <= 7; ++osoba) {
      OdmienCzasownik(Czasowniki[i], osoba, forma);
      SprawdzForme(forma);
    }
  }
  for (uint16_t i = 0; i < IlePrzymiotnikow; ++i) {
    for (const uint8_t liczba : {3, 6}) {
      for (uint8_t przypadek = 0; przypadek <= 7; ++przypadek) {
        for (uint8_t rodzaj = 0; rodzaj <= 4; ++rodzaj) {
          for (uint8_t zywotnosc = 0; zywotnosc <= 1; ++zywotnosc) {
            OdmienPrzymiotnik(Przymiotniki[i], liczba, przypadek, rodzaj, zywotnosc, forma);
            SprawdzForme(forma);
          }
        }
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, std::size_t rozmiar) {
  const std::string_view tekst(reinterpret_cast<const char*>(dane), rozmiar);
  WczytajTekstSlownika(tekst);
  const uint32_t ziarno = Ziarno(tekst);
  TKompozytor k(TLosowanie{ziarno});
  for (int z = 0; z < kZwrotki; ++z) SprawdzZwrotke(k);
  k.ProbyNaWers = kProby;
  SprawdzFormy(k, ziarno % kFormy);
  SprawdzWiersz(k, tekst);
  SprawdzOdmiane();
  return 0;
}
