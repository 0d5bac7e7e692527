// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/przymiotnik.h"

#include <array>
#include <iterator>
#include <span>
#include <string_view>

#include "grammar/tematy.h"
#include "grammar/wypisane.h"
#include "grammar/zmiany.h"
#include "text/kodowanie.h"

namespace {

// The plural rules below: the first row whose ending the stem has decides;
// an empty `koniec` matches every stem and closes each rule.
// Hard stems (type 1): the masculine-personal nominative plural.
static constexpr TZmiana kRegulaA[] = {
    // clang-format off
    {"st", "ści"_cp}, {"on", "eni"}, {"cz", "czy"}, {"sz", "si"}, {"ch", "si"}, {"c", "cy"},
    {"d", "dzi"},     {"r", "rzy"},  {"t", "ci"},   {"ł"_cp, "li"}, {"", "i"},
    // clang-format on
};
// The same for soft and velar stems (type 2).
static constexpr TZmiana kRegulaB[] = {
    {"g", "dzy"}, {"k", "cy"}, {"n", "ni"}, {"p", "pi"}, {"", "y"},
};
// The same for possessive pronouns (type 11).
static constexpr TZmiana kRegulaC[] = {{"j", "i"}, {"z", "i"}, {"", "i"}};

// Type 11 stems lose the mark of a final "ó" before every ending (mój, mojego).
static constexpr TZmiana kBezKreski11[] = {{"ój"_cp, "oj"}};

// How a cell of an ending table makes the form from the stem S.
enum class TSposob : uint8_t {
  Koncowka,   // S + `koncowka`
  PoNP,       // S + "i" + `koncowka` when S ends in "n" or "p", else S + `koncowka`
  PoJ,        // S + `koncowka`, but when S ends in "j": S less it, "i" for the "y"
  Zywotnosc,  // S + `koncowka` when Zywotnosc is 0, else S + `inna`
  Slowo,      // the stored word as it stands
  Regula,     // the first row of `regula` that matches the end of S
};

struct TKomorkaTabeli {
  TSposob sposob;
  std::string_view koncowka = {};
  std::string_view inna = {};
  std::span<const TZmiana> regula = {};
};

constexpr TKomorkaTabeli K(std::string_view koncowka) { return {TSposob::Koncowka, koncowka}; }
constexpr TKomorkaTabeli NP(std::string_view koncowka) { return {TSposob::PoNP, koncowka}; }
constexpr TKomorkaTabeli J(std::string_view koncowka) { return {TSposob::PoJ, koncowka}; }
constexpr TKomorkaTabeli R(std::span<const TZmiana> regula) {
  return {TSposob::Regula, {}, {}, regula};
}

// Rows: WierszZgody. Columns: cases 1 to 6.
using TTabela = TKomorkaTabeli[5][6];

static constexpr TTabela kTyp1 = {
    {K("y"), K("ego"), K("emu"), {TSposob::Zywotnosc, "ego", "y"}, K("ym"), K("ym")},
    {K("e"), K("ego"), K("emu"), K("e"), K("ym"), K("ym")},
    {K("a"), K("ej"), K("ej"), K("ą"_cp), K("ej"), K("ą"_cp)},
    {R(kRegulaA), K("ych"), K("ym"), K("ych"), K("ych"), K("ymi")},
    {K("e"), K("ych"), K("ym"), K("e"), K("ych"), K("ymi")},
};

static constexpr TTabela kTyp2 = {
    {K("i"), K("iego"), K("iemu"), K("iego"), K("im"), K("im")},
    {K("ie"), K("iego"), K("iemu"), K("ie"), K("im"), K("im")},
    {NP("a"), K("iej"), K("iej"), NP("ą"_cp), K("iej"), NP("ą"_cp)},
    {R(kRegulaB), K("ich"), K("im"), K("ich"), K("ich"), K("imi")},
    {K("ie"), K("ich"), K("im"), K("ie"), K("ich"), K("imi")},
};

static constexpr TTabela kTyp11 = {
    {{TSposob::Slowo}, K("ego"), K("emu"), K("ego"), J("ym"), J("ym")},
    {K("e"), K("ego"), K("emu"), K("e"), J("ym"), J("ym")},
    {K("a"), K("ej"), K("ej"), K("ą"_cp), K("ej"), K("ą"_cp)},
    {R(kRegulaC), J("ych"), J("ym"), J("ych"), J("ych"), J("ymi")},
    {K("e"), J("ych"), J("ym"), K("e"), J("ych"), J("ymi")},
};

// The types, each with its ending table; type 12 has none: it is the stored
// word in every place.
struct TTypPrzymiotnika {
  uint8_t Numer;
  const TTabela* Tabela;
};
constexpr TTypPrzymiotnika kTypy[] = {{1, &kTyp1}, {2, &kTyp2}, {11, &kTyp11}, {12, nullptr}};

constexpr std::array<uint8_t, std::size(kTypy)> kNumeryTypow = [] {
  std::array<uint8_t, std::size(kTypy)> numery{};
  for (std::size_t i = 0; i < numery.size(); ++i) numery[i] = kTypy[i].Numer;
  return numery;
}();

// S followed by the cell's ending; CStr keeps the first 32 bytes.
void DopiszKoncowke(const TKomorkaTabeli& k, const CStr& slowo, uint8_t zywotnosc, CStr& s) {
  switch (k.sposob) {
    case TSposob::Koncowka: s.append(k.koncowka); return;
    case TSposob::PoNP:
      if (s.ends_with("n") || s.ends_with("p")) s.push_back('i');
      s.append(k.koncowka);
      return;
    case TSposob::PoJ:
      if (s.ends_with("j")) {
        s.drop_back(1);
        s.push_back('i');
        s.append(k.koncowka.substr(1));
      } else {
        s.append(k.koncowka);
      }
      return;
    case TSposob::Zywotnosc: s.append(zywotnosc == 0 ? k.koncowka : k.inna); return;
    case TSposob::Slowo: s = slowo; return;
    case TSposob::Regula: ZastosujPierwsza(s, k.regula); return;
  }
}

}  // namespace

std::span<const uint8_t> TypyPrzymiotnika() { return kNumeryTypow; }

int WierszZgody(uint8_t Liczba, uint8_t Rodzaj) {
  if (Rodzaj < 1 || Rodzaj > 3) return -1;
  if (Liczba == 3) return Rodzaj - 1;
  if (Liczba == 6) return Rodzaj == 1 ? 3 : 4;
  return -1;
}

void TematPrzymiotnika(const CStr& Slowo, CStr& temat) {
  if (Slowo.ends_with("y") || Slowo.ends_with("i")) BezKonca(Slowo, 1, temat);
  else temat = Slowo;
}

void OdmienPrzymiotnik(const TPrzymiotnik& Przymiotnik, uint8_t Liczba, uint8_t Przypadek,
                       uint8_t Rodzaj, uint8_t Zywotnosc, CStr& forma) {
  if (const TFormyWypisane* w = FormyWpisu(Przymiotnik.Wypisane)) {
    const uint8_t miejsce = MiejscePrzymiotnika(Liczba, Przypadek, Rodzaj, Zywotnosc);
    forma = miejsce == BrakMiejsca ? CStr() : w->Formy[miejsce];
    return;
  }
  // Built apart and copied out last, so `forma` may be the entry's own word.
  CStr s;
  const TTabela* tabela = nullptr;
  for (const TTypPrzymiotnika& typ : kTypy) {
    if (typ.Numer != Przymiotnik.Odmiana) continue;
    tabela = typ.Tabela;
    if (tabela == nullptr) s = Przymiotnik.Slowo;
    break;
  }
  const int wiersz = WierszZgody(Liczba, Rodzaj);
  if (tabela != nullptr && wiersz >= 0 && Przypadek >= 1 && Przypadek <= 6) {
    // An inanimate masculine or neuter accusative singular is the nominative.
    if (Zywotnosc == 1 && Liczba == 3 && Rodzaj != 3 && Przypadek == 4) Przypadek = 1;
    TematPrzymiotnika(Przymiotnik.Slowo, s);
    if (tabela == &kTyp11) ZastosujKazda(s, kBezKreski11);
    DopiszKoncowke((*tabela)[wiersz][Przypadek - 1], Przymiotnik.Slowo, Zywotnosc, s);
  }
  forma = s;
}
