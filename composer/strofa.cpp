#include "composer/strofa.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <vector>

#include "composer/rymy.h"
#include "composer/wers.h"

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
// Lines that did not fit now but may fit a later line of the same stanza.
constexpr std::size_t kNajwiekszaPula = 4096;

struct TKandydat {
  std::string Tekst;
  TRym Rym;
  std::size_t Sylaby = 0;

  // Takes `tekst` and works out what `forma` asks about it.
  void Ustaw(const std::string& tekst, const TForma& forma) {
    Tekst = tekst;
    if (forma.Schemat != TSchemat::Brak) Rym = RymWersu(tekst);
    if (forma.SylabyDo != 0) Sylaby = LiczSylaby(tekst);
  }
};

int OdlegloscSylab(const TForma& forma, std::size_t sylaby) {
  if (forma.SylabyDo == 0) return 0;
  if (sylaby < forma.SylabyOd) return static_cast<int>(forma.SylabyOd - sylaby);
  if (sylaby > forma.SylabyDo) return static_cast<int>(std::min<std::size_t>(sylaby - forma.SylabyDo, kDaleko - 1));
  return 0;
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

// One stanza being built: the lines kept so far and the pool of candidates
// drawn on the way that fit the syllables but not the line they were drawn for.
class TBudowa {
 public:
  TBudowa(const TForma& forma, std::array<std::string, 4>& wersy)
      : forma_(forma), uklad_(UkladDla(forma.Schemat)), wersy_(wersy) {
    Pula().clear();
  }

  void Pisz() {
    for (int i = 0; i < kWersy;) i += Wybierz(i);
  }

 private:
  static std::vector<TKandydat>& Pula() {
    static std::vector<TKandydat> pula;
    return pula;
  }
  static TKandydat& Roboczy() {
    static TKandydat k;
    return k;
  }

  // The earlier line that line i must rhyme with, or -1 when it opens its rhyme.
  int Partner(int i) const {
    if (uklad_ == nullptr) return -1;
    for (int j = 0; j < i; ++j)
      if (uklad_->Rym[j] == uklad_->Rym[i]) return j;
    return -1;
  }
  bool Otwiera(int i) const { return uklad_ != nullptr && Partner(i) < 0; }

  // How far `k` is from fitting line i after the lines before it; 0 is a fit.
  int Odleglosc(const TKandydat& k, int i) const {
    int d = OdlegloscSylab(forma_, k.Sylaby);
    if (uklad_ == nullptr) return d;
    for (int j = 0; j < i; ++j)
      if (k.Rym.Slowo == kept_[j].Rym.Slowo) d += kDaleko;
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

  // True when the pool holds a line that could later rhyme with `k`.
  bool MaPartnera(const TKandydat& k, int i) const {
    for (const TKandydat& y : Pula()) {
      if (!Rymuja(k.Rym, y.Rym)) continue;
      bool nowe = true;
      for (int j = 0; j < i && nowe; ++j) nowe = !(y.Rym.Slowo == kept_[j].Rym.Slowo);
      if (nowe) return true;
    }
    return false;
  }

  // A line that opens its rhyme is best taken when a partner already waits.
  bool Pasuje(const TKandydat& k, int i) const {
    return Odleglosc(k, i) == 0 && (!Otwiera(i) || MaPartnera(k, i));
  }

  void Zatrzymaj(int i, const TKandydat& k) {
    kept_[i] = k;
    wersy_[i] = k.Tekst;
  }

  uint8_t Flagi(int i) const { return static_cast<uint8_t>((i + 1 < kWersy ? 1 : 0) | DzielStarannie); }

  // Keeps a split candidate when its first half fits line i and the waiting
  // second half fits line i + 1; otherwise drops both halves.
  bool ZatrzymajPodzielony(int i, const TKandydat& pierwsza) {
    TKandydat& druga = Roboczy();
    druga.Ustaw(Przeniesienie, forma_);
    if (!Pasuje(pierwsza, i)) return false;
    kept_[i] = pierwsza;
    if (!Pasuje(druga, i + 1)) return false;
    Zatrzymaj(i, pierwsza);
    PiszWers(Flagi(i + 1), wersy_[i + 1]);  // returns the second half, with no draw
    kept_[i + 1] = druga;
    return true;
  }

  // Fills line i (and i + 1 after a kept split); returns the lines filled.
  int Wybierz(int i) {
    std::vector<TKandydat>& pula = Pula();
    for (std::size_t k = 0; k < pula.size(); ++k) {
      if (!Pasuje(pula[k], i)) continue;
      Zatrzymaj(i, pula[k]);
      pula.erase(pula.begin() + static_cast<std::ptrdiff_t>(k));
      return 1;
    }
    int najmniejsza = INT_MAX;
    bool maZapas = false;
    for (int proba = 0; proba < ProbyNaWers; ++proba) {
      PiszWers(Flagi(i), linia_);
      kandydat_.Ustaw(linia_, forma_);
      if (!Przeniesienie.empty()) {
        if (ZatrzymajPodzielony(i, kandydat_)) return 2;
        Przeniesienie.clear();
        continue;
      }
      const int d = Odleglosc(kandydat_, i);
      if (d == 0 && (!Otwiera(i) || MaPartnera(kandydat_, i))) {
        Zatrzymaj(i, kandydat_);
        return 1;
      }
      if (d == 0 && !maZapas) {
        zapas_ = kandydat_;
        maZapas = true;
      } else if (!maZapas && d < najmniejsza) {
        najmniejsza = d;
        zapas_ = kandydat_;
      }
      if (uklad_ != nullptr && OdlegloscSylab(forma_, kandydat_.Sylaby) == 0 &&
          pula.size() < kNajwiekszaPula)
        pula.push_back(kandydat_);
    }
    if (!maZapas && najmniejsza == INT_MAX) {  // every candidate was split
      PiszWers(Flagi(kWersy - 1), linia_);
      zapas_.Ustaw(linia_, forma_);
    }
    Zatrzymaj(i, zapas_);
    return 1;
  }

  const TForma& forma_;
  const TUklad* uklad_;
  std::array<std::string, 4>& wersy_;
  std::array<TKandydat, kWersy> kept_;
  TKandydat kandydat_, zapas_;
  std::string linia_;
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

bool CzytajSchemat(std::string_view tekst, TSchemat& schemat) {
  for (const TUklad& u : kUklady) {
    const std::string_view nazwa(u.Nazwa);
    const bool rowne = std::equal(tekst.begin(), tekst.end(), nazwa.begin(), nazwa.end(),
                                  [](char a, char b) { return (a & ~0x20) == b; });
    if (rowne) {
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
