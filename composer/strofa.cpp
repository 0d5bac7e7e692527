// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/strofa.h"

#include <algorithm>
#include <climits>
#include <cstddef>

#include "composer/rymy.h"
#include "composer/wers.h"
#include "composer/zapas_wersow.h"

namespace {

constexpr int kWersy = kWersyStrofy;

// Sounds that two rhymes share at their ends, so that a near rhyme is
// closer than none.
int WspolnyKoniec(const TRym& a, const TRym& b) {
  int n = 0;
  while (n < a.Dlugosc && n < b.Dlugosc && n < kDaleko / 2 &&
         a.Gloski[a.Dlugosc - 1 - n] == b.Gloski[b.Dlugosc - 1 - n])
    ++n;
  return n;
}

// One stanza being built: the lines kept so far, drawing on the composer's
// waiting lines and adding to them.
class TBudowa {
 public:
  TBudowa(TKompozytor& k, const TForma& forma, std::array<std::string, 4>& wersy)
      : k_(k), zapas_(k.Zapas), forma_(forma), uklad_(UkladDla(forma.Schemat)), wersy_(wersy) {
    zapas_.UstawForme(forma);
  }

  void Pisz() {
    for (int i = 0; i < kWersy;) i += Wybierz(i);
    for (int q = 0; q < kWersy; ++q)
      if (odlozony_[q]) Odloz(rezerwa_[q]);
  }

 private:
  // The earlier line that line i must rhyme with, or -1 when it opens its rhyme.
  int Partner(int i) const {
    if (uklad_ == nullptr) return -1;
    for (int j = 0; j < i; ++j)
      if (uklad_->Rym[j] == uklad_->Rym[i]) return j;
    return -1;
  }
  bool Otwiera(int i) const { return uklad_ != nullptr && Partner(i) < 0; }

  bool SlowoUzyte(const TRym& rym, int i) const {
    for (int j = 0; j < i; ++j)
      if (rym.Slowo == kept_[j].Rym.Slowo) return true;
    return false;
  }

  // How far `k` is from fitting line i after the lines before it; 0 is a fit.
  int Odleglosc(const TKandydat& k, int i) const {
    int d = OdlegloscSylab(forma_, k.Sylaby);
    if (uklad_ == nullptr) return d;
    if (SlowoUzyte(k.Rym, i)) d += kDaleko;
    const int p = Partner(i);
    if (p >= 0) {
      if (!TeSameGloski(k.Rym, kept_[p].Rym)) d += kDaleko - WspolnyKoniec(k.Rym, kept_[p].Rym);
      return d;
    }
    if (k.Rym.Dlugosc == 0) d += kDaleko;
    for (int j = 0; j < i; ++j)
      if (TeSameGloski(k.Rym, kept_[j].Rym)) d += kDaleko;
    return d;
  }

  // The slot of a waiting line that rhymes with `k` and whose last word no
  // line before i has, or -1.
  int PartnerWZapasie(const TKandydat& k, int i) const {
    return zapas_.Rymujacy(k.Rym, [this, i](const TRym& rym) { return !SlowoUzyte(rym, i); });
  }

  // A line that opens its rhyme is taken only when a partner already waits.
  bool Pasuje(const TKandydat& k, int i) const {
    return Odleglosc(k, i) == 0 && (!Otwiera(i) || PartnerWZapasie(k, i) >= 0);
  }

  void Zatrzymaj(int i, const TKandydat& k) {
    kept_[i] = k;
    wersy_[i] = k.Tekst;
  }

  // The later line that must rhyme with line i, or -1.
  int NastepnyPartner(int i) const {
    for (int q = i + 1; q < kWersy; ++q)
      if (Partner(q) == i) return q;
    return -1;
  }

  // After kept line i opens its rhyme, and while line `wolny` and those after
  // it are still empty, takes the partner waiting for it out of the ring, so
  // that no newer line overwrites it before its turn.
  void Rezerwuj(int i, int wolny) {
    if (!Otwiera(i)) return;
    const int q = NastepnyPartner(i);
    const int s = PartnerWZapasie(kept_[i], i + 1);
    if (q < wolny || s < 0) return;
    rezerwa_[q] = zapas_.Wers(static_cast<std::size_t>(s));
    odlozony_[q] = true;
    zapas_.Zwolnij(static_cast<std::size_t>(s));
  }

  void Odloz(const TKandydat& k) {
    if (uklad_ == nullptr || k.Rym.Dlugosc == 0 || OdlegloscSylab(forma_, k.Sylaby) != 0) return;
    zapas_.Dodaj(k);
  }

  // Takes a waiting line for line i, if one fits: the one put aside for it
  // first.
  bool ZZapasu(int i) {
    if (uklad_ == nullptr) return false;
    if (odlozony_[i]) {
      odlozony_[i] = false;
      if (Pasuje(rezerwa_[i], i)) {
        Zatrzymaj(i, rezerwa_[i]);
        return true;
      }
      Odloz(rezerwa_[i]);
    }
    const int p = Partner(i);
    for (std::size_t s = 0; s < TZapasWersow::kPojemnosc; ++s) {
      if (!zapas_.Zajety(s)) continue;
      if (p >= 0 ? zapas_.Skrot(s) != kept_[p].Rym.Skrot : !zapas_.Sparowany(s)) continue;
      const TKandydat& k = zapas_.Wers(s);
      if (p < 0 && PartnerWZapasie(k, 0) < 0) {
        zapas_.Rozparuj(s);  // its partner is gone
        continue;
      }
      if (!Pasuje(k, i)) continue;
      Zatrzymaj(i, k);
      zapas_.Zwolnij(s);
      Rezerwuj(i, i + 1);
      return true;
    }
    return false;
  }

  // Keeps a split candidate when its first half fits line i and the waiting
  // second half fits line i + 1; otherwise keeps neither.
  bool ZatrzymajPodzielony(int i, const std::string& polowa) {
    kept_[i].Ustaw(polowa, forma_);  // read only by lines after i until kept
    if (!Pasuje(kept_[i], i)) return false;
    kept_[i + 1].Ustaw(k_.Przeniesienie, forma_);
    if (!Pasuje(kept_[i + 1], i + 1)) return false;
    wersy_[i] = polowa;
    PiszWers(k_, 0, wersy_[i + 1]);  // returns the second half, with no draw
    Rezerwuj(i, i + 2);
    Rezerwuj(i + 1, i + 2);
    return true;
  }

  // Fills line i (and i + 1 after a kept split); returns the lines filled.
  // Each candidate is a whole line, then perhaps split as PiszWers would
  // split it: the halves are tried first, then the whole line.
  int Wybierz(int i) {
    if (ZZapasu(i)) return 1;
    int najmniejsza = INT_MAX;
    bool maNajblizszy = false;
    const int proby = std::max(1, k_.ProbyNaWers);
    for (int proba = 0; proba < proby; ++proba) {
      PiszWers(k_, DzielStarannie, linia_);
      if (i + 1 < kWersy) {
        polowa_ = linia_;
        PodzielWers(k_, 1 | DzielStarannie, polowa_);
        if (!k_.Przeniesienie.empty()) {
          if (ZatrzymajPodzielony(i, polowa_)) return 2;
          k_.Przeniesienie.clear();
        }
      }
      kandydat_.Ustaw(linia_, forma_);
      const int d = Odleglosc(kandydat_, i);
      if (d == 0 && (!Otwiera(i) || PartnerWZapasie(kandydat_, i) >= 0)) {
        Zatrzymaj(i, kandydat_);
        Rezerwuj(i, i + 1);
        return 1;
      }
      if (d == 0 && !maNajblizszy) {
        najblizszy_ = kandydat_;
        maNajblizszy = true;
      } else if (!maNajblizszy && d < najmniejsza) {
        najmniejsza = d;
        najblizszy_ = kandydat_;
      }
      Odloz(kandydat_);
      k_.Slowa.OdrzucWers();
    }
    Zatrzymaj(i, najblizszy_);
    return 1;
  }

  TKompozytor& k_;
  TZapasWersow& zapas_;
  const TForma& forma_;
  const TUklad* uklad_;
  std::array<std::string, 4>& wersy_;
  std::array<TKandydat, kWersy> kept_;
  std::array<TKandydat, kWersy> rezerwa_;  // partners put aside, by the line they wait for
  std::array<bool, kWersy> odlozony_{};
  TKandydat kandydat_, najblizszy_;
  std::string linia_, polowa_;
};

}  // namespace

bool PiszStrofe(TKompozytor& k, const TForma& forma, std::array<std::string, 4>& wersy) {
  k.Slowa.NowaStrofa();
  if (forma.Dowolna()) {
    for (int i = 0; i < kWersy; ++i) PiszWers(k, i + 1 < kWersy ? 1 : 0, wersy[i]);
    return true;
  }
  TBudowa(k, forma, wersy).Pisz();
  return SpelniaForme(forma, wersy);
}
