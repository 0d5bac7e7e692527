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

// "ze" before "s", "z" or "ś" and a consonant (ze snem, ze złotem, but z
// sercem). A character that is not a letter counts as a consonant here.
bool TrudnyPoczatek(std::string_view fraza) {
  if (fraza.size() < 2) return false;
  const char c = fraza[0];
  if (c != 's' && c != 'z' && c != "ś"_cp[0]) return false;
  return (RodzajGloski(static_cast<uint8_t>(fraza[1])) & 1) != 0;
}

}  // namespace

CStr DobierzPrzyimek(const TCzasownik& Czasownik, uint16_t Rzeczownik, std::string_view fraza) {
  const uint8_t k = Czasownik.PrzyimekZaimek % 10;
  CStr przyimek(kPrzyimki[k]);
  const bool ze = Czasownik.PrzyimekZaimek == 4 && TrudnyPoczatek(fraza);
  if ((k == 3 || k == 4) && (PierwszaOsobaPojedyncza(Rzeczownik) || ze)) przyimek.push_back('e');
  if (!przyimek.empty()) przyimek.push_back(' ');
  return przyimek;
}
