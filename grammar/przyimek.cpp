#include "grammar/przyimek.h"

#include "grammar/slownik.h"
#include "text/kodowanie.h"
#include "text/narzedzia.h"

namespace {

// The preposition of each units digit of PrzyimekZaimek; empty for none.
static constexpr std::string_view kPrzyimki[10] = {"", "na", "o", "od", "z", "", "", "", "", ""};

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

// The adverbial prepositions that take a long form: before the word `slowo`,
// and before one of the letters `litery` followed by a consonant.
struct Wydluzenie {
  std::string_view przyimek;
  std::string_view dluzszy;
  std::string_view slowo;
  std::string_view litery;
};

static constexpr Wydluzenie kWydluzenia[] = {
    {"w", "we", "mnie", "wf"},
    {"przed", "przede", "mną"_cp, ""},
};

}  // namespace

bool MaPrzyimek(const TCzasownik& Czasownik) {
  return !kPrzyimki[Czasownik.PrzyimekZaimek % 10].empty();
}

CStr DobierzPrzyimek(const TCzasownik& Czasownik, uint16_t Rzeczownik, std::string_view fraza) {
  const uint8_t k = Czasownik.PrzyimekZaimek % 10;
  CStr przyimek(kPrzyimki[k]);
  const bool ze = Czasownik.PrzyimekZaimek == 4 && ZbitkaNaPoczatku(fraza, kSyczace);
  if ((k == 3 || k == 4) && (PierwszaOsobaPojedyncza(Rzeczownik) || ze)) przyimek.push_back('e');
  if (!przyimek.empty()) przyimek.push_back(' ');
  return przyimek;
}

std::string_view PrzyimekPrzedFraza(std::string_view przyimek, std::string_view fraza) {
  for (const auto& w : kWydluzenia) {
    if (przyimek != w.przyimek) continue;
    if (PierwszeSlowo(fraza, w.slowo) || ZbitkaNaPoczatku(fraza, w.litery)) return w.dluzszy;
    break;
  }
  return przyimek;
}
