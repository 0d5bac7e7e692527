// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/budowa_wersu.h"

#include <iterator>
#include <optional>

#include "grammar/przyimek.h"
#include "grammar/rzeczownik.h"
#include "grammar/slownik.h"
#include "text/narzedzia.h"

namespace {

// The slots of a line's sentence, each filled from one index.
enum class TMiejsce : uint8_t {
  Inne,       // an opening word
  PrzymPodm,  // the subject's adjective
  Podmiot,    // the subject: a dictionary noun of the drawn person and gender
  Przysl,     // an adverb
  Czas,       // the predicate's verb, agreeing with the subject
  Przyimek,   // the preposition the verb puts before its object
  PrzymDop,   // the object's adjective
  Dop,        // the object in the verb's case ("nie ma": the genitive)
  NieMa,      // "nie ma"
  To,         // "to"
  Jak,        // "jak" or "niczym"
  Pierwszy,   // the first noun of a comparison
};

// A slot of a pattern: 0 in Pomin for a slot the sentence needs; for one it
// may leave out, the odds of leaving it out against filling it, 1 to Pomin.
struct TMiejsceWzoru {
  TMiejsce Co;
  uint8_t Pomin = 0;
};

enum class TRekcjaWzoru : uint8_t { ZDopelnieniem, BezDopelnienia, Dowolna };

// The patterns, as sentences of the line composer that the checker parses:
// subject, predicate, object (A, B), object first (D, F), "nie ma" (J), "to"
// (I), a comparison (H). A pattern stands with the verbs of its government;
// Waga is its share among the patterns that fit.
struct TWzorWersu {
  uint8_t Waga;
  TRekcjaWzoru Rekcja;
  uint8_t Ile;
  TMiejsceWzoru Miejsca[8];
};
using M = TMiejsce;
constexpr TWzorWersu kWzory[] = {
    {30,
     TRekcjaWzoru::ZDopelnieniem,
     8,
     {{M::Inne, 7},
      {M::PrzymPodm, 1},
      {M::Podmiot},
      {M::Przysl, 2},
      {M::Czas},
      {M::Przyimek},
      {M::PrzymDop, 1},
      {M::Dop}}},
    {10,
     TRekcjaWzoru::BezDopelnienia,
     5,
     {{M::Inne, 7}, {M::PrzymPodm, 1}, {M::Podmiot}, {M::Przysl, 2}, {M::Czas}}},
    {6,
     TRekcjaWzoru::BezDopelnienia,
     5,
     {{M::Inne, 7}, {M::PrzymPodm, 1}, {M::Podmiot}, {M::Czas}, {M::Przysl}}},
    {12,
     TRekcjaWzoru::ZDopelnieniem,
     7,
     {{M::Inne, 7},
      {M::Przyimek},
      {M::PrzymDop, 1},
      {M::Dop},
      {M::Czas},
      {M::PrzymPodm, 1},
      {M::Podmiot}}},
    {6,
     TRekcjaWzoru::BezDopelnienia,
     4,
     {{M::Inne, 7}, {M::Czas}, {M::PrzymPodm, 1}, {M::Podmiot}}},
    {10,
     TRekcjaWzoru::ZDopelnieniem,
     7,
     {{M::Inne, 7},
      {M::Przyimek},
      {M::PrzymDop, 1},
      {M::Dop},
      {M::PrzymPodm, 1},
      {M::Podmiot},
      {M::Czas}}},
    {8, TRekcjaWzoru::Dowolna, 4, {{M::Inne, 7}, {M::NieMa}, {M::PrzymDop, 1}, {M::Dop}}},
    {6, TRekcjaWzoru::Dowolna, 3, {{M::Inne, 7}, {M::To}, {M::Podmiot}}},
    {12,
     TRekcjaWzoru::Dowolna,
     5,
     {{M::Inne, 7}, {M::Pierwszy, 1}, {M::Jak}, {M::PrzymPodm, 1}, {M::Podmiot}}},
    {2, TRekcjaWzoru::Dowolna, 1, {{M::Czas}}},  // E: a verb in the first person alone
};
enum : uint8_t { kABDop, kAB0, kABPrzysl, kD, kD0, kF, kJ, kI, kH, kE };
static_assert(std::size(kWzory) == kE + 1);

constexpr int kNajwiecejMiejsc = 8;

// Draws for a slot of a line with a dictionary that names classes, where a
// draw that does not fit its neighbours' meaning is drawn again; so is one
// among the latest words (k.Slowa) in the first three quarters of the tries
// of a line (BudujWers) that asks for it, the rest taking such a word when no
// other fits.
constexpr int kProbyZnaczenia = 24;

// The kind of content word that slot `m` holds, if any.
std::optional<TRodzajSlowa> RodzajSlowa(TMiejsce m) {
  switch (m) {
    case TMiejsce::Podmiot:
    case TMiejsce::Dop:
    case TMiejsce::Pierwszy: return TRodzajSlowa::Rzeczownik;
    case TMiejsce::Czas: return TRodzajSlowa::Czasownik;
    case TMiejsce::PrzymPodm:
    case TMiejsce::PrzymDop: return TRodzajSlowa::Przymiotnik;
    case TMiejsce::Przysl: return TRodzajSlowa::Przyslowek;
    default: return std::nullopt;
  }
}

// What the line's grammar hangs on, drawn before its words.
struct TParametry {
  uint8_t Wzor = kABDop;
  uint8_t Osoba = 3, Rodzaj = 1, Zywotnosc = 0;  // the subject's
  uint8_t Rekcja = 0, Przyimek = 0;              // the verb's government, its preposition (0-4)
  uint8_t Przypadek = 0;                         // the object's case
};

// One line being filled, from its last slot to its first.
class TWypelnianie {
 public:
  TWypelnianie(TKompozytor& k, const TZamowienieWersu& z, const TParametry& p, bool bezPowtorzen)
      : k_(k), z_(z), p_(p), wolny_(z.Sylaby == 0), bezPowtorzen_(bezPowtorzen) {
    const TWzorWersu& w = kWzory[p.Wzor];
    // With classes a comparison with no verb has its first side and no opening.
    const bool porownanie = SlownikZKlasami && p.Wzor == kH;
    for (int i = 0; i < w.Ile; ++i) {
      if (w.Miejsca[i].Co == M::Przyimek && p.Przyimek == 0) continue;
      if (porownanie && w.Miejsca[i].Co == M::Inne) continue;
      miejsca_[ile_++] = w.Miejsca[i];
      if (porownanie && w.Miejsca[i].Co == M::Pierwszy) miejsca_[ile_ - 1].Pomin = 0;
    }
    for (int i = 0; i + 1 < ile_; ++i)
      if (miejsca_[i].Co == M::Przyimek) poPrzyimku_ = i + 1;
    if (!wolny_) Zasiegi();
  }

  // Fills every slot; false when some slot has no form that fits.
  bool Wypelnij() {
    uint32_t koniec = wolny_ ? 0 : z_.Sylaby;
    for (int i = ile_ - 1; i >= 0; --i)
      if (!Wypelnij(i, koniec)) return false;
    return wolny_ || koniec == 0;
  }

  // The line's words, one space between them.
  void Tekst(std::string& linia) const {
    linia.clear();
    for (int i = 0; i < ile_; ++i) {
      if (formy_[i] == nullptr) continue;
      if (!linia.empty()) linia += ' ';
      linia += formy_[i]->Tekst.view();
    }
  }

  TKoniecWersu Koniec() const { return {indeksy_[ile_ - 1], pozycje_[ile_ - 1]}; }

  // Notes the line's content words among the latest words.
  void Zapamietaj() const {
    for (int i = 0; i < ile_; ++i)
      if (const auto rodzaj = RodzajSlowa(miejsca_[i].Co); rodzaj && formy_[i] != nullptr)
        k_.Slowa.Dodaj(*rodzaj, formy_[i]->Wpis);
  }

  // The closed scansion of the line, from its forms' measures: SkansjaWersu
  // of its text.
  TSkansja Skansja() const {
    TSkansja s;
    for (int i = 0; i < ile_; ++i)
      if (formy_[i] != nullptr) DodajForme(s, *formy_[i]);
    ZamknijWers(s);
    return s;
  }

 private:
  TKluczIndeksu Klucz(int i) const {
    using R = TRodzajFormy;
    const auto u = [](int v) { return static_cast<uint8_t>(v); };
    switch (miejsca_[i].Co) {
      case M::Inne: return {R::Otwarcie};
      case M::Podmiot: return {R::Rzeczownik, 1, p_.Osoba, u(p_.Rodzaj + 1), u(p_.Zywotnosc + 1)};
      case M::PrzymPodm:
        return {R::Przymiotnik, p_.Osoba, 1, u(p_.Rodzaj + 1), u(p_.Zywotnosc + 1)};
      case M::Pierwszy: return {R::Rzeczownik, 1};
      case M::Przysl: return {R::Przyslowek};
      case M::Czas:
        if (p_.Wzor == kE) return {R::Czasownik, 1, 2};
        return {R::Czasownik, p_.Osoba, u(p_.Rodzaj + 1), u(p_.Rekcja + 1), u(p_.Przyimek + 1)};
      case M::Przyimek: return {R::Stale, u(kStalePrzyimek - 1 + p_.Przyimek)};
      case M::PrzymDop: {
        if (dop_ < 0 || formy_[dop_] == nullptr) return {R::Przymiotnik, 0, p_.Przypadek};
        const TRzeczownik& r = Rzeczowniki[formy_[dop_]->Wpis];
        return {R::Przymiotnik, r.Osoba, p_.Przypadek, u(r.Rodzaj + 1), u(r.Zywotnosc + 1)};
      }
      case M::Dop: return {R::Rzeczownik, p_.Przypadek};
      case M::NieMa: return {R::Stale, kStaleNieMa};
      case M::To: return {R::Stale, kStaleTo};
      case M::Jak: return {R::Stale, kStaleJak};
    }
    return {};
  }

  // After a preposition of one syllable a monosyllable would take the stress
  // from it (na wiek): the object's words there have two syllables or more.
  bool Wielosylabowe(int i) const {
    return poPrzyimku_ > 0 && (miejsca_[i].Co == M::PrzymDop || miejsca_[i].Co == M::Dop);
  }

  // For each slot i, the syllables at which slots 0 to i - 1 may end, as a
  // mask: made once, before any slot is filled, since a slot is filled only
  // after every slot to its right.
  void Zasiegi() {
    uint64_t zasieg = 1;
    for (int j = 0; j < ile_; ++j) {
      zasiegi_[j] = zasieg;
      if (zasieg == 0 || j + 1 == ile_) continue;
      const auto& maski = k_.Formy.Indeks(Klucz(j)).Zasieg(z_.Miejsca, Wielosylabowe(j));
      uint64_t dalej = miejsca_[j].Pomin > 0 ? zasieg : 0;
      for (uint64_t s = zasieg; s != 0; s &= s - 1) dalej |= maski[__builtin_ctzll(s)];
      zasieg = dalej;
    }
  }
  uint64_t Zasieg(int i) const { return zasiegi_[i]; }

  bool Pasuje(const TFormaWersu& f, uint32_t koniec, uint64_t zasieg, bool ostatni,
              bool wielosylabowe) const {
    if (wielosylabowe && f.Jednosylabowy) return false;
    if (ostatni && z_.Zakonczenie != TZakonczenie::Brak && f.Koniec != z_.Zakonczenie) return false;
    if (wolny_) return true;
    if (f.Sylaby > koniec) return false;
    const uint32_t od = koniec - f.Sylaby;
    return (zasieg >> od & 1) && PasujeWMiejscu(f, od, z_.Miejsca, ostatni);
  }

  void Zapisz(int i, const TIndeksForm* indeks, uint32_t pozycja, uint32_t& koniec) {
    indeksy_[i] = indeks;
    pozycje_[i] = pozycja;
    formy_[i] = &indeks->Formy()[pozycja];
    if (!wolny_) koniec -= formy_[i]->Sylaby;
    if (miejsca_[i].Co == M::Dop) dop_ = i;
    if (miejsca_[i].Co == M::Podmiot) podmiot_ = i;
    if (miejsca_[i].Co == M::Czas) czas_ = i;
  }

  // The entry that slot j holds, or -1 for a slot not filled (yet).
  int32_t Wpis(int j) const { return j >= 0 && formy_[j] != nullptr ? formy_[j]->Wpis : -1; }

  // With classes: true when entry `wpis` may fill slot i beside the slots to
  // its right, filled before it (composer/dobor.h says what fits what).
  bool PasujeZnaczeniem(int i, uint16_t wpis) const {
    const int32_t podmiot = Wpis(podmiot_), czas = Wpis(czas_), dop = Wpis(dop_);
    const auto klasy = [](int32_t n) { return Rzeczowniki[static_cast<std::size_t>(n)].Klasy; };
    switch (miejsca_[i].Co) {
      case M::Podmiot: return czas < 0 || KlasyPasuja(klasy(wpis), Czasowniki[czas].Podmiot);
      case M::Czas:
        // The first person's verb alone takes no object.
        if (p_.Wzor == kE)
          return Czasowniki[wpis].Rekcja == 0 &&
                 KlasyPasuja(KlasyZaimkow, Czasowniki[wpis].Podmiot);
        return (podmiot < 0 || KlasyPasuja(klasy(podmiot), Czasowniki[wpis].Podmiot)) &&
               (dop < 0 || KlasyPasuja(klasy(dop), Czasowniki[wpis].Dopelnienie));
      case M::Dop: return czas < 0 || KlasyPasuja(klasy(wpis), Czasowniki[czas].Dopelnienie);
      case M::PrzymPodm:
        return podmiot < 0 || KlasyPasuja(klasy(podmiot), Przymiotniki[wpis].Klasy);
      case M::PrzymDop: return dop < 0 || KlasyPasuja(klasy(dop), Przymiotniki[wpis].Klasy);
      case M::Pierwszy: {
        if (podmiot < 0) return true;
        const TKlasy a = klasy(wpis), b = klasy(podmiot);
        return a.Puste() || b.Puste() || !(a & b).Puste();
      }
      default: return true;
    }
  }

  // True when entry `wpis` in slot i is among the latest words.
  bool Powtorzony(int i, uint16_t wpis) const {
    const auto rodzaj = RodzajSlowa(miejsca_[i].Co);
    return rodzaj && k_.Slowa.Uzyte(*rodzaj, wpis);
  }

  // The preposition in the form that the phrase after it asks for.
  bool WypelnijPrzyimek(int i, uint32_t& koniec) {
    std::string fraza;
    for (int j = i + 1; j < ile_; ++j)
      if (formy_[j] != nullptr) {
        fraza += formy_[j]->Tekst.view();
        fraza += ' ';
      }
    TCzasownik czasownik;
    czasownik.PrzyimekZaimek = p_.Przyimek;
    const uint16_t dop = dop_ >= 0 && formy_[dop_] ? formy_[dop_]->Wpis : 0;
    const CStr zSpacja = DobierzPrzyimek(czasownik, dop, fraza);
    std::string_view przyimek = zSpacja.view();
    if (przyimek.ends_with(' ')) przyimek.remove_suffix(1);
    const TIndeksForm& indeks = k_.Formy.Indeks(Klucz(i));
    const uint64_t zasieg = wolny_ ? ~uint64_t{0} : Zasieg(i);
    for (uint32_t p = 0; p < indeks.Formy().size(); ++p)
      if (przyimek == indeks.Formy()[p].Tekst.view() &&
          Pasuje(indeks.Formy()[p], koniec, zasieg, false, false)) {
        Zapisz(i, &indeks, p, koniec);
        return true;
      }
    return false;
  }

  bool Wypelnij(int i, uint32_t& koniec) {
    const bool ostatni = i == ile_ - 1;
    if (miejsca_[i].Co == M::Przyimek) return WypelnijPrzyimek(i, koniec);
    const uint64_t zasieg = wolny_ ? ~uint64_t{0} : Zasieg(i);
    if (ostatni && z_.Koniec.Jest()) {
      if (!Pasuje(z_.Koniec.Forma(), koniec, zasieg, true, false)) return false;
      Zapisz(i, z_.Koniec.Indeks, z_.Koniec.Pozycja, koniec);
      return true;
    }
    const TIndeksForm& indeks = k_.Formy.Indeks(Klucz(i));
    const bool wielo = Wielosylabowe(i);
    const auto Pasujacy = [&](const TIndeksForm::TKubel& b) {
      return Pasuje(*b.Wzor, koniec, zasieg, ostatni, wielo);
    };
    uint32_t ile = 0;
    for (const auto& b : indeks.Kubly())
      if (Pasujacy(b)) ile += b.Ile;
    const bool mozePominac = miejsca_[i].Pomin > 0 && (wolny_ || (zasieg >> koniec & 1));
    const uint32_t pominiecia = mozePominac ? (ile > 0 ? ile * miejsca_[i].Pomin : 1) : 0;
    if (ile + pominiecia == 0) return false;
    // A subject and an object are two nouns: a draw of the other's noun is drawn again.
    const int inny = miejsca_[i].Co == M::Dop ? podmiot_ : miejsca_[i].Co == M::Podmiot ? dop_ : -1;
    // With classes a draw whose meaning does not fit is drawn again, too.
    const int proby = SlownikZKlasami ? kProbyZnaczenia : 4;
    for (int proba = 0; proba < proby; ++proba) {
      uint32_t r = k_.LosowaPonizej(ile + pominiecia);
      if (r >= ile) return true;  // left out
      for (const auto& b : indeks.Kubly()) {
        if (!Pasujacy(b)) continue;
        if (r >= b.Ile) {
          r -= b.Ile;
          continue;
        }
        const uint32_t p = b.Od + r;
        if (inny >= 0 && formy_[inny] != nullptr && indeks.Formy()[p].Wpis == formy_[inny]->Wpis)
          break;
        if (SlownikZKlasami && !PasujeZnaczeniem(i, indeks.Formy()[p].Wpis)) break;
        if (bezPowtorzen_ && Powtorzony(i, indeks.Formy()[p].Wpis)) break;
        Zapisz(i, &indeks, p, koniec);
        return true;
      }
    }
    return false;
  }

  TKompozytor& k_;
  const TZamowienieWersu& z_;
  const TParametry& p_;
  const bool wolny_;         // no count: any syllables
  const bool bezPowtorzen_;  // with classes: none of the latest words
  TMiejsceWzoru miejsca_[kNajwiecejMiejsc];
  int ile_ = 0;
  int poPrzyimku_ = 0;  // the first slot after the preposition; 0 none
  int dop_ = -1, podmiot_ = -1, czas_ = -1;
  const TFormaWersu* formy_[kNajwiecejMiejsc] = {};
  const TIndeksForm* indeksy_[kNajwiecejMiejsc] = {};
  uint32_t pozycje_[kNajwiecejMiejsc] = {};
  uint64_t zasiegi_[kNajwiecejMiejsc] = {};
};

bool PasujeRekcja(TRekcjaWzoru r, uint8_t rekcja) {
  return r == TRekcjaWzoru::Dowolna || (r == TRekcjaWzoru::BezDopelnienia) == (rekcja == 0);
}

// A pattern among `wzory` by their weights; one draw.
uint8_t LosujWzor(TKompozytor& k, std::initializer_list<uint8_t> wzory) {
  uint32_t suma = 0;
  for (uint8_t w : wzory) suma += kWzory[w].Waga;
  uint32_t r = k.LosowaPonizej(suma);
  for (uint8_t w : wzory) {
    if (r < kWzory[w].Waga) return w;
    r -= kWzory[w].Waga;
  }
  return *wzory.begin();
}

void UstawPodmiot(TParametry& p, const TRzeczownik& r) {
  p.Osoba = r.Osoba;
  p.Rodzaj = r.Rodzaj;
  p.Zywotnosc = r.Zywotnosc;
}

void UstawCzasownik(TParametry& p, const TCzasownik& c) {
  p.Rekcja = c.Rekcja;
  p.Przyimek = c.PrzyimekZaimek % 10 <= 4 ? c.PrzyimekZaimek % 10 : 0;
  p.Przypadek = p.Rekcja;
}

// A dictionary noun that may be a subject; false when the draw gave none.
bool LosujPodmiot(TKompozytor& k, TParametry& p) {
  if (IleRzeczownikow <= WbudowaneRzeczowniki) return false;
  const TRzeczownik& r =
      Rzeczowniki[WbudowaneRzeczowniki + k.LosowaPonizej(IleRzeczownikow - WbudowaneRzeczowniki)];
  if (r.Deklinacja <= 2) return false;
  UstawPodmiot(p, r);
  return true;
}

bool LosujCzasownik(TKompozytor& k, TParametry& p) {
  if (IleCzasownikow <= WbudowaneCzasowniki) return false;
  UstawCzasownik(
      p, Czasowniki[WbudowaneCzasowniki + k.LosowaPonizej(IleCzasownikow - WbudowaneCzasowniki)]);
  return true;
}

// A verb of government `rekcja`; false when the dictionary has none.
bool LosujCzasownikORekcji(TKompozytor& k, TParametry& p, uint8_t rekcja) {
  const std::span<const uint16_t> czasowniki = k.Formy.CzasownikiORekcji(rekcja);
  if (czasowniki.empty()) return false;
  UstawCzasownik(p,
                 Czasowniki[czasowniki[k.LosowaPonizej(static_cast<uint32_t>(czasowniki.size()))]]);
  return true;
}

// The parameters of a line that ends with any form.
bool LosujParametry(TKompozytor& k, TParametry& p) {
  if (!LosujPodmiot(k, p) || !LosujCzasownik(k, p)) return false;
  const bool zDop = p.Rekcja != 0;
  // With classes no line is a comparison with no verb.
  if (SlownikZKlasami)
    p.Wzor = zDop ? LosujWzor(k, {kABDop, kD, kF, kJ, kI, kE})
                  : LosujWzor(k, {kAB0, kABPrzysl, kD0, kJ, kI, kE});
  else
    p.Wzor = zDop ? LosujWzor(k, {kABDop, kD, kF, kJ, kI, kH, kE})
                  : LosujWzor(k, {kAB0, kABPrzysl, kD0, kJ, kI, kH, kE});
  if (p.Wzor == kJ) p.Przypadek = Dopelniacz;
  return PasujeRekcja(kWzory[p.Wzor].Rekcja, p.Rekcja);
}

// The parameters of a line that ends with `koniec`: a pattern whose last
// slot holds it, and the grammar it asks for.
bool ParametryKonca(TKompozytor& k, const TKoniecWersu& koniec, TParametry& p) {
  const TKluczIndeksu& klucz = koniec.Indeks->Klucz();
  const uint16_t wpis = koniec.Forma().Wpis;
  switch (klucz.Rodzaj) {
    case TRodzajFormy::Rzeczownik:
      if (klucz.A == Mianownik) {
        UstawPodmiot(p, Rzeczowniki[wpis]);
        p.Wzor = SlownikZKlasami ? LosujWzor(k, {kD, kI}) : LosujWzor(k, {kD, kI, kH});
        if (p.Wzor != kD) return true;
        if (!LosujCzasownik(k, p)) return false;
        if (p.Rekcja == 0) p.Wzor = kD0;
        return true;
      }
      if (!LosujPodmiot(k, p)) return false;
      p.Wzor = klucz.A == Dopelniacz ? LosujWzor(k, {kABDop, kJ}) : uint8_t{kABDop};
      if (p.Wzor == kJ) {
        p.Przypadek = Dopelniacz;
        return true;
      }
      return LosujCzasownikORekcji(k, p, klucz.A);
    case TRodzajFormy::Czasownik: {
      const TIndeksForm& podmioty =
          k.Formy.Indeks({TRodzajFormy::Rzeczownik, Mianownik, klucz.A, klucz.B});
      if (podmioty.Puste()) return false;
      UstawPodmiot(
          p,
          Rzeczowniki[podmioty
                          .Formy()[k.LosowaPonizej(static_cast<uint32_t>(podmioty.Formy().size()))]
                          .Wpis]);
      UstawCzasownik(p, Czasowniki[wpis]);
      p.Wzor = p.Rekcja == 0 ? kAB0 : kF;
      return true;
    }
    case TRodzajFormy::Przyslowek:
      p.Wzor = kABPrzysl;
      return LosujPodmiot(k, p) && LosujCzasownikORekcji(k, p, 0);
    default: return false;
  }
}

void DodajZnakKonca(TKompozytor& k, std::string& linia) {
  const uint32_t m = k.LosowaPonizej(20);
  if (m == 0) linia += '!';
  else if (m == 1) linia += "...";
}

}  // namespace

TZamowienieWersu ZamowienieWersu(const TMiaraWersu& miara, uint32_t sylaby) {
  TZamowienieWersu z;
  z.Sylaby = sylaby;
  z.Wymogi = WymogiWersu(miara, sylaby);
  z.Zakonczenie = ZakonczenieDla(miara, sylaby);
  z.Miejsca.Metrum = MaskaMetrum(miara.Metrum);
  z.Miejsca.Srednowka = miara.Srednowka.Przed;
  return z;
}

TZamowienieWersu ZamowienieWersu(const TForma& forma, uint32_t sylaby) {
  return ZamowienieWersu(MiaraWersu(forma, 0), sylaby);
}

bool MozeKonczyc(const TFormaWersu& f, const TZamowienieWersu& z) {
  if (z.Zakonczenie != TZakonczenie::Brak && f.Koniec != z.Zakonczenie) return false;
  if (z.Sylaby == 0) return true;
  return f.Sylaby <= z.Sylaby && PasujeWMiejscu(f, z.Sylaby - f.Sylaby, z.Miejsca, true);
}

bool KoniecPowtorzony(const TKompozytor& k, const TKoniecWersu& koniec) {
  if (!SlownikZKlasami) return false;
  std::optional<TRodzajSlowa> rodzaj;
  switch (koniec.Indeks->Klucz().Rodzaj) {
    case TRodzajFormy::Rzeczownik: rodzaj = TRodzajSlowa::Rzeczownik; break;
    case TRodzajFormy::Czasownik: rodzaj = TRodzajSlowa::Czasownik; break;
    case TRodzajFormy::Przymiotnik: rodzaj = TRodzajSlowa::Przymiotnik; break;
    case TRodzajFormy::Przyslowek: rodzaj = TRodzajSlowa::Przyslowek; break;
    default: break;
  }
  return rodzaj && k.Slowa.Uzyte(*rodzaj, koniec.Forma().Wpis);
}

TKoniecWersu BudujWers(TKompozytor& k, const TZamowienieWersu& zamowienie, int proby,
                       std::string& linia) {
  k.Formy.Odswiez();
  if (SlownikZKlasami) k.Slowa.NowyWers();
  for (int proba = 0; proba < proby; ++proba) {
    TParametry p;
    const bool parametry =
        zamowienie.Koniec.Jest() ? ParametryKonca(k, zamowienie.Koniec, p) : LosujParametry(k, p);
    if (!parametry) continue;
    TWypelnianie w(k, zamowienie, p,
                   SlownikZKlasami && zamowienie.BezPowtorzen && proba < proby * 3 / 4);
    if (!w.Wypelnij()) continue;
    w.Tekst(linia);
    if (linia.empty()) continue;
    linia[0] = static_cast<char>(Wielka(static_cast<uint8_t>(linia[0])));
    DodajZnakKonca(k, linia);
    const TSkansja skansja = w.Skansja();
    if (zamowienie.Sylaby != 0 && skansja.Sylaby != zamowienie.Sylaby) continue;
    if (!Spelnia(skansja, zamowienie.Wymogi)) continue;
    if (zamowienie.Zakonczenie != TZakonczenie::Brak &&
        ZakonczenieWersu(skansja) != zamowienie.Zakonczenie)
      continue;
    if (SlownikZKlasami) w.Zapamietaj();
    return w.Koniec();
  }
  return {};
}
