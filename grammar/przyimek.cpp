#include "grammar/przyimek.h"

#include "text/kodowanie.h"
#include "text/narzedzia.h"

namespace {

// The preposition of each units digit of PrzyimekZaimek; empty for none.
static constexpr std::string_view kPrzyimki[10] = {"", "na", "o", "od", "z", "", "", "", "", ""};

// Nouns 0 and 8 are "ja" and the unwritten first person singular.
bool PierwszaOsobaPojedyncza(uint16_t rzeczownik) { return rzeczownik == 0 || rzeczownik == 8; }

// The sibilants after which "z" becomes "ze" when a consonant follows.
constexpr std::string_view kSyczace = "szśźż"_cp;

// "ze" before a sibilant and a consonant (ze snem, ze złotem, ze źródłem, ze
// żmiją, but z sercem, z żabą). A character that is not a letter counts as a
// consonant here.
bool TrudnyPoczatek(std::string_view fraza) {
  if (fraza.size() < 2) return false;
  if (kSyczace.find(fraza[0]) == std::string_view::npos) return false;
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
