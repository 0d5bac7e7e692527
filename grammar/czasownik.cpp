// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/czasownik.h"

#include <array>
#include <iterator>
#include <span>
#include <string_view>

#include "grammar/tematy.h"
#include "grammar/wypisane.h"
#include "grammar/zmiany.h"
#include "text/kodowanie.h"

namespace {

// Which persons a class's stem change applies to.
enum class TOsobyZmiany : uint8_t {
  Zadne,
  ProczPierwszejISzostej,  // every person value but 1 and 6, 0 and 7+ included
  OdDrugiejDoPiatej,       // persons 2 to 5
};

// A conjugation class: the endings of persons 1 to 6, and the changes of the
// stem made first for `osoby`.
struct TKlasaKoniugacji {
  std::string_view koncowki[6];
  TOsobyZmiany osoby = TOsobyZmiany::Zadne;
  std::span<const TZmiana> zmiany = {};
};

static constexpr TZmiana kBezJ[] = {{"j", ""}};
static constexpr TZmiana kIorNaIerz[] = {{"ior", "ierz"}};
static constexpr TZmiana kDNaDz[] = {{"d", "dz"}};

// Classes 1 to 8; class 1 adds nothing and has the special stems below.
static constexpr TKlasaKoniugacji kKoniugacje[] = {
    {},
    {{"ę"_cp, "ysz", "y", "ymy", "ycie", "ą"_cp}},
    {{"ę"_cp, "isz", "i", "imy", "icie", "ą"_cp}, TOsobyZmiany::ProczPierwszejISzostej, kBezJ},
    {{"m", "sz", "", "my", "cie", "ją"_cp}},
    {{"ię"_cp, "iesz", "ie", "iemy", "iecie", "ią"_cp}},
    {{"ę"_cp, "esz", "e", "emy", "ecie", "ą"_cp}, TOsobyZmiany::OdDrugiejDoPiatej, kIorNaIerz},
    {{"ię"_cp, "isz", "i", "imy", "icie", "ią"_cp}},
    {{"ę"_cp, "iesz", "ie", "iemy", "iecie", "ą"_cp}, TOsobyZmiany::OdDrugiejDoPiatej, kDNaDz},
};

// The two verbs of class 1 conjugated from either of their stored stems.
struct TNieregularny {
  std::string_view tematy[2];
  std::string_view formy[6];
};

static constexpr TNieregularny kNieregularne[] = {
    // clang-format off
    {{"jestem", "jest"},
     {"jestem", "jesteś"_cp, "jest", "jesteśmy"_cp, "jesteście"_cp, "są"_cp}},
    {{"zapomniałem"_cp, "zapomniał"_cp},
     {"zapomniałem"_cp, "zapomniałeś"_cp, "zapomniał"_cp, "zapomnieliśmy"_cp,
      "zapomnieliście"_cp, "zapomnieli"}},
    // clang-format on
};

constexpr std::array<uint8_t, std::size(kKoniugacje)> kNumeryKlas = [] {
  std::array<uint8_t, std::size(kKoniugacje)> numery{};
  for (std::size_t i = 0; i < numery.size(); ++i) numery[i] = static_cast<uint8_t>(i + 1);
  return numery;
}();

bool ZmianaDotyczy(TOsobyZmiany osoby, uint8_t osoba) {
  switch (osoby) {
    case TOsobyZmiany::ProczPierwszejISzostej: return osoba != 1 && osoba != 6;
    case TOsobyZmiany::OdDrugiejDoPiatej: return osoba >= 2 && osoba <= 5;
    case TOsobyZmiany::Zadne: break;
  }
  return false;
}

void Nieregularnie(uint8_t osoba, CStr& forma) {
  if (osoba < 1 || osoba > 6) return;
  for (const auto& n : kNieregularne) {
    if (forma == n.tematy[0] || forma == n.tematy[1]) {
      forma = CStr(n.formy[osoba - 1]);
      return;
    }
  }
}

}  // namespace

std::span<const uint8_t> KlasyCzasownika() { return kNumeryKlas; }

void TematCzasownika(const CStr& Slowo, CStr& temat) {
  if (Slowo.ends_with("ię"_cp)) BezKonca(Slowo, 2, temat);
  else if (Slowo.ends_with("ę"_cp)) BezKonca(Slowo, 1, temat);
  else if (Slowo.ends_with("am")) BezKonca(Slowo, 1, temat);
  else temat = Slowo;
}

void OdmienCzasownik(const TCzasownik& Czasownik, uint8_t Osoba, CStr& forma) {
  // Built apart and copied out last, so `forma` may be the entry's own word.
  CStr wynik;
  if (!Czasownik.Slowo.empty()) {
    TematCzasownika(Czasownik.Slowo, wynik);
    const uint8_t klasa = Czasownik.Koniugacja;
    const TFormyWypisane* wypisane = FormyWpisu(Czasownik.Wypisane);
    if (wypisane != nullptr) {
      if (Osoba >= 1 && Osoba <= 6) wynik = wypisane->Formy[Osoba - 1];
    } else if (klasa == 1) {
      Nieregularnie(Osoba, wynik);
    } else if (klasa >= 2 && klasa <= std::size(kKoniugacje)) {
      const TKlasaKoniugacji& k = kKoniugacje[klasa - 1];
      if (ZmianaDotyczy(k.osoby, Osoba)) ZastosujKazda(wynik, k.zmiany);
      if (Osoba >= 1 && Osoba <= 6) wynik.append(k.koncowki[Osoba - 1]);
    }
    switch (Czasownik.PrzyimekZaimek / 10) {
      case 1: wynik.append(" się"_cp); break;
      case 2: wynik.append(Osoba == 1 || Osoba == 4 ? " sobie" : " mi"); break;
      default: break;
    }
  }
  forma = wynik;
}
