// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/rzeczownik.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "grammar/tematy.h"
#include "grammar/wypisane.h"
#include "grammar/zmiany.h"
#include "text/kodowanie.h"

namespace {

// ---- Pronouns -------------------------------------------------------------

// Personal pronouns (Deklinacja 1): the first row whose person matches and
// whose gender range holds the entry's Rodzaj gives the forms; no row, no
// forms at all. Case 1 is the stored word. `formy` are cases 2-6 as the
// dictionary report shows them; the third persons have in cases 2-4 their
// own forms in a sentence: the bare ones without a preposition and the
// n-forms after one (neuters, like feminines, have the accusative je/nie).
// Rows with no sentence forms use `formy` there too.
struct TZaimekOsobowy {
  uint8_t osoba;
  uint8_t rodzaj_od, rodzaj_do;
  std::string_view formy[5];
  std::string_view bez_przyimka[3];
  std::string_view po_przyimku[3];
};

// clang-format off
static constexpr TZaimekOsobowy kZaimkiOsobowe[] = {
    {1, 0, 255, {"mnie", "mi", "mnie", "mnie", "mną"_cp},       {}, {}},
    {2, 0, 255, {"ciebie", "ci", "ciebie", "tobie", "tobą"_cp}, {}, {}},
    {3, 1, 1,   {"niego", "jemu", "niego", "nim", "nim"},
                {"jego", "jemu", "jego"}, {"niego", "niemu", "niego"}},
    {3, 2, 2,   {"niego", "jemu", "niego", "nim", "nim"},
                {"jego", "jemu", "je"},   {"niego", "niemu", "nie"}},
    {3, 3, 3,   {"niej", "niej", "nią"_cp, "niej", "nią"_cp},
                {"jej", "jej", "ją"_cp},  {"niej", "niej", "nią"_cp}},
    {4, 0, 255, {"nas", "nam", "nas", "nas", "nami"},           {}, {}},
    {5, 0, 255, {"was", "wam", "was", "was", "wami"},           {}, {}},
    {6, 2, 2,   {"ich", "im", "ich", "nich", "nimi"},
                {"ich", "im", "je"},      {"nich", "nim", "nie"}},
    {6, 3, 3,   {"ich", "im", "je", "nich", "nimi"},
                {"ich", "im", "je"},      {"nich", "nim", "nie"}},
    {6, 0, 255, {"ich", "im", "ich", "nich", "nimi"},
                {"ich", "im", "ich"},     {"nich", "nim", "nich"}},
};
// clang-format on

// The row of kZaimkiOsobowe for the entry, or none.
const TZaimekOsobowy* ZnajdzZaimekOsobowy(const TRzeczownik& r) {
  for (const auto& z : kZaimkiOsobowe)
    if (z.osoba == r.Osoba && r.Rodzaj >= z.rodzaj_od && r.Rodzaj <= z.rodzaj_do) return &z;
  return nullptr;
}

// Indefinite pronouns (Deklinacja 2), matched on the whole stored word.
struct TZaimekNieokreslony {
  std::string_view slowo;
  std::string_view formy[5];
};

static constexpr TZaimekNieokreslony kZaimkiNieokreslone[] = {
    {"ktoś"_cp, {"kogoś"_cp, "komuś"_cp, "kogoś"_cp, "kimś"_cp, "kimś"_cp}},
    {"nikt", {"nikogo", "nikomu", "nikogo", "nikim", "nikim"}},
};

void OdmienZaimekOsobowy(const TRzeczownik& r, uint8_t przypadek, CStr& forma) {
  if (const TZaimekOsobowy* z = ZnajdzZaimekOsobowy(r))
    forma = przypadek == Mianownik ? r.Slowo : CStr(z->formy[przypadek - 2]);
}

void OdmienZaimekNieokreslony(const TRzeczownik& r, uint8_t przypadek, CStr& forma) {
  for (const auto& z : kZaimkiNieokreslone) {
    if (r.Slowo != z.slowo) continue;
    forma = przypadek == Mianownik ? r.Slowo : CStr(z.formy[przypadek - 2]);
    return;
  }
}

// ---- Noun patterns ----------------------------------------------------------

// How one form is made from a base text: first every change of `kroki` in
// order; then the first row of `wybory` that matches makes the form; when
// none does, the form is the text followed by `koncowka`, or no form at all
// when `bez_formy` is set.
struct TRegula {
  std::span<const TZmiana> kroki;
  std::span<const TZmiana> wybory;
  std::string_view koncowka;
  bool bez_formy = false;
};

void UtworzForme(const TRegula& r, CStr& t) {
  ZastosujKazda(t, r.kroki);
  if (ZastosujPierwsza(t, r.wybory)) return;
  if (r.bez_formy) t.clear();
  else t.append(r.koncowka);
}

// Where a form starts from.
enum class TZrodloFormy : uint8_t {
  Slowo,          // the stored word W, as it stands
  Temat,          // the prepared stem T, through its rule
  SlowoBezDwoch,  // W less its last two bytes, through its rule
  BiernikA,       // W unless Zywotnosc is 0; then T through its rule
  BiernikB,       // W when Zywotnosc is exactly 1; else T through its rule
};

struct TKomorka {
  TZrodloFormy zrodlo;
  TRegula regula;
};

// K: a final "k" of T takes an "i" before the ending (rynkiem).
static constexpr TZmiana kPoK[] = {{"k", "ki"}};
// I: a final "i" of T goes before the ending (ziemi, not ziemii).
static constexpr TZmiana kBezI[] = {{"i", ""}};

static constexpr TZmiana kMiejscownik5[] = {
    {"n", "ni"}, {"p", "pi"}, {"t", "ci"}, {"ioł"_cp, "iel"}, {"ł"_cp, "l"}, {"r", "rz"},
};
static constexpr TZmiana kMiejscownik7[] = {{"iat", "iec"}, {"t", "c"}};
static constexpr TZmiana kMiejscownik8[] = {{"sn", "śn"_cp, true}, {"d", "dz"}, {"t", "c"}};
static constexpr TZmiana kMiejscownik9[] = {
    {"d", "dzi"},
    {"s", "si"},
    {"ł"_cp, "l"},
    {"iatr", "ietrz"},
};
static constexpr TZmiana kMiejscownik103Kroki[] = {{"at", "ec"}};
static constexpr TZmiana kMiejscownik103[] = {
    {"iast", "ieście"_cp},
    {"iał"_cp, "iele"},
    {"ł"_cp, "le"},
};
static constexpr TZmiana kNarzednik50[] = {{"dzi", "dźmi"_cp}, {"ni", "niami"}};
static constexpr TZmiana kDopelniacz150[] = {{"dł"_cp, "deł"_cp}};
static constexpr TZmiana kNarzednik201[] = {{"c", "ci"}, {"n", "ni"}, {"s", "si"}, {"w", "wi"}};
static constexpr TZmiana kCelownik204[] = {
    {"r", "rz"},   {"d", "dzi"},     {"b", "bi"}, {"n", "ni"},
    {"ł"_cp, "l"}, {"st", "ści"_cp}, {"t", "ci"}, {"łz"_cp, "łzi"_cp, true},
};
static constexpr TZmiana kDopelniacz250[] = {{"eni", "eń"_cp}};

// Shorthands for the forms table.
constexpr TKomorka kW{TZrodloFormy::Slowo, {}};
constexpr TKomorka T(std::string_view koncowka) {
  return {TZrodloFormy::Temat, {{}, {}, koncowka}};
}
constexpr TKomorka K(std::string_view koncowka) {
  return {TZrodloFormy::Temat, {kPoK, {}, koncowka}};
}
constexpr TKomorka I(std::string_view koncowka) {
  return {TZrodloFormy::Temat, {kBezI, {}, koncowka}};
}
constexpr TKomorka R(TRegula r) { return {TZrodloFormy::Temat, r}; }
constexpr TKomorka W2(std::string_view koncowka) {
  return {TZrodloFormy::SlowoBezDwoch, {{}, {}, koncowka}};
}
constexpr TKomorka kA{TZrodloFormy::BiernikA, {{}, {}, "a"}};
constexpr TKomorka B(TKomorka k) { return {TZrodloFormy::BiernikB, k.regula}; }

constexpr TKomorka kMiejscownikRegula5 = R({kMiejscownik5, {}, "e"});
constexpr TKomorka kMiejscownikRegula7 = R({kMiejscownik7, {}, "ie"});
constexpr TKomorka kMiejscownikRegula8 = R({kMiejscownik8, {}, "ie"});
constexpr TKomorka kMiejscownikRegula9 = R({kMiejscownik9, {}, "e"});
constexpr TKomorka kMiejscownikRegula103 = R({kMiejscownik103Kroki, kMiejscownik103, "ie"});
constexpr TKomorka kNarzednikRegula50 = R({{}, kNarzednik50, {}, true});
constexpr TKomorka kDopelniaczRegula150 = R({{}, kDopelniacz150, "ów"_cp});
constexpr TKomorka kNarzednikRegula201 = R({kNarzednik201, {}, "ą"_cp});
constexpr TKomorka kCelownikRegula204 = R({kCelownik204, {}, "e"});
constexpr TKomorka kDopelniaczRegula250 = R({{}, kDopelniacz250, ""});

// Preparation of T, done whatever the case: `bez_kreski` first turns every
// "ó" into "o", then the changes of `przygotowanie` apply in order.
static constexpr TZmiana kPrzygotowanie4[] = {{"ec", "c"}};
static constexpr TZmiana kPrzygotowanie6[] = {
    {"ąż"_cp, "ęż"_cp},
    {"zien", "n"},
    {"c", "ci"},
    {"n", "ni"},
};
static constexpr TZmiana kPrzygotowanie8[] = {{"en", "n"}};
static constexpr TZmiana kPrzygotowanie101[] = {{"c", "ci"}, {"n", "ni"}};
static constexpr TZmiana kPrzygotowanie201[] = {{"ew", "w"}};
static constexpr TZmiana kPrzygotowanie205[] = {{"i", ""}};
static constexpr TZmiana kPrzygotowanie250[] = {{"n", "ni"}};

struct TWzorDeklinacji {
  uint8_t deklinacja;
  bool bez_kreski;
  std::span<const TZmiana> przygotowanie;
  TKomorka formy[6];  // cases 1 to 6
};

static constexpr TWzorDeklinacji kWzory[] = {
    {3, false, {}, {kW, T("u"), T("owi"), kW, T("u"), K("em")}},
    {4, false, kPrzygotowanie4, {kW, T("a"), T("owi"), kA, T("u"), K("em")}},
    {5, true, {}, {kW, T("a"), T("owi"), kA, kMiejscownikRegula5, T("em")}},
    {6, false, kPrzygotowanie6, {kW, T("a"), T("owi"), kA, T("u"), T("em")}},
    {7, false, {}, {kW, T("a"), T("u"), kA, kMiejscownikRegula7, T("em")}},
    {8, true, kPrzygotowanie8, {kW, T("u"), T("owi"), kW, kMiejscownikRegula8, T("em")}},
    {9, false, {}, {kW, T("u"), T("owi"), kW, kMiejscownikRegula9, T("em")}},
    {50, false, {}, {kW, T(""), T("om"), B(T("")), T("ach"), kNarzednikRegula50}},
    {101, false, kPrzygotowanie101, {kW, T("a"), T("u"), kW, T("u"), K("em")}},
    {102, false, {}, {kW, T("a"), T("u"), kW, T("u"), T("em")}},
    {103, false, {}, {kW, T("a"), T("u"), kW, kMiejscownikRegula103, T("em")}},
    {150, false, {}, {kW, kDopelniaczRegula150, T("om"), kW, T("ach"), T("ami")}},
    {151, false, {}, {kW, T("u"), T("om"), kW, T("ach"), T("ami")}},
    {152, false, {}, {kW, T("y"), T("om"), kW, T("ach"), T("ami")}},
    {201,
     false,
     kPrzygotowanie201,
     {kW, I("i"), I("i"), B(T("ę"_cp)), I("i"), kNarzednikRegula201}},
    {202, false, {}, {kW, T("y"), T("y"), B(T("ę"_cp)), T("y"), T("ą"_cp)}},
    {203, false, {}, {kW, T("i"), W2("ce"), T("ę"_cp), W2("ce"), T("ą"_cp)}},
    {204, false, {}, {kW, T("y"), kCelownikRegula204, B(T("ę"_cp)), kCelownikRegula204, T("ą"_cp)}},
    {205, false, kPrzygotowanie205, {kW, T("ii"), T("ii"), B(T("ię"_cp)), T("ii"), T("ią"_cp)}},
    {250, false, kPrzygotowanie250, {kW, kDopelniaczRegula250, T("om"), kW, T("ach"), T("ami")}},
};

// The patterns of plural nouns.
static constexpr uint8_t kWzoryMnogie[] = {50, 150, 151, 152, 250};

static constexpr std::array<uint8_t, std::size(kWzory)> kNumeryWzorow = [] {
  std::array<uint8_t, std::size(kWzory)> numery{};
  for (std::size_t i = 0; i < std::size(kWzory); ++i) numery[i] = kWzory[i].deklinacja;
  return numery;
}();

// Place + 1 in kWzory of each Deklinacja value; 0 for values with no pattern.
static constexpr std::array<uint8_t, 256> kIndeksWzoru = [] {
  std::array<uint8_t, 256> indeks{};
  for (std::size_t i = 0; i < std::size(kWzory); ++i)
    indeks[kWzory[i].deklinacja] = static_cast<uint8_t>(i + 1);
  return indeks;
}();

static_assert(std::ranges::all_of(kWzoryMnogie, [](uint8_t w) { return kIndeksWzoru[w] != 0; }));

void OdmienWedlugWzoru(const TRzeczownik& r, const TWzorDeklinacji& wzor, uint8_t przypadek,
                       CStr& forma) {
  const TKomorka& k = wzor.formy[przypadek - 1];
  const bool slowo = k.zrodlo == TZrodloFormy::Slowo ||
                     (k.zrodlo == TZrodloFormy::BiernikA && r.Zywotnosc != 0) ||
                     (k.zrodlo == TZrodloFormy::BiernikB && r.Zywotnosc == 1);
  if (slowo) {
    forma = r.Slowo;
    return;
  }
  CStr t;
  if (k.zrodlo == TZrodloFormy::SlowoBezDwoch) {
    BezKonca(r.Slowo, 2, t);
  } else {
    TematRzeczownika(r.Slowo, t);
    if (wzor.bez_kreski) ZamienOKreskowane(t, t);
    ZastosujKazda(t, wzor.przygotowanie);
  }
  UtworzForme(k.regula, t);
  forma = t;
}

}  // namespace

void OdmienRzeczownik(const TRzeczownik& Rzeczownik, uint8_t Przypadek, CStr& forma) {
  // Built apart and copied out last, so `forma` may be the entry's own word.
  CStr wynik;
  if (Przypadek >= Mianownik && Przypadek <= Narzednik) {
    if (const TFormyWypisane* w = FormyWpisu(Rzeczownik.Wypisane)) {
      wynik = w->Formy[Przypadek - 1];
    } else if (Rzeczownik.Deklinacja == 1) {
      OdmienZaimekOsobowy(Rzeczownik, Przypadek, wynik);
    } else if (Rzeczownik.Deklinacja == 2) {
      OdmienZaimekNieokreslony(Rzeczownik, Przypadek, wynik);
    } else if (const uint8_t i = kIndeksWzoru[Rzeczownik.Deklinacja]; i != 0) {
      OdmienWedlugWzoru(Rzeczownik, kWzory[i - 1], Przypadek, wynik);
    }
  }
  forma = wynik;
}

void OdmienRzeczownikWZdaniu(const TRzeczownik& Rzeczownik, uint8_t Przypadek, TPozycja Pozycja,
                             CStr& forma) {
  if (Rzeczownik.Deklinacja == 1 && Przypadek >= Dopelniacz && Przypadek <= Biernik) {
    const TZaimekOsobowy* z = ZnajdzZaimekOsobowy(Rzeczownik);
    if (z != nullptr && !z->bez_przyimka[0].empty()) {
      const auto& formy = Pozycja == TPozycja::PoPrzyimku ? z->po_przyimku : z->bez_przyimka;
      forma = CStr(formy[Przypadek - Dopelniacz]);
      return;
    }
  }
  OdmienRzeczownik(Rzeczownik, Przypadek, forma);
}

std::span<const uint8_t> WzoryRzeczownika() { return kNumeryWzorow; }

bool WzorLiczbyMnogiej(uint8_t deklinacja) {
  return std::ranges::find(kWzoryMnogie, deklinacja) != std::end(kWzoryMnogie);
}
