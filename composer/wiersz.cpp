// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/wiersz.h"

#include <algorithm>

#include "composer/budowa_wersu.h"
#include "composer/wers.h"
#include "prosody/klauzula.h"
#include "prosody/ocena_rymu.h"

namespace {

// Forms of one rhyme key looked at for partners, from a drawn place on.
constexpr uint32_t kPartnerzyDoOceny = 64;
// Partners a closing line is built around before the poem gives up.
constexpr int kPartnerzyDoBudowy = 12;
// Tries of the builder for a line around one partner.
constexpr int kProbyZPartnerem = 6;
// Lines built for a place that opens a rhyme (or has none) before the poem gives up.
constexpr int kProbyOtwarcia = 8;
constexpr int kProbyOtwarciaSzerokie = 32;
// Times the whole poem is begun again when a line could not be made: first
// quickly, then, in a poem longer than a stanza, searching wider
// (TPisanie::szeroko_).
constexpr int kProbyWiersza = 12;
constexpr int kProbySzerokie = 48;
// The last tries of a poem, in which a rhyme partner may be among the latest
// words (a dictionary with classes).
constexpr int kProbyZPowtorzeniami = 3;

// A grammatical pair by the words' forms, or by their spelling alone (two
// forms that read alike, as a reader takes them): either counts.
bool Gramatyczna(const TKlauzula& a, const TKlauzula& b, TPostacSlowa pa, TPostacSlowa pb) {
  return OcenRym(a, b, pa, pb).Gramatyczny || OcenRym(a, b).Gramatyczny;
}

// The endings (bit of TZakonczenie) that lines of `m` may take.
uint32_t Zakonczenia(const TMiaraWersu& m) {
  const uint32_t od = NajmniejSylab(m), doo = NajwiecejSylab(m);
  if (doo == 0) return 1u << static_cast<int>(ZakonczenieDla(m, 0));
  uint32_t maska = 0;
  for (uint32_t n = od; n <= doo; ++n) maska |= 1u << static_cast<int>(ZakonczenieDla(m, n));
  return maska;
}

// One poem being written.
class TPisanie {
 public:
  TPisanie(TKompozytor& k, const TZamowienieWiersza& z, std::span<std::string> wersy)
      : k_(k), z_(z), wersy_(wersy) {
    for (int i = 0; i < z.Wersy; ++i) {
      pierwszy_[i] = i;
      for (int j = 0; j < i; ++j)
        if (z.Linie[i].Rym != 0 && z.Linie[j].Rym == z.Linie[i].Rym) {
          pierwszy_[i] = j;
          break;
        }
    }
  }

  // Writes every line; false when some line could not meet its order after
  // every try of the whole poem (that line is then a plain one).
  bool Pisz() {
    const int proby = kProbyWiersza + (z_.Wersy > kWersyStrofy ? kProbySzerokie : 0);
    // A poem begun again forgets the words of the lines it drops.
    const TPamiecSlow slowa = k_.Slowa;
    for (int proba = 0; proba < proby; ++proba) {
      if (proba > 0 && SlownikZKlasami) k_.Slowa = slowa;
      szeroko_ = proba >= kProbyWiersza;
      // A stanza keeps off the latest words in every try but the last few;
      // a longer poem, whose lines the words of the three poems before would
      // bind too tightly, does not.
      bezPowtorzen_ = z_.Wersy <= kWersyStrofy && proba + kProbyZPowtorzeniami < proby;
      int i = 0;
      while (i < z_.Wersy && Wers(i)) ++i;
      if (i == z_.Wersy) {
        Zapamietaj();
        return true;
      }
    }
    // The last try's lines stand; those it could not make are plain lines,
    // which may meet an order that asks little.
    for (int i = 0; i < z_.Wersy; ++i) {
      if (!zrobiony_[i]) {
        PiszWers(k_, 0, wersy_[i]);
        k_.Przeniesienie.clear();
      }
    }
    return SpelniaZamowienie(z_, wersy_);
  }

 private:
  const TMiaraWersu& Miara(int i) const { return z_.Linie[i]; }
  int Proby() const { return std::max(1, k_.ProbyNaWers); }

  bool Wers(int i) {
    bool jest;
    if (Miara(i).Rym == 0) jest = Wolny(i);
    else if (pierwszy_[i] == i) jest = Otworz(i);
    else jest = Zamknij(i);
    zrobiony_[i] = jest;
    for (int j = i + 1; j < z_.Wersy; ++j) zrobiony_[j] = false;
    return jest;
  }

  // A length for line i: its count, or one drawn from its range; 0 for any.
  uint32_t Dlugosc(int i) {
    const uint32_t od = NajmniejSylab(Miara(i)), doo = NajwiecejSylab(Miara(i));
    if (doo == 0) return 0;
    return od + k_.LosowaPonizej(doo - od + 1);
  }

  // The lengths of line i that end as `koniec`, as a mask of syllable counts:
  // 1 (bit 0) for any number, 0 for none.
  uint64_t DlugosciOKoncu(int i, TZakonczenie koniec) const {
    const uint32_t od = NajmniejSylab(Miara(i)), doo = NajwiecejSylab(Miara(i));
    if (doo == 0) return ZakonczenieDla(Miara(i), 0) == koniec ? 1 : 0;
    uint64_t maska = 0;
    for (uint32_t n = od; n <= doo; ++n)
      if (ZakonczenieDla(Miara(i), n) == koniec) maska |= uint64_t{1} << n;
    return maska;
  }

  // A length of line i that ends as line `p` does: drawn when there are several.
  uint32_t DlugoscDoPary(int i, int p) {
    const uint64_t maska = DlugosciOKoncu(i, ZakonczenieDla(Miara(p), sylaby_[p]));
    if (maska <= 1) return 0;
    uint32_t r = k_.LosowaPonizej(static_cast<uint32_t>(__builtin_popcountll(maska)));
    uint64_t m = maska;
    while (r-- > 0) m &= m - 1;
    return static_cast<uint32_t>(__builtin_ctzll(m));
  }
  // The same without a draw, for judging partners ahead: the length of line
  // p when line i may have it, else the shortest that ends alike.
  uint32_t DlugoscDoOceny(int i, int p) const {
    const uint64_t maska = DlugosciOKoncu(i, ZakonczenieDla(Miara(p), sylaby_[p]));
    if (maska <= 1) return 0;
    if (sylaby_[p] < 64 && (maska >> sylaby_[p] & 1)) return sylaby_[p];
    return static_cast<uint32_t>(__builtin_ctzll(maska));
  }

  // A line of a stanza keeps off the latest words in its own first tries.
  TZamowienieWersu Zamowienie(int i, uint32_t sylaby) const {
    TZamowienieWersu z = ZamowienieWersu(Miara(i), sylaby);
    z.BezPowtorzen = z_.Wersy <= kWersyStrofy;
    return z;
  }

  // True when `slowo` is no rhyme word of the composer's latest stanzas nor
  // of lines 0 to i - 1.
  bool SlowoWolne(const CStr& slowo, int i) const {
    if (slowo.empty() || k_.Rymy.Uzyte(slowo)) return false;
    for (int j = 0; j < i; ++j)
      if (Miara(j).Rym != 0 && klauzule_[j].Slowo == slowo) return false;
    return true;
  }

  // True when rhyme `r` may end a line of the letter that line `p` opens,
  // once lines 0 to i - 1 stand, beside the rhymes `wybrane` (count `ile`)
  // chosen ahead for that letter: a free word, and a good rhyme with each.
  bool DobryPartner(const TKlauzula& r, int p, int i, const TKlauzula* const* wybrane,
                    int ile) const {
    if (!SlowoWolne(r.Slowo, i)) return false;
    for (int j = p; j < i; ++j)
      if (Miara(j).Rym == Miara(p).Rym && !DobryRym(OcenRym(klauzule_[j], r))) return false;
    for (int w = 0; w < ile; ++w)
      if (wybrane[w]->Slowo == r.Slowo || !DobryRym(OcenRym(*wybrane[w], r))) return false;
    return true;
  }

  // The forms of a rhyme key that a search looks at, of `n`.
  uint32_t DoOceny(uint32_t n) const { return szeroko_ ? n : std::min(n, kPartnerzyDoOceny); }

  // True when every later line of line i's letter can have a partner: one
  // form for each, all of them good rhymes with each other and with line i
  // (searching wider, no grammatical pair while the share allows none).
  bool GrupaMozliwa(int i) {
    const std::span<const TRymowaForma> formy = k_.Formy.Rymy(klauzule_[i].Klucz);
    const uint32_t n = DoOceny(static_cast<uint32_t>(formy.size()));
    const bool bezGramatycznych = szeroko_ && !k_.Rymy.GramatycznyDozwolony();
    const TKlauzula* wybrane[kNajwiecejWRymie];
    int ile = 0;
    uint32_t krok = 0;
    for (int j = i + 1; j < z_.Wersy; ++j) {
      if (Miara(j).Rym != Miara(i).Rym) continue;
      if (DlugosciOKoncu(j, ZakonczenieDla(Miara(i), sylaby_[i])) == 0) return false;
      const TZamowienieWersu z = Zamowienie(j, DlugoscDoOceny(j, i));
      bool jest = false;
      for (; krok < n && !jest; ++krok) {
        const TRymowaForma& r = formy[krok];
        if (!MozeKonczyc(r.Forma(), z) || !DobryPartner(r.Klauzula(), i, i + 1, wybrane, ile))
          continue;
        if (bezGramatycznych &&
            Gramatyczna(klauzule_[i], r.Klauzula(), postacie_[i], r.Indeks->Postac(r.Forma())))
          continue;
        wybrane[ile++] = &r.Klauzula();
        jest = true;
      }
      if (!jest) return false;
    }
    return true;
  }

  // Line i rhymes with none: a plain line when it has no measure either,
  // else a line of a drawn length, another length if that fails.
  bool Wolny(int i) {
    if (Miara(i) == TMiaraWersu{}) {
      PiszWers(k_, 0, wersy_[i]);
      k_.Przeniesienie.clear();
      return true;
    }
    for (int proba = 0; proba < kProbyOtwarcia; ++proba) {
      sylaby_[i] = Dlugosc(i);
      if (BudujWers(k_, Zamowienie(i, sylaby_[i]), Proby(), wersy_[i]).Jest()) return true;
    }
    return false;
  }

  // Line i opens its letter: a line whose rhyme is free, differs from the
  // other letters' so far, and has partners for the rest of its group.
  bool Otworz(int i) {
    for (int proba = 0; proba < (szeroko_ ? kProbyOtwarciaSzerokie : kProbyOtwarcia); ++proba) {
      sylaby_[i] = Dlugosc(i);
      const TKoniecWersu koniec = BudujWers(k_, Zamowienie(i, sylaby_[i]), Proby(), wersy_[i]);
      if (!koniec.Jest()) return false;
      const TKlauzula& klauzula = koniec.Klauzula();
      bool inny = klauzula.Klucz != 0 && SlowoWolne(klauzula.Slowo, i);
      for (int j = 0; j < i && inny; ++j)
        inny = Miara(j).Rym == 0 || !ZgodneGloski(klauzula, klauzule_[j]);
      if (inny) {
        klauzule_[i] = klauzula;
        postacie_[i] = koniec.Indeks->Postac(koniec.Forma());
        if (GrupaMozliwa(i)) return true;
      }
      k_.Slowa.OdrzucWers();  // the line is not kept
    }
    return false;
  }

  // Line i closes on the rhyme of its letter: built around a partner, one
  // of the rhyme key's forms looked at from a drawn place on that rhymes
  // well with each line of the letter so far; a grammatical pair only when
  // no other could be built and the composer's share allows one more.
  bool Zamknij(int i) {
    const int p = pierwszy_[i];
    sylaby_[i] = DlugoscDoPary(i, p);
    TZamowienieWersu z = Zamowienie(i, sylaby_[i]);
    const std::span<const TRymowaForma> formy = k_.Formy.Rymy(klauzule_[p].Klucz);
    const uint32_t n = static_cast<uint32_t>(formy.size());
    const uint32_t od = k_.LosowaPonizej(n);
    TKoniecWersu zapas[kPartnerzyDoBudowy], powtorzone[kPartnerzyDoBudowy];
    int budowane = 0, gramatyczne = 0, ilePowtorzonych = 0;
    for (uint32_t krok = 0; krok < DoOceny(n); ++krok) {
      const TRymowaForma& r = formy[(od + krok) % n];
      if (!MozeKonczyc(r.Forma(), z)) continue;
      if (!DobryPartner(r.Klauzula(), p, i, nullptr, 0)) continue;
      // A stanza's partner among the latest words: none in the tries that
      // keep off them, in the last only when no other could be built.
      if (z_.Wersy <= kWersyStrofy && KoniecPowtorzony(k_, {r.Indeks, r.Pozycja})) {
        if (!bezPowtorzen_ && ilePowtorzonych < kPartnerzyDoBudowy)
          powtorzone[ilePowtorzonych++] = {r.Indeks, r.Pozycja};
        continue;
      }
      if (Gramatyczna(klauzule_[p], r.Klauzula(), postacie_[p], r.Indeks->Postac(r.Forma()))) {
        if (gramatyczne < kPartnerzyDoBudowy) zapas[gramatyczne++] = {r.Indeks, r.Pozycja};
        continue;
      }
      if (Zbuduj(i, z, {r.Indeks, r.Pozycja})) return true;
      if (++budowane == kPartnerzyDoBudowy) return false;
    }
    for (int c = 0; c < ilePowtorzonych && budowane < kPartnerzyDoBudowy; ++c, ++budowane)
      if (Zbuduj(i, z, powtorzone[c])) return true;
    if (!k_.Rymy.GramatycznyDozwolony()) return false;
    for (int c = 0; c < gramatyczne && budowane < kPartnerzyDoBudowy; ++c, ++budowane)
      if (Zbuduj(i, z, zapas[c])) return true;
    return false;
  }

  // Builds line i of `z` around `partner`.
  bool Zbuduj(int i, TZamowienieWersu& z, const TKoniecWersu& partner) {
    z.Koniec = partner;
    if (!BudujWers(k_, z, kProbyZPartnerem, wersy_[i]).Jest()) return false;
    klauzule_[i] = partner.Klauzula();
    postacie_[i] = partner.Indeks->Postac(partner.Forma());
    return true;
  }

  // Keeps the poem's rhyme words and counts its pairs: each later line of a
  // letter with the line that opened it.
  void Zapamietaj() {
    for (int i = 0; i < z_.Wersy; ++i) {
      if (Miara(i).Rym == 0) continue;
      k_.Rymy.Dodaj(klauzule_[i].Slowo);
      const int p = pierwszy_[i];
      if (p == i) continue;
      ++k_.Rymy.Pary;
      k_.Rymy.Gramatyczne += Gramatyczna(klauzule_[p], klauzule_[i], postacie_[p], postacie_[i]);
    }
  }

  TKompozytor& k_;
  const TZamowienieWiersza& z_;
  std::span<std::string> wersy_;
  std::array<int, kNajwiecejWersowWiersza> pierwszy_{};  // the line that opens each line's letter
  std::array<TKlauzula, kNajwiecejWersowWiersza> klauzule_;
  std::array<TPostacSlowa, kNajwiecejWersowWiersza> postacie_{};
  std::array<uint32_t, kNajwiecejWersowWiersza> sylaby_{};
  std::array<bool, kNajwiecejWersowWiersza> zrobiony_{};
  // The later tries of the poem: every form of a rhyme key looked at, and
  // no group opened on grammatical partners that the share would refuse.
  bool szeroko_ = false;
  // The tries of a stanza that keep off the latest words (k.Slowa) in its
  // rhyme partners.
  bool bezPowtorzen_ = true;
};

}  // namespace

TZamowienieWiersza ZamowienieStrofy(const TForma& forma) {
  TZamowienieWiersza z;
  z.Wersy = kWersyStrofy;
  for (int i = 0; i < kWersyStrofy; ++i) z.Linie[i] = MiaraWersu(forma, i);
  return z;
}

std::optional<std::string> BladZamowienia(const TZamowienieWiersza& z) {
  if (z.Wersy == 0 || z.Wersy > kNajwiecejWersowWiersza)
    return "Wiersz musi mieć od 1 do " + std::to_string(kNajwiecejWersowWiersza) + " wersów.";
  for (int i = 0; i < z.Wersy; ++i) {
    if (auto sprzecznosc = SprzecznoscFormy(z.Linie[i])) return sprzecznosc;
    const uint8_t rym = z.Linie[i].Rym;
    if (rym == 0) continue;
    int ile = 0;
    uint32_t konce = ~0u;
    for (int j = 0; j < z.Wersy; ++j)
      if (z.Linie[j].Rym == rym) {
        ++ile;
        konce &= Zakonczenia(z.Linie[j]);
      }
    const std::string litera(1, static_cast<char>('A' + (rym - 1) % 26));
    if (ile < 2 || ile > kNajwiecejWRymie)
      return "Rym " + litera + " musi łączyć od 2 do " + std::to_string(kNajwiecejWRymie) +
             " wersów.";
    if ((konce & ~1u) == 0)
      return "Wersy rymu " + litera + " nie mogą kończyć się tak samo, więc się nie zrymują.";
  }
  return std::nullopt;
}

bool PiszWiersz(TKompozytor& k, const TZamowienieWiersza& zamowienie,
                std::span<std::string> wersy) {
  k.Przeniesienie.clear();
  k.Formy.Odswiez();
  return TPisanie(k, zamowienie, wersy).Pisz();
}

bool SpelniaZamowienie(const TZamowienieWiersza& z, std::span<const std::string> wersy) {
  if (wersy.size() < z.Wersy) return false;
  std::array<TKlauzula, kNajwiecejWersowWiersza> rymy;
  for (int i = 0; i < z.Wersy; ++i) {
    const TSkansja skansja = SkansjaWersu(wersy[i]);
    if (!Spelnia(skansja, WymogiWersu(z.Linie[i], skansja.Sylaby))) return false;
    if (z.Linie[i].Rym != 0) rymy[i] = KlauzulaWersu(wersy[i]);
  }
  for (int i = 0; i < z.Wersy; ++i)
    for (int j = i + 1; j < z.Wersy; ++j) {
      const uint8_t a = z.Linie[i].Rym, b = z.Linie[j].Rym;
      if (a == 0 || b == 0) continue;
      if (rymy[i].Slowo == rymy[j].Slowo) return false;
      if (a != b && ZgodneGloski(rymy[i], rymy[j])) return false;
      if (a == b && !DobryRym(OcenRym(rymy[i], rymy[j]))) return false;
    }
  return true;
}
