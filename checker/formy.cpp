// SPDX-License-Identifier: GPL-3.0-or-later
#include "checker/formy.h"

#include <algorithm>
#include <iterator>

#include "grammar/czasownik.h"
#include "grammar/przymiotnik.h"
#include "grammar/rzeczownik.h"
#include "grammar/wypisane.h"
#include "text/kodowanie.h"

namespace {

using namespace Znacznik;

// Inflects one noun, verb or adjective entry through its places and describes each form twice: by
// a small place index and by the PoliMorf fields that a reading must match. The three builders get
// the entry by value, set the declension value in that copy and pass each form to Dodaj, which
// fills two parallel arrays. FormyDoOceny turns the result into the judge's input. The place index
// is the shared key: MiejsceWypisanej and DopiszMiejsce take it apart again, so the loops that
// count it and the divisions that split it must agree.
constexpr std::string_view kPrzypadki[] = {"mianownik", "dopełniacz"_cp, "celownik",
                                           "biernik",   "miejscownik",   "narzędnik"_cp};
constexpr std::string_view kOsoby[] = {"ja", "ty", "on", "my", "wy", "oni"};

// The program's cases 1-6 as PoliMorf's bits.
constexpr std::uint16_t kPrzypadkiPoliMorfa[] = {Nom, Gen, Dat, Acc, Loc, Inst};
constexpr std::uint16_t kOsobyPoliMorfa[] = {Pri, Sec, Ter};

// WypelniaMiejsce reads this bit back by shifting Klasy right by the reading's class.
constexpr std::uint32_t Klasa(TKlasa k) { return 1u << static_cast<unsigned>(k); }
constexpr std::uint32_t kKlasyRzeczownika = Klasa(TKlasa::Subst) | Klasa(TKlasa::Depr) |
                                            Klasa(TKlasa::Ger) | Klasa(TKlasa::Ppron12) |
                                            Klasa(TKlasa::Ppron3);
// Participles have classes of their own in PoliMorf; without Pact and Ppas their readings would be
// passed over.
constexpr std::uint32_t kKlasyPrzymiotnika =
    Klasa(TKlasa::Adj) | Klasa(TKlasa::Pact) | Klasa(TKlasa::Ppas);

// Genders: masculine, neuter, feminine; in the plural masculine personal and the rest.
constexpr std::uint16_t kMeskie = M1 | M2 | M3;
constexpr std::uint16_t kNijakie = N1 | N2;
constexpr std::uint16_t kMeskoosobowe = M1 | P1;
constexpr std::uint16_t kNiemeskoosobowe = M2 | M3 | F | N1 | N2 | P2 | P3;

// Adjective places: number (3 singular, 6 plural), gender 1-3, case 1-6 and
// animacy 0-1, the last varying fastest.
constexpr uint8_t kLiczby[] = {3, 6};
constexpr std::string_view kNazwyLiczb[] = {"lp.", "lm."};
constexpr std::string_view kNazwyRodzajow[] = {"m.", "n.", "ż."_cp};
constexpr std::string_view kNazwyZywotnosci[] = {"żyw."_cp, "nieżyw."_cp};

// Opis indexes this by the enumerator's number, so the rows must stand in the order of TOdmienny;
// the assertion below checks their count, not their order.
const TOpisOdmiennego kOpisy[] = {
    {"rzeczownik", "wzór"_cp, "wzory", WzoryRzeczownika(), 0, TRozroznienie::Rodzaj},
    {"czasownik", "klasa", "klasy", KlasyCzasownika(), 1, TRozroznienie::Brak},
    {"przymiotnik", "typ", "typy", TypyPrzymiotnika(), 12, TRozroznienie::Stopien},
};
static_assert(std::size(kOpisy) == 3);

// Adds `tekst` for place `miejsce`, unless `rozne` and an earlier place gave it.
void Dodaj(TFormyWpisu& formy, bool rozne, const CStr& tekst, uint8_t miejsce,
           const TMiejsceFormy& wPoliMorfie) {
  // A repeated text is dropped together with its PoliMorf description. Empty texts are compared
  // like any other, so at most one stays.
  if (rozne)
    for (const TFormaWpisu& f : formy.Wszystkie())
      if (f.Tekst == tekst) return;
  // Both arrays are written at the same index before Ile grows. The builders keep it in range:
  // they reset Ile and add at most 37 forms (adjectives), below Pojemnosc.
  formy.WPoliMorfie[formy.Ile] = wPoliMorfie;
  formy.Formy[formy.Ile++] = {tekst, miejsce};
}

}  // namespace

void FormyRzeczownika(TRzeczownik rzeczownik, uint8_t wartosc, bool rozne, TFormyWpisu& formy) {
  rzeczownik.Deklinacja = wartosc;
  formy.Ile = 0;
  // An Osoba outside 4-6, 0 included, makes the places ask for singular readings.
  const std::uint16_t liczba = rzeczownik.Osoba >= 4 && rzeczownik.Osoba <= 6 ? Pl : Sg;
  CStr forma;
  for (uint8_t przypadek = Mianownik; przypadek <= Narzednik; ++przypadek) {
    OdmienRzeczownik(rzeczownik, przypadek, forma);
    TMiejsceFormy m;
    m.Klasy = kKlasyRzeczownika;
    m.Liczba = liczba;
    m.Przypadek = kPrzypadkiPoliMorfa[przypadek - 1];
    Dodaj(formy, rozne, forma, static_cast<uint8_t>(przypadek - 1), m);
  }
}

void FormyCzasownika(TCzasownik czasownik, uint8_t wartosc, bool rozne, TFormyWpisu& formy) {
  czasownik.Koniugacja = wartosc;
  formy.Ile = 0;
  CStr forma;
  for (uint8_t osoba = 1; osoba <= 6; ++osoba) {
    OdmienCzasownik(czasownik, osoba, forma);
    TMiejsceFormy m;
    m.Klasy = Klasa(TKlasa::Verb);
    // A reading needs to share just one of these bits, not all three.
    m.Forma = Fin | Bedzie | Praet;
    m.Liczba = osoba <= 3 ? Sg : Pl;
    // Persons 4-6 repeat 1-3 with Pl: for 5, (5 - 1) % 3 = 1 gives Sec.
    m.Osoba = kOsobyPoliMorfa[(osoba - 1) % 3];
    Dodaj(formy, rozne, forma, static_cast<uint8_t>(osoba - 1), m);
  }
}

void FormyPrzymiotnika(TPrzymiotnik przymiotnik, uint8_t wartosc, bool rozne, TFormyWpisu& formy) {
  przymiotnik.Odmiana = wartosc;
  formy.Ile = 0;
  CStr forma;
  // Counts the skipped combinations too, since `continue` still runs the inner loop's step. So it
  // stays 36 * number + 12 * gender + 2 * case + animacy, each from 0: the masculine accusative
  // singular is 6 for animacy 0 and 7 for 1.
  uint8_t miejsce = 0;
  for (const uint8_t liczba : kLiczby)
    for (uint8_t rodzaj = 1; rodzaj <= 3; ++rodzaj)
      for (uint8_t przypadek = Mianownik; przypadek <= Narzednik; ++przypadek)
        for (uint8_t zywotnosc = 0; zywotnosc <= 1; ++zywotnosc, ++miejsce) {
          const bool meski = rodzaj == 1;
          const bool pojedyncza = liczba == 3;
          const bool biernikMeski = pojedyncza && meski && przypadek == Biernik;
          // Animacy changes only the masculine accusative singular.
          if (zywotnosc == 1 && !biernikMeski) continue;
          OdmienPrzymiotnik(przymiotnik, liczba, przypadek, rodzaj, zywotnosc, forma);
          TMiejsceFormy m;
          m.Klasy = kKlasyPrzymiotnika;
          m.Liczba = pojedyncza ? Sg : Pl;
          m.Przypadek = kPrzypadkiPoliMorfa[przypadek - 1];
          // The masculine accusative singular has two forms (nowego psa, nowy dom), so each asks
          // only for its own genders.
          if (!pojedyncza) m.Rodzaje = meski ? kMeskoosobowe : kNiemeskoosobowe;
          else if (biernikMeski) m.Rodzaje = zywotnosc == 0 ? (M1 | M2) : M3;
          else m.Rodzaje = meski ? kMeskie : rodzaj == 2 ? kNijakie : F;
          Dodaj(formy, rozne, forma, miejsce, m);
        }
}

std::size_t FormyDoOceny(const TFormyWpisu& formy,
                         std::array<TFormaWMiejscu, kNajwiecejMiejsc>& wynik) {
  // Pojemnosc (72) is above kNajwiecejMiejsc (64), so the cap keeps the writes inside `wynik`.
  const std::size_t ile = std::min(formy.Ile, wynik.size());
  for (std::size_t i = 0; i < ile; ++i) {
    const std::string_view tekst = formy.Formy[i].Tekst.view();
    // A verb's pronoun after it ("boję się") is the entry's own choice.
    const bool czasownik = formy.WPoliMorfie[i].Klasy == Klasa(TKlasa::Verb);
    wynik[i] = {CStr(czasownik ? tekst.substr(0, tekst.find(' ')) : tekst), formy.WPoliMorfie[i]};
  }
  return ile;
}

bool DlaWpisu(const TRzeczownik& rzeczownik, uint8_t wartosc) {
  const bool mnogi = WzorLiczbyMnogiej(wartosc);
  if (rzeczownik.Osoba >= 1 && rzeczownik.Osoba <= 3) return !mnogi;
  if (rzeczownik.Osoba >= 4 && rzeczownik.Osoba <= 6) return mnogi;
  return true;
}

std::uint16_t RodzajeWpisu(const TRzeczownik& rzeczownik) {
  const bool mnoga = rzeczownik.Osoba >= 4 && rzeczownik.Osoba <= 6;
  switch (rzeczownik.Rodzaj) {
    case 1: return mnoga ? kMeskoosobowe : kMeskie;
    case 2: return mnoga ? kNiemeskoosobowe : kNijakie;
    case 3: return mnoga ? kNiemeskoosobowe : F;
    // Every gender bit is set, so an entry whose Rodzaj is not 1-3 rules nothing out.
    default: return 0xFFFF;
  }
}

// Each result is RodzajeWpisu's mask for the same entry or a part of it: a neuter plural, for one,
// loses F, P2 and P3. Cases with nothing to narrow fall through to that function.
std::uint16_t RodzajeZamierzone(const TRzeczownik& rzeczownik) {
  const bool mnoga = rzeczownik.Osoba >= 4 && rzeczownik.Osoba <= 6;
  if (rzeczownik.Rodzaj == 1 && !mnoga) return rzeczownik.Zywotnosc == 0 ? M1 | M2 : M3;
  if (rzeczownik.Rodzaj == 2 && mnoga) return M2 | M3 | N1 | N2;
  if (rzeczownik.Rodzaj == 3 && mnoga) return F;
  return RodzajeWpisu(rzeczownik);
}

const TOpisOdmiennego& Opis(TOdmienny rodzaj) { return kOpisy[static_cast<std::size_t>(rodzaj)]; }

namespace {

// An adjective's place, as FormyPrzymiotnika numbers them: indices into
// kLiczby, genders and cases from 0, and the animacy.
struct TMiejscePrzymiotnika {
  unsigned Liczba, Rodzaj, Przypadek, Zywotnosc;
};

// Undoes the count of FormyPrzymiotnika. Place 26 gives number 26 / 36 = 0, gender 26 / 12 % 3 =
// 2, case 26 / 2 % 6 = 1 and animacy 0: "dopełniacz lp. ż.".
TMiejscePrzymiotnika RozlozMiejsce(uint8_t miejsce) {
  return {miejsce / 36u, miejsce / 12u % 3, miejsce / 2u % 6, miejsce % 2u};
}

}  // namespace

uint8_t MiejsceWypisanej(TOdmienny rodzaj, uint8_t miejsce) {
  if (rodzaj != TOdmienny::Przymiotnik) return miejsce;
  const TMiejscePrzymiotnika m = RozlozMiejsce(miejsce);
  const auto u8 = [](unsigned n) { return static_cast<uint8_t>(n); };
  // The indices from 0 become the program's own values: place 26 asks for number 3, case 2, gender
  // 3, animacy 0.
  return MiejscePrzymiotnika(kLiczby[m.Liczba], u8(m.Przypadek + 1), u8(m.Rodzaj + 1),
                             u8(m.Zywotnosc));
}

void DopiszMiejsce(TOdmienny rodzaj, uint8_t miejsce, std::string& tekst) {
  switch (rodzaj) {
    case TOdmienny::Rzeczownik: tekst += kPrzypadki[miejsce]; return;
    case TOdmienny::Czasownik: tekst += kOsoby[miejsce]; return;
    case TOdmienny::Przymiotnik: break;
  }
  const TMiejscePrzymiotnika m = RozlozMiejsce(miejsce);
  tekst += kPrzypadki[m.Przypadek];
  tekst += ' ';
  tekst += kNazwyLiczb[m.Liczba];
  tekst += ' ';
  tekst += kNazwyRodzajow[m.Rodzaj];
  if (m.Przypadek + 1 == Biernik && m.Liczba == 0 && m.Rodzaj == 0) {
    tekst += ' ';
    tekst += kNazwyZywotnosci[m.Zywotnosc];
  }
}
