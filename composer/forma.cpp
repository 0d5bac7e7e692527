// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/forma.h"

#include <algorithm>

#include "composer/rymy.h"
#include "text/narzedzia.h"

namespace {

constexpr TUklad kUklady[] = {
    {TSchemat::ABAB, "ABAB", {0, 1, 0, 1}},
    {TSchemat::AABB, "AABB", {0, 0, 1, 1}},
    {TSchemat::ABBA, "ABBA", {0, 1, 1, 0}},
};

// A number of 1 to 30 written in decimal digits alone.
bool CzytajLiczbeSylab(std::string_view tekst, uint8_t& liczba) {
  if (tekst.empty()) return false;
  unsigned n = 0;
  for (char c : tekst) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + static_cast<unsigned>(c - '0');
    if (n > 30) return false;
  }
  if (n < 1) return false;
  liczba = static_cast<uint8_t>(n);
  return true;
}

}  // namespace

const TUklad* UkladDla(TSchemat schemat) {
  for (const TUklad& u : kUklady)
    if (u.Schemat == schemat) return &u;
  return nullptr;
}

int OdlegloscSylab(const TForma& forma, std::size_t sylaby) {
  if (forma.SylabyDo == 0) return 0;
  if (sylaby < forma.SylabyOd) return static_cast<int>(forma.SylabyOd - sylaby);
  if (sylaby > forma.SylabyDo)
    return static_cast<int>(std::min<std::size_t>(sylaby - forma.SylabyDo, kDaleko - 1));
  return 0;
}

bool SpelniaForme(const TForma& forma, const std::array<std::string, kWersyStrofy>& wersy) {
  for (const std::string& w : wersy)
    if (OdlegloscSylab(forma, LiczSylaby(w)) != 0) return false;
  const TUklad* uklad = UkladDla(forma.Schemat);
  if (uklad == nullptr) return true;
  std::array<TRym, kWersyStrofy> rymy;
  for (int i = 0; i < kWersyStrofy; ++i) rymy[i] = RymWersu(wersy[i]);
  for (int i = 0; i < kWersyStrofy; ++i)
    for (int j = i + 1; j < kWersyStrofy; ++j) {
      if (rymy[i].Slowo == rymy[j].Slowo) return false;
      const bool jedenRym = uklad->Rym[i] == uklad->Rym[j];
      if (jedenRym != TeSameGloski(rymy[i], rymy[j])) return false;
    }
  return true;
}

std::vector<TOpisSchematu> Schematy() {
  std::vector<TOpisSchematu> schematy;
  for (const TUklad& u : kUklady) schematy.push_back({u.Schemat, u.Nazwa});
  return schematy;
}

bool CzytajSchemat(std::string_view tekst, TSchemat& schemat) {
  for (const TUklad& u : kUklady) {
    if (RowneBezWielkosci(tekst, u.Nazwa)) {
      schemat = u.Schemat;
      return true;
    }
  }
  return false;
}

bool CzytajSylaby(std::string_view tekst, TForma& forma) {
  const std::size_t kreska = tekst.find('-');
  uint8_t od = 0, doo = 0;
  if (kreska == std::string_view::npos) {
    if (!CzytajLiczbeSylab(tekst, od)) return false;
    doo = od;
  } else if (!CzytajLiczbeSylab(tekst.substr(0, kreska), od) ||
             !CzytajLiczbeSylab(tekst.substr(kreska + 1), doo) || od > doo) {
    return false;
  }
  forma.SylabyOd = od;
  forma.SylabyDo = doo;
  return true;
}
