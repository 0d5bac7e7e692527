// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/przyimek.h"

#include <algorithm>
#include <iterator>

#include "grammar/slownik.h"
#include "text/kodowanie.h"
#include "text/narzedzia.h"

namespace {

// The row of kPrzyimki for the units digit of PrzyimekZaimek (1-4), or none.
const TPrzyimek* PrzyimekDopelnienia(uint8_t przyimekZaimek) {
  const uint8_t k = przyimekZaimek % 10;
  return k >= 1 && k <= 4 ? &kPrzyimki[k - 1] : nullptr;
}

// The long form of the preposition `przyimek` from kPrzyimki; empty for none.
constexpr std::string_view Dluzsze(std::string_view przyimek) {
  for (const TPrzyimek& p : kPrzyimki)
    if (p.Slowo == przyimek) return p.Dluzsze;
  return {};
}

// "ja", written or shown only by the verb.
bool PierwszaOsobaPojedyncza(uint16_t rzeczownik) {
  return rzeczownik == kJa || rzeczownik == kNiepisaneJa;
}

// True when `fraza` begins with one of `litery` followed by a consonant. A
// character that is not a letter counts as a consonant here.
bool ZbitkaNaPoczatku(std::string_view fraza, std::string_view litery) {
  if (fraza.size() < 2) return false;
  if (litery.find(fraza[0]) == std::string_view::npos) return false;
  return (RodzajGloski(static_cast<uint8_t>(fraza[1])) & 1) != 0;
}

// True when the first word of `fraza` (up to a space) is `slowo`.
bool PierwszeSlowo(std::string_view fraza, std::string_view slowo) {
  return fraza.starts_with(slowo) && (fraza.size() == slowo.size() || fraza[slowo.size()] == ' ');
}

// "ze" before a sibilant and a consonant (ze snem, ze złotem, ze źródłem, ze
// żmiją, but z sercem, z żabą).
constexpr std::string_view kSyczace = "szśźż"_cp;

// True when "z" takes its long form before `fraza`: a sibilant and a consonant,
// where the digraph "sz" is one consonant (ze szkłem, ze szczytu, but z szumem),
// and "łz" (ze łzą, ze łzami).
bool ZePrzed(std::string_view fraza) {
  if (fraza.starts_with("sz")) return ZbitkaNaPoczatku(fraza.substr(1), "z");
  return fraza.starts_with("łz"_cp) || ZbitkaNaPoczatku(fraza, kSyczace);
}

// The adverbial prepositions that take their long form (from kPrzyimki):
// before the word `slowo`, and before one of the letters `litery` followed by
// a consonant.
struct TWydluzenie {
  std::string_view przyimek;
  std::string_view slowo;
  std::string_view litery;
};

static constexpr TWydluzenie kWydluzenia[] = {
    {"w", "mnie", "wf"},
    {"przed", "mną"_cp, ""},
};
static_assert(std::none_of(std::begin(kWydluzenia), std::end(kWydluzenia),
                           [](const TWydluzenie& w) { return Dluzsze(w.przyimek).empty(); }));

}  // namespace

bool MaPrzyimek(const TCzasownik& Czasownik) {
  return PrzyimekDopelnienia(Czasownik.PrzyimekZaimek) != nullptr;
}

CStr DobierzPrzyimek(const TCzasownik& Czasownik, uint16_t Rzeczownik, std::string_view fraza) {
  const TPrzyimek* p = PrzyimekDopelnienia(Czasownik.PrzyimekZaimek);
  if (p == nullptr) return {};
  const bool ze = Czasownik.PrzyimekZaimek % 10 == 4 && ZePrzed(fraza);
  const bool dluzszy = !p->Dluzsze.empty() && (PierwszaOsobaPojedyncza(Rzeczownik) || ze);
  CStr przyimek(dluzszy ? p->Dluzsze : p->Slowo);
  przyimek.push_back(' ');
  return przyimek;
}

std::string_view PrzyimekPrzedFraza(std::string_view przyimek, std::string_view fraza) {
  for (const auto& w : kWydluzenia) {
    if (przyimek != w.przyimek) continue;
    if (PierwszeSlowo(fraza, w.slowo) || ZbitkaNaPoczatku(fraza, w.litery))
      return Dluzsze(przyimek);
    break;
  }
  return przyimek;
}
