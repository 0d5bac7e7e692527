// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/strofa.h"

#include <algorithm>

#include "composer/budowa_wersu.h"
#include "composer/wers.h"
#include "prosody/klauzula.h"
#include "prosody/ocena_rymu.h"

namespace {

constexpr int kWersy = kWersyStrofy;
// Forms of one rhyme key looked at for a partner, from a drawn place on.
constexpr uint32_t kPartnerzyDoOceny = 64;
// Partners a closing line is built around before the stanza gives up.
constexpr int kPartnerzyDoBudowy = 12;
// Tries of the builder for a line around one partner.
constexpr int kProbyZPartnerem = 6;
// Lines built for a place that opens a rhyme before the stanza gives up.
constexpr int kProbyOtwarcia = 8;

// One stanza being written.
class TStrofa {
 public:
  TStrofa(TKompozytor& k, const TForma& forma, std::array<std::string, 4>& wersy)
      : k_(k), forma_(forma), uklad_(UkladDla(forma.Schemat)), wersy_(wersy) {}

  // Writes the four lines; false when one could not meet the form.
  bool Pisz() {
    bool wszystkie = true;
    for (int i = 0; i < kWersy; ++i) {
      bool jest;
      if (uklad_ == nullptr) jest = Wolny(i);
      else jest = Partner(i) < 0 ? Otworz(i) : Zamknij(i, Partner(i));
      if (!jest) {
        PiszWers(k_, 0, wersy_[i]);
        klauzule_[i] = KlauzulaWersu(wersy_[i]);
        wszystkie = false;
      }
    }
    if (uklad_ != nullptr) Zapamietaj();
    return wszystkie;
  }

 private:
  int Proby() const { return std::max(1, k_.ProbyNaWers); }

  // The earlier line that line i must rhyme with, or -1 when it opens its rhyme.
  int Partner(int i) const {
    for (int j = 0; j < i; ++j)
      if (uklad_->Rym[j] == uklad_->Rym[i]) return j;
    return -1;
  }

  TZamowienieWersu Zamowienie(uint32_t sylaby) const { return ZamowienieWersu(forma_, sylaby); }

  // A line's syllables: the form's count, or one drawn from its range; 0 for any.
  uint32_t Dlugosc() {
    const uint32_t od = NajmniejSylab(forma_), doo = NajwiecejSylab(forma_);
    if (doo == 0) return 0;
    return od + k_.LosowaPonizej(doo - od + 1);
  }
  // The same for a line that rhymes with one of `sylaby`: a length of the same ending.
  uint32_t DlugoscDoPary(uint32_t sylaby) {
    const uint32_t od = NajmniejSylab(forma_), doo = NajwiecejSylab(forma_);
    if (doo == 0 || od == doo) return sylaby;
    const TZakonczenie koniec = ZakonczenieDla(forma_, sylaby);
    uint32_t ile = 0;
    for (uint32_t n = od; n <= doo; ++n) ile += ZakonczenieDla(forma_, n) == koniec;
    uint32_t r = k_.LosowaPonizej(ile);
    for (uint32_t n = od; n <= doo; ++n)
      if (ZakonczenieDla(forma_, n) == koniec && r-- == 0) return n;
    return sylaby;
  }

  bool SlowoWolne(const CStr& slowo, int i) const {
    if (slowo.empty() || k_.Rymy.Uzyte(slowo)) return false;
    for (int j = 0; j < i; ++j)
      if (klauzule_[j].Slowo == slowo) return false;
    return true;
  }

  // A form that may close line i and rhyme with the line of `klauzula`,
  // `postac`: Rymy's forms of its key, looked at from `od` on; a pair that
  // is not grammatical first. Fills `wynik` with up to `ile` of them.
  int Partnerzy(const TKlauzula& klauzula, TPostacSlowa postac, const TZamowienieWersu& z, int i,
                uint32_t od, TKoniecWersu* wynik, int ile) {
    const std::span<const TRymowaForma> formy = k_.Formy.Rymy(klauzula.Klucz);
    const uint32_t n = static_cast<uint32_t>(formy.size());
    int dobre = 0, gramatyczne = 0;
    TKoniecWersu zapas[kPartnerzyDoBudowy];
    for (uint32_t krok = 0; krok < std::min(n, kPartnerzyDoOceny) && dobre < ile; ++krok) {
      const TRymowaForma& r = formy[(od + krok) % n];
      const TFormaWersu& f = r.Indeks->Formy()[r.Pozycja];
      if (!MozeKonczyc(f, z)) continue;
      const TKlauzula inna = KlauzulaWersu(f.Tekst.view());
      if (!SlowoWolne(inna.Slowo, i)) continue;
      const TOcenaRymu ocena = OcenRym(klauzula, inna, postac, r.Indeks->Postac(f));
      if (!DobryRym(ocena)) continue;
      if (!ocena.Gramatyczny) wynik[dobre++] = {r.Indeks, r.Pozycja};
      else if (gramatyczne < ile) zapas[gramatyczne++] = {r.Indeks, r.Pozycja};
    }
    if (dobre == 0 && k_.Rymy.GramatycznyDozwolony())
      for (; dobre < gramatyczne; ++dobre) wynik[dobre] = zapas[dobre];
    return dobre;
  }

  // Line i rhymes with none: a line of a drawn length, another length if that fails.
  bool Wolny(int i) {
    for (int proba = 0; proba < kProbyOtwarcia; ++proba)
      if (BudujWers(k_, Zamowienie(Dlugosc()), Proby(), wersy_[i]).Jest()) return true;
    return false;
  }

  // Line i opens its rhyme: a line whose rhyme differs from the stanza's
  // other one and has a partner.
  bool Otworz(int i) {
    for (int proba = 0; proba < kProbyOtwarcia; ++proba) {
      const uint32_t sylaby = Dlugosc();
      const TZamowienieWersu z = Zamowienie(sylaby);
      const TKoniecWersu koniec = BudujWers(k_, z, Proby(), wersy_[i]);
      if (!koniec.Jest()) return false;
      const TKlauzula klauzula = KlauzulaWersu(wersy_[i]);
      if (klauzula.Klucz == 0 || !SlowoWolne(klauzula.Slowo, i)) continue;
      bool inny = true;
      for (int j = 0; j < i; ++j) inny = inny && !ZgodneGloski(klauzula, klauzule_[j]);
      if (!inny) continue;
      const TPostacSlowa postac = koniec.Indeks->Postac(koniec.Forma());
      klauzule_[i] = klauzula;
      TKoniecWersu partner;
      if (Partnerzy(klauzula, postac, z, i + 1, 0, &partner, 1) == 0) continue;
      postacie_[i] = postac;
      sylaby_[i] = sylaby;
      return true;
    }
    return false;
  }

  // Line i closes the rhyme of line p: built around a partner of its ending.
  bool Zamknij(int i, int p) {
    if (klauzule_[p].Klucz == 0) return false;
    TZamowienieWersu z = Zamowienie(DlugoscDoPary(sylaby_[p]));
    const uint32_t ile = static_cast<uint32_t>(k_.Formy.Rymy(klauzule_[p].Klucz).size());
    TKoniecWersu partnerzy[kPartnerzyDoBudowy];
    const int n = Partnerzy(klauzule_[p], postacie_[p], z, i, k_.LosowaPonizej(ile), partnerzy,
                            kPartnerzyDoBudowy);
    for (int c = 0; c < n; ++c) {
      z.Koniec = partnerzy[c];
      if (!BudujWers(k_, z, kProbyZPartnerem, wersy_[i]).Jest()) continue;
      klauzule_[i] = KlauzulaWersu(wersy_[i]);
      postacie_[i] = partnerzy[c].Indeks->Postac(partnerzy[c].Forma());
      sylaby_[i] = z.Sylaby;
      return true;
    }
    return false;
  }

  // Keeps the stanza's rhyme words and counts its pairs.
  void Zapamietaj() {
    for (int i = 0; i < kWersy; ++i) {
      k_.Rymy.Dodaj(klauzule_[i].Slowo);
      const int p = Partner(i);
      if (p < 0) continue;
      ++k_.Rymy.Pary;
      k_.Rymy.Gramatyczne +=
          OcenRym(klauzule_[p], klauzule_[i], postacie_[p], postacie_[i]).Gramatyczny;
    }
  }

  TKompozytor& k_;
  const TForma& forma_;
  const TUklad* uklad_;
  std::array<std::string, 4>& wersy_;
  std::array<TKlauzula, kWersy> klauzule_;
  std::array<TPostacSlowa, kWersy> postacie_;
  std::array<uint32_t, kWersy> sylaby_{};
};

}  // namespace

bool PiszStrofe(TKompozytor& k, const TForma& forma, std::array<std::string, 4>& wersy) {
  if (forma.Dowolna()) {
    for (int i = 0; i < kWersy; ++i) PiszWers(k, i + 1 < kWersy ? 1 : 0, wersy[i]);
    return true;
  }
  k.Przeniesienie.clear();
  TStrofa(k, forma, wersy).Pisz();
  return SpelniaForme(forma, wersy);
}

std::optional<std::string> NiewykonalnaForma(TKompozytor& k, const TForma& forma) {
  if (auto sprzecznosc = SprzecznoscFormy(forma)) return sprzecznosc;
  if (forma.Dowolna()) return std::nullopt;
  // A few stanzas on the composer's own indexes, whose draws and rhyme
  // memory are then put back.
  const TLosowanie losowanie = k.Losowanie;
  const TPamiecRymow rymy = k.Rymy;
  std::array<std::string, 4> wersy;
  bool jest = false;
  for (int i = 0; i < 8 && !jest; ++i) jest = PiszStrofe(k, forma, wersy);
  k.Losowanie = losowanie;
  k.Rymy = rymy;
  if (jest) return std::nullopt;
  return std::string("Ze słów tego słownika nie da się ułożyć strofy w tej formie (") +
         OpisFormy(forma) + ").";
}
