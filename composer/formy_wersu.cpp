// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/formy_wersu.h"

#include <algorithm>
#include <iterator>

#include "grammar/czasownik.h"
#include "grammar/przymiotnik.h"
#include "grammar/rzeczownik.h"
#include "grammar/slownik.h"
#include "prosody/klauzula.h"
#include "prosody/litery.h"
#include "prosody/slowo.h"
#include "text/kodowanie.h"

namespace {

// The fixed words, by TKluczIndeksu::A of TRodzajFormy::Stale; a row of two
// holds both forms of a preposition.
struct TStale {
  // An empty second view marks a row of one form; Zbierz skips it, so such a row yields a single
  // form.
  std::string_view Slowa[2];
};
// Rows are found by position alone, so inserting or reordering one changes what key A means to the
// callers.
const TStale kStale[] = {
    {{"nie ma", {}}}, {{"to", {}}},    {{"jak", "niczym"}}, {{"na", {}}},
    {{"o", {}}},      {{"od", "ode"}}, {{"z", "ze"}},
};

// The verb form as the predicate writes it for a subject of `osoba` and
// `rodzaj`: a past tense in "ł" takes "o" or "a", "ieli" becomes "iały".
void DopasujDoPodmiotu(CStr& forma, uint8_t osoba, uint8_t rodzaj) {
  // Genders 0 and 1 keep the bare "ł".
  if (forma.ends_with("ł"_cp)) {
    if (rodzaj == 2) forma.push_back('o');
    else if (rodzaj == 3) forma.push_back('a');
  } else if (forma.ends_with("ieli") && osoba == 6 && rodzaj != 1) {
    // Both endings are four bytes in Windows-1250, so the length stays the same: "mieli" loses
    // "ieli" and becomes "miały".
    forma.drop_back(4);
    forma.append("iały"_cp);
  }
}

// Key 0 accepts any value. As gender and animacy can themselves be 0, callers compare them plus
// one: key 1 asks for gender 0.
bool Zgodna(uint8_t klucz, uint8_t wartosc) { return klucz == 0 || klucz == wartosc; }

// Drops a form that is empty or only spaces, so a gap in an entry's inflection never becomes a
// piece of a line.
void Dodaj(std::vector<TFormaWersu>& formy, const CStr& forma, uint16_t wpis, uint16_t postac) {
  if (forma.empty() || forma.view().find_first_not_of(' ') == std::string_view::npos) return;
  TFormaWersu f = ZmierzForme(forma.view(), wpis);
  f.Forma = postac;
  formy.push_back(f);
}

// Forms come out in store order, and equal spellings are not merged: an adjective alike in two
// genders is listed twice when the key leaves gender open.
std::vector<TFormaWersu> Zbierz(const TKluczIndeksu& k) {
  std::vector<TFormaWersu> formy;
  CStr forma;
  switch (k.Rodzaj) {
    case TRodzajFormy::Rzeczownik:
      for (uint16_t i = WbudowaneRzeczowniki; i < IleRzeczownikow; ++i) {
        const TRzeczownik& r = Rzeczowniki[i];
        if (r.Deklinacja <= 2 || !Zgodna(k.B, r.Osoba) || !Zgodna(k.C, r.Rodzaj + 1) ||
            !Zgodna(k.D, r.Zywotnosc + 1))
          continue;
        // The case goes straight to the inflection without passing Zgodna, so a noun key must name
        // a real one.
        OdmienRzeczownikWZdaniu(r, k.A, TPozycja::BezPrzyimka, forma);
        // Case and number share one code: case 4 of a plural noun gives 4 * 8 + 1 = 33.
        Dodaj(formy, forma, i, static_cast<uint16_t>(k.A * 8 + (r.Osoba > 3)));
      }
      break;
    case TRodzajFormy::Czasownik:
      for (uint16_t i = WbudowaneCzasowniki; i < IleCzasownikow; ++i) {
        const TCzasownik& c = Czasowniki[i];
        if (!Zgodna(k.C, c.Rekcja + 1) || !Zgodna(k.D, c.PrzyimekZaimek % 10 + 1)) continue;
        OdmienCzasownik(c, k.A, forma);
        if (forma.empty()) continue;
        // B filters no verbs; it chooses the ending. B of 3 means gender 2, which adds "o" to a
        // form in "ł".
        DopasujDoPodmiotu(forma, k.A, static_cast<uint8_t>(k.B - 1));
        Dodaj(formy, forma, i, static_cast<uint16_t>(k.A * 4 + k.B));
      }
      break;
    case TRodzajFormy::Przymiotnik:
      for (uint16_t i = WbudowanePrzymiotniki; i < IlePrzymiotnikow; ++i)
        for (uint8_t liczba : {3, 6}) {
          if (!Zgodna(k.A, liczba)) continue;
          for (uint8_t rodzaj = 1; rodzaj <= 3; ++rodzaj) {
            if (!Zgodna(k.C, rodzaj + 1)) continue;
            for (uint8_t zyw = 0; zyw <= 1; ++zyw) {
              if (!Zgodna(k.D, zyw + 1)) continue;
              OdmienPrzymiotnik(Przymiotniki[i], liczba, k.B, rodzaj, zyw, forma);
              Dodaj(formy, forma, i, static_cast<uint16_t>(k.B * 8 + liczba));
            }
          }
        }
      break;
    case TRodzajFormy::Przyslowek:
      for (uint16_t i = WbudowanePrzyslowki; i < IlePrzyslowkow; ++i)
        Dodaj(formy, Przyslowki[i], i, 0);
      break;
    case TRodzajFormy::Otwarcie:
      for (uint16_t i = 0; i < IleInnych; ++i) Dodaj(formy, Inne[i], i, 0);
      break;
    case TRodzajFormy::Stale:
      // A row number past the table gives an empty list.
      if (k.A < std::size(kStale))
        for (uint16_t i = 0; i < 2; ++i)
          if (!kStale[k.A].Slowa[i].empty()) Dodaj(formy, CStr(kStale[k.A].Slowa[i]), i, 0);
      break;
  }
  return formy;
}

// The sort and the bucket split must both use this tuple, or equal measures would not lie in one
// run. It has every field that PasujeWMiejscu and Zasieg read, which lets one form answer for its
// bucket.
auto Miara(const TFormaWersu& f) {
  return std::tie(f.Sylaby, f.Akcenty, f.AkcentyNaKoncu, f.Koniec, f.Jednosylabowy);
}

}  // namespace

TFormaWersu ZmierzForme(std::string_view tekst, uint16_t wpis) {
  TFormaWersu f;
  f.Tekst.assign(tekst);
  f.Wpis = wpis;
  TSkansja s;
  std::size_t pozycja = 0;
  for (std::string_view slowo; !(slowo = NastepneSlowo(tekst, pozycja)).empty();) {
    const TMiaraSlowa miara = MierzSlowo(slowo);
    if (f.Slow == 0) f.Jednosylabowy = miara.Sylaby <= 1;
    if (f.Slow < TFormaWersu::kSlowa) f.Slowa[f.Slow] = miara;
    // The count stops at kSlowa + 1: a form of nine words keeps six measures and Slow 7, which
    // tells DodajForme to measure the text again.
    if (f.Slow <= TFormaWersu::kSlowa) ++f.Slow;
    DodajSlowo(s, miara);
  }
  if (f.Slow == 0) f.Jednosylabowy = true;
  f.Sylaby = static_cast<uint8_t>(std::min<uint32_t>(s.Sylaby, 32));
  // Taken before ZamknijWers, which settles the line's end and may change the stresses; the second
  // mask is taken after it.
  f.Akcenty = static_cast<uint32_t>(s.Akcenty);
  ZamknijWers(s);
  f.AkcentyNaKoncu = static_cast<uint32_t>(s.Akcenty);
  f.Koniec = ZakonczenieWersu(s);
  return f;
}

void DodajForme(TSkansja& wers, const TFormaWersu& f) {
  if (f.Slow > TFormaWersu::kSlowa) {
    DodajTekst(wers, f.Tekst.view());
    return;
  }
  for (uint8_t i = 0; i < f.Slow; ++i) DodajSlowo(wers, f.Slowa[i]);
}

TIndeksForm::TIndeksForm(TKluczIndeksu klucz, std::vector<TFormaWersu> formy)
    : klucz_(klucz), formy_(std::move(formy)) {
  // Sorting comes first because the buckets keep pointers into formy_, which must not be reordered
  // or resized afterwards. Being stable, it leaves forms of one measure in store order.
  std::stable_sort(formy_.begin(), formy_.end(),
                   [](const TFormaWersu& a, const TFormaWersu& b) { return Miara(a) < Miara(b); });
  for (uint32_t i = 0; i < formy_.size(); ++i) {
    // A new bucket opens where the measure changes: measures a, a, b give the runs (0, 2) and (2,
    // 1).
    if (kubly_.empty() || Miara(*kubly_.back().Wzor) != Miara(formy_[i]))
      kubly_.push_back({i, 0, &formy_[i]});
    ++kubly_.back().Ile;
  }
}

const TKlauzula& TIndeksForm::Klauzula(uint32_t pozycja) const {
  if (klauzule_.empty()) {
    klauzule_.reserve(formy_.size());
    // Read in the order of the sorted formy_, so one position serves both lists.
    for (const TFormaWersu& f : formy_) klauzule_.push_back(KlauzulaWersu(f.Tekst.view()));
  }
  return klauzule_[pozycja];
}

const std::array<uint64_t, 64>& TIndeksForm::Zasieg(const TMiejscaWersu& miejsca,
                                                    bool wielosylabowe) const {
  for (const TZasieg& z : zasiegi_)
    if (z.Miejsca == miejsca && z.Wielosylabowe == wielosylabowe) return z.Maski;
  TZasieg& z = zasiegi_.emplace_back();
  z.Miejsca = miejsca;
  z.Wielosylabowe = wielosylabowe;
  z.Maski.fill(0);
  for (uint32_t od = 0; od < 64; ++od)
    for (const TKubel& k : kubly_) {
      const TFormaWersu& f = *k.Wzor;
      if (wielosylabowe && f.Jednosylabowy) continue;
      // The end syllable is a bit number, so it must stay below 64. A form of two syllables that
      // fits from 3 sets bit 5 of Maski[3].
      if (od + f.Sylaby < 64 && PasujeWMiejscu(f, od, miejsca, false))
        z.Maski[od] |= uint64_t{1} << (od + f.Sylaby);
    }
  return z.Maski;
}

bool PasujeWMiejscu(const TFormaWersu& f, uint32_t od, const TMiejscaWersu& miejsca, bool konczy) {
  const uint32_t koniec = od + f.Sylaby;
  if (koniec > 64) return false;
  const uint64_t akcenty = uint64_t{konczy ? f.AkcentyNaKoncu : f.Akcenty} << od;
  // Each stress must fall on a metre position, but a metre position may stay unstressed.
  if ((akcenty & ~miejsca.Metrum) != 0) return false;
  const uint32_t c = miejsca.Srednowka;
  if (c == 0) return true;
  // Only a strict crossing fails here. With the caesura at 7, three syllables from 5 end at 8 and
  // are refused; two end at 7 and go on to the last test.
  if (od < c && c < koniec) return false;
  // A form ending at the caesura needs its last syllable but one stressed: bit 0 for two
  // syllables. A shorter form has no such syllable and is refused.
  return koniec != c || (f.Sylaby >= 2 && (f.Akcenty >> (f.Sylaby - 2) & 1));
}

// Identifies the lexicon by the addresses of three stores and the sizes of six. The pointers are
// only compared, never followed.
TFormyWersu::TOdcisk TFormyWersu::Odcisk() {
  TOdcisk o;
  o.Rzeczowniki = Rzeczowniki.data();
  o.Czasowniki = Czasowniki.data();
  o.Przymiotniki = Przymiotniki.data();
  const uint16_t ile[] = {IleRzeczownikow, IleCzasownikow,  IlePrzymiotnikow,
                          IlePrzyslowkow,  IleRetorycznych, IleInnych};
  std::copy(std::begin(ile), std::end(ile), o.Ile);
  return o;
}

// Indeks, Rymy and CzasownikiORekcji do not call this themselves, so it has to run after a lexicon
// change and before they are used.
void TFormyWersu::Odswiez() {
  const TOdcisk teraz = Odcisk();
  if (teraz == odcisk_) return;
  odcisk_ = teraz;
  indeksy_.clear();
  // These slots hold bare pointers into the indexes just freed, so they must be emptied along with
  // them; the same goes for the spans into rymy_.
  ostatnie_.fill({});
  rymy_.clear();
  ostatnieRymy_.fill({});
  rymyGotowe_ = false;
  for (auto& r : rekcje_) r.clear();
  rekcjeGotowe_ = false;
}

const TIndeksForm& TFormyWersu::Indeks(const TKluczIndeksu& klucz) {
  // Each field gets its own byte, so different keys never give the same number: a noun key with A
  // 1 gives 256.
  const uint64_t liczba = uint64_t{static_cast<uint8_t>(klucz.Rodzaj)} | uint64_t{klucz.A} << 8 |
                          uint64_t{klucz.B} << 16 | uint64_t{klucz.C} << 24 |
                          uint64_t{klucz.D} << 32;
  // The top eight bits of the product pick one of 256 slots. Keys that share a slot only overwrite
  // each other, since the full number is compared.
  TOstatni& ostatni = ostatnie_[(liczba * 0x9E3779B97F4A7C15u) >> 56];
  // The null test matters: an unused slot has Klucz 0, which is also the number of a noun key with
  // all fields 0.
  if (ostatni.Indeks != nullptr && ostatni.Klucz == liczba) return *ostatni.Indeks;
  const TIndeksForm* indeks = nullptr;
  for (const auto& i : indeksy_)
    if (i->Klucz() == klucz) indeks = i.get();
  if (indeks == nullptr) {
    // Held by pointer so that an index keeps its address while the vector grows; ostatnie_ and
    // rymy_ both point to it.
    indeksy_.push_back(std::make_unique<TIndeksForm>(klucz, Zbierz(klucz)));
    indeks = indeksy_.back().get();
  }
  ostatni = {liczba, indeks};
  return *indeks;
}

std::span<const TRymowaForma> TFormyWersu::Rymy(uint64_t klucz) {
  if (!rymyGotowe_) {
    rymyGotowe_ = true;
    std::vector<const TIndeksForm*> konczace;
    for (uint8_t c = 1; c <= 6; ++c) konczace.push_back(&Indeks({TRodzajFormy::Rzeczownik, c}));
    // The verbs in the persons and genders of the dictionary's nouns, which stand as subjects.
    bool klasy[7][4] = {};
    for (uint16_t i = WbudowaneRzeczowniki; i < IleRzeczownikow; ++i) {
      const TRzeczownik& r = Rzeczowniki[i];
      if (r.Deklinacja > 2 && r.Osoba >= 1 && r.Osoba <= 6 && r.Rodzaj <= 3)
        klasy[r.Osoba][r.Rodzaj] = true;
    }
    // Government and preposition stay 0, so each index holds verbs of every kind; the gender is
    // passed plus one.
    for (uint8_t o = 1; o <= 6; ++o)
      for (uint8_t r = 0; r <= 3; ++r)
        if (klasy[o][r])
          konczace.push_back(&Indeks({TRodzajFormy::Czasownik, o, static_cast<uint8_t>(r + 1)}));
    konczace.push_back(&Indeks({TRodzajFormy::Przyslowek}));
    // Forms with rhyme key 0 are left out, so asking for key 0 finds nothing.
    for (const TIndeksForm* indeks : konczace)
      for (uint32_t p = 0; p < indeks->Formy().size(); ++p)
        if (const uint64_t k = indeks->Klauzula(p).Klucz; k != 0) rymy_.push_back({k, indeks, p});
    std::stable_sort(rymy_.begin(), rymy_.end(), [](const TRymowaForma& a, const TRymowaForma& b) {
      return a.Klucz < b.Klucz;
    });
  }
  TOstatnieRymy& ostatnie = ostatnieRymy_[(klucz * 0x9E3779B97F4A7C15u) >> 56];
  if (ostatnie.Klucz == klucz && klucz != 0) return ostatnie.Formy;
  // Only Klucz is compared, so the probe needs no index. Among keys 5, 7, 7, 9, asking for 7 gives
  // places 1 to 3, the end excluded.
  const auto [od, doo] = std::equal_range(
      rymy_.begin(), rymy_.end(), TRymowaForma{klucz, nullptr, 0},
      [](const TRymowaForma& a, const TRymowaForma& b) { return a.Klucz < b.Klucz; });
  ostatnie.Klucz = klucz;
  ostatnie.Formy = std::span<const TRymowaForma>(rymy_).subspan(
      static_cast<std::size_t>(od - rymy_.begin()), static_cast<std::size_t>(doo - od));
  return ostatnie.Formy;
}

std::span<const uint16_t> TFormyWersu::CzasownikiORekcji(uint8_t rekcja) {
  if (!rekcjeGotowe_) {
    rekcjeGotowe_ = true;
    // One pass sorts the verbs by government, in store order; a value above 6 goes in no list, and
    // asking for one returns an empty span.
    for (uint16_t i = WbudowaneCzasowniki; i < IleCzasownikow; ++i)
      if (Czasowniki[i].Rekcja <= 6) rekcje_[Czasowniki[i].Rekcja].push_back(i);
  }
  return rekcja <= 6 ? std::span<const uint16_t>(rekcje_[rekcja]) : std::span<const uint16_t>();
}
