// SPDX-License-Identifier: GPL-3.0-or-later
#include "prosody/sylaby.h"

#include "prosody/litery.h"
#include "prosody/przedrostki.h"

namespace {

// Where e and u meet in two syllables although no prefix ends on the e: the
// Latin -eum at the end of a word and the names in -eusz.
struct TRozziew {
  std::string_view Litery;  // small letters from the e on
  bool NaKoncu;             // the letters must end the word
};
constexpr TRozziew kRozziewy[] = {{"eum", true}, {"eusz", false}};

bool Rozziew(std::string_view slowo, std::size_t e) {
  for (const TRozziew& r : kRozziewy) {
    const std::string_view dalej = slowo.substr(e);
    if (dalej.size() < r.Litery.size() || (r.NaKoncu && dalej.size() != r.Litery.size())) continue;
    if (RowneMalymi(dalej.substr(0, r.Litery.size()), r.Litery)) return true;
  }
  return false;
}

}  // namespace

bool ZmiekczajaceI(std::string_view slowo, std::size_t k) {
  return MalyZnak(slowo[k]) == 'i' && k + 1 < slowo.size() && ZnakSamogloski(slowo[k + 1]);
}

bool DrugaCzescDwuglosu(std::string_view slowo, std::size_t k) {
  if (k == 0 || MalyZnak(slowo[k]) != 'u') return false;
  const char przed = MalyZnak(slowo[k - 1]);
  if (przed != 'a' && przed != 'e') return false;
  if (k < 32 && (GranicePrzedrostkow(slowo) >> k & 1)) return false;
  return przed == 'a' || !Rozziew(slowo, k - 1);
}

bool JadroSylaby(std::string_view slowo, std::size_t k) {
  return ZnakSamogloski(slowo[k]) && !ZmiekczajaceI(slowo, k) && !DrugaCzescDwuglosu(slowo, k);
}

std::size_t SylabySlowa(std::string_view slowo) {
  std::size_t sylaby = 0;
  for (std::size_t k = 0; k < slowo.size(); ++k) sylaby += JadroSylaby(slowo, k);
  return sylaby;
}

std::size_t SylabyTekstu(std::string_view tekst) {
  std::size_t sylaby = 0, pozycja = 0;
  for (std::string_view slowo; !(slowo = NastepneSlowo(tekst, pozycja)).empty();)
    sylaby += SylabySlowa(slowo);
  return sylaby;
}

std::size_t JadraSylab(std::string_view slowo, std::span<uint32_t> jadra) {
  std::size_t sylaby = 0;
  for (std::size_t k = 0; k < slowo.size(); ++k) {
    if (!JadroSylaby(slowo, k)) continue;
    if (sylaby < jadra.size()) jadra[sylaby] = static_cast<uint32_t>(k);
    ++sylaby;
  }
  return sylaby;
}
