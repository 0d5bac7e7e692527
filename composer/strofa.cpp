// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/strofa.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <vector>

#include "composer/rymy.h"
#include "composer/wers.h"
#include "text/narzedzia.h"

namespace {

constexpr int kWersy = 4;

// The rhyme (0 for A, 1 for B) of each line of a stanza, by scheme.
struct TUklad {
  TSchemat Schemat;
  const char* Nazwa;
  uint8_t Rym[kWersy];
};
constexpr TUklad kUklady[] = {
    {TSchemat::ABAB, "ABAB", {0, 1, 0, 1}},
    {TSchemat::AABB, "AABB", {0, 0, 1, 1}},
    {TSchemat::ABBA, "ABBA", {0, 1, 1, 0}},
};

const TUklad* UkladDla(TSchemat schemat) {
  for (const TUklad& u : kUklady)
    if (u.Schemat == schemat) return &u;
  return nullptr;
}

// The distance of a broken rhyme or a repeated word; a line's syllables are
// never this far off, so one such fault outweighs any miscount.
constexpr int kDaleko = 100;
// Waiting lines kept for later lines and stanzas.
constexpr std::size_t kNajwiekszaPula = 512;

struct TKandydat {
  std::string Tekst;
  TRym Rym;
  std::size_t Sylaby = 0;

  // Takes `tekst` and works out what `forma` asks about it. A line off the
  // syllable count gets no rhyme: it is further than any line that keeps it.
  void Ustaw(const std::string& tekst, const TForma& forma);
};

int OdlegloscSylab(const TForma& forma, std::size_t sylaby) {
  if (forma.SylabyDo == 0) return 0;
  if (sylaby < forma.SylabyOd) return static_cast<int>(forma.SylabyOd - sylaby);
  if (sylaby > forma.SylabyDo)
    return static_cast<int>(std::min<std::size_t>(sylaby - forma.SylabyDo, kDaleko - 1));
  return 0;
}

void TKandydat::Ustaw(const std::string& tekst, const TForma& forma) {
  Tekst = tekst;
  Sylaby = forma.SylabyDo != 0 ? LiczSylaby(tekst) : 0;
  Rym = TRym();
  if (forma.Schemat != TSchemat::Brak && OdlegloscSylab(forma, Sylaby) == 0) Rym = RymWersu(tekst);
}

// Sounds that two rhymes share at their ends, so that a near rhyme is
// closer than none.
int WspolnyKoniec(const TRym& a, const TRym& b) {
  int n = 0;
  while (n < a.Dlugosc && n < b.Dlugosc && n < kDaleko / 2 &&
         a.Gloski[a.Dlugosc - 1 - n] == b.Gloski[b.Dlugosc - 1 - n])
    ++n;
  return n;
}

// Rhymed lines drawn for earlier lines or stanzas that kept the syllable
// count but did not fit where they were drawn: a ring of slots, the oldest
// overwritten first; a slot whose Skrot is 0 is free. Sparowany marks a line
// that had a partner in the ring when it came (the partner may be gone since).
// All of it belongs to one form and one dictionary.
struct TZapas {
  std::array<TKandydat, kNajwiekszaPula> Wersy;
  std::array<uint64_t, kNajwiekszaPula> Skroty{};
  std::array<bool, kNajwiekszaPula> Sparowany{};
  std::size_t Nastepny = 0;
  TForma Forma;

  void Wyczysc(const TForma& forma) {
    Skroty.fill(0);
    Sparowany.fill(false);
    Nastepny = 0;
    Forma = forma;
  }
  void Zwolnij(std::size_t s) {
    Skroty[s] = 0;
    Sparowany[s] = false;
  }
};
TZapas gZapas;

bool TaSama(const TForma& a, const TForma& b) {
  return a.Schemat == b.Schemat && a.SylabyOd == b.SylabyOd && a.SylabyDo == b.SylabyDo;
}

// One stanza being built: the lines kept so far, drawing on gZapas and
// adding to it.
class TBudowa {
 public:
  TBudowa(const TForma& forma, std::array<std::string, 4>& wersy)
      : forma_(forma), uklad_(UkladDla(forma.Schemat)), wersy_(wersy) {
    if (!TaSama(gZapas.Forma, forma)) gZapas.Wyczysc(forma);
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
    for (std::size_t s = 0; s < kNajwiekszaPula; ++s) {
      if (gZapas.Skroty[s] != k.Rym.Skrot) continue;
      const TRym& rym = gZapas.Wersy[s].Rym;
      if (Rymuja(k.Rym, rym) && !SlowoUzyte(rym, i)) return static_cast<int>(s);
    }
    return -1;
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
    rezerwa_[q] = gZapas.Wersy[static_cast<std::size_t>(s)];
    odlozony_[q] = true;
    gZapas.Zwolnij(static_cast<std::size_t>(s));
  }

  void Odloz(const TKandydat& k) {
    if (uklad_ == nullptr || k.Rym.Dlugosc == 0 || OdlegloscSylab(forma_, k.Sylaby) != 0) return;
    const std::size_t s = gZapas.Nastepny;
    gZapas.Nastepny = (s + 1) % kNajwiekszaPula;
    gZapas.Zwolnij(s);
    const int partner = PartnerWZapasie(k, 0);
    gZapas.Wersy[s] = k;
    gZapas.Skroty[s] = k.Rym.Skrot;
    if (partner >= 0)
      gZapas.Sparowany[s] = gZapas.Sparowany[static_cast<std::size_t>(partner)] = true;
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
    for (std::size_t s = 0; s < kNajwiekszaPula; ++s) {
      if (gZapas.Skroty[s] == 0) continue;
      if (p >= 0 ? gZapas.Skroty[s] != kept_[p].Rym.Skrot : !gZapas.Sparowany[s]) continue;
      const TKandydat& k = gZapas.Wersy[s];
      if (p < 0 && PartnerWZapasie(k, 0) < 0) {
        gZapas.Sparowany[s] = false;  // its partner is gone
        continue;
      }
      if (!Pasuje(k, i)) continue;
      Zatrzymaj(i, k);
      gZapas.Zwolnij(s);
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
    kept_[i + 1].Ustaw(Przeniesienie, forma_);
    if (!Pasuje(kept_[i + 1], i + 1)) return false;
    wersy_[i] = polowa;
    PiszWers(0, wersy_[i + 1]);  // returns the second half, with no draw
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
    bool maZapas = false;
    for (int proba = 0; proba < ProbyNaWers; ++proba) {
      PiszWers(DzielStarannie, linia_);
      if (i + 1 < kWersy) {
        polowa_ = linia_;
        PodzielWers(1 | DzielStarannie, polowa_);
        if (!Przeniesienie.empty()) {
          if (ZatrzymajPodzielony(i, polowa_)) return 2;
          Przeniesienie.clear();
        }
      }
      kandydat_.Ustaw(linia_, forma_);
      const int d = Odleglosc(kandydat_, i);
      if (d == 0 && (!Otwiera(i) || PartnerWZapasie(kandydat_, i) >= 0)) {
        Zatrzymaj(i, kandydat_);
        Rezerwuj(i, i + 1);
        return 1;
      }
      if (d == 0 && !maZapas) {
        zapas_ = kandydat_;
        maZapas = true;
      } else if (!maZapas && d < najmniejsza) {
        najmniejsza = d;
        zapas_ = kandydat_;
      }
      Odloz(kandydat_);
    }
    Zatrzymaj(i, zapas_);
    return 1;
  }

  const TForma& forma_;
  const TUklad* uklad_;
  std::array<std::string, 4>& wersy_;
  std::array<TKandydat, kWersy> kept_;
  std::array<TKandydat, kWersy> rezerwa_;  // partners put aside, by the line they wait for
  std::array<bool, kWersy> odlozony_{};
  TKandydat kandydat_, zapas_;
  std::string linia_, polowa_;
};

}  // namespace

bool PiszStrofe(const TForma& forma, std::array<std::string, 4>& wersy) {
  if (forma.Dowolna()) {
    for (int i = 0; i < kWersy; ++i) PiszWers(i + 1 < kWersy ? 1 : 0, wersy[i]);
    return true;
  }
  TBudowa(forma, wersy).Pisz();
  return SpelniaForme(forma, wersy);
}

void ZapomnijWersy() { gZapas.Wyczysc(TForma{}); }

bool SpelniaForme(const TForma& forma, const std::array<std::string, 4>& wersy) {
  for (const std::string& w : wersy)
    if (OdlegloscSylab(forma, LiczSylaby(w)) != 0) return false;
  const TUklad* uklad = UkladDla(forma.Schemat);
  if (uklad == nullptr) return true;
  std::array<TRym, kWersy> rymy;
  for (int i = 0; i < kWersy; ++i) rymy[i] = RymWersu(wersy[i]);
  for (int i = 0; i < kWersy; ++i)
    for (int j = i + 1; j < kWersy; ++j) {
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

namespace {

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
