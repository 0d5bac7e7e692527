// SPDX-License-Identifier: GPL-3.0-or-later
// Random sources for composer tests, put in place of a composer's generator
// for the lifetime of the object. SkryptLosowania plays a list of draws: each draw
// must come with the bound that the test expects and returns the scripted
// number; a wrong bound or a draw past the end throws (so no loop of the
// composer runs on), and leaving scope with draws unused fails the test.
// LicznikLosowan draws from its own seeded std::mt19937, exactly as the
// program's generator does, and throws when a limit of draws is passed.
// The Dopisz* helpers append one entry (word given in UTF-8) to a store and
// its counter, for small stores set up after ZerujSlownik(); ZapomnijKlasy
// takes the classes of a loaded dictionary away.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "composer/kompozytor.h"
#include "grammar/slownik.h"
#include "text/kodowanie.h"

// One scripted draw: the bound that LosowaPonizej must get, and its result.
struct TLos {
  uint32_t Granica;
  uint32_t Wynik;
};

class SkryptLosowania {
 public:
  explicit SkryptLosowania(TKompozytor& k, std::vector<TLos> losy = {}) : k_(k), losy_(std::move(losy)) {
    k_.Losowanie.PodstawZrodlo(&Zrodlo, this);
  }
  SkryptLosowania(const SkryptLosowania&) = delete;
  SkryptLosowania& operator=(const SkryptLosowania&) = delete;
  ~SkryptLosowania() {
    k_.Losowanie.PodstawZrodlo(nullptr);
    if (!zerwany_ && nastepny_ != losy_.size())
      ADD_FAILURE() << "only " << nastepny_ << " of " << losy_.size() << " scripted draws were used";
  }

  // Appends draws to the end of the script.
  void Dopisz(std::initializer_list<TLos> losy) { losy_.insert(losy_.end(), losy); }

  std::size_t Uzyte() const { return nastepny_; }
  bool Wyczerpany() const { return nastepny_ == losy_.size(); }

 private:
  static uint32_t Zrodlo(void* dane, uint32_t n) {
    SkryptLosowania& s = *static_cast<SkryptLosowania*>(dane);
    if (s.nastepny_ >= s.losy_.size())
      s.Zerwij("draw " + std::to_string(s.nastepny_) + " (bound " + std::to_string(n) +
               ") is past the end of the script");
    const TLos& los = s.losy_[s.nastepny_];
    if (los.Granica != n)
      s.Zerwij("draw " + std::to_string(s.nastepny_) + " has bound " + std::to_string(n) + ", the script expects " +
               std::to_string(los.Granica));
    ++s.nastepny_;
    return los.Wynik;
  }

  [[noreturn]] void Zerwij(const std::string& powod) {
    zerwany_ = true;
    ADD_FAILURE() << powod;
    throw std::logic_error(powod);
  }

  TKompozytor& k_;
  std::vector<TLos> losy_;
  std::size_t nastepny_ = 0;
  bool zerwany_ = false;
};

class LicznikLosowan {
 public:
  LicznikLosowan(TKompozytor& k, uint32_t ziarno, uint64_t limit) : k_(k), generator_(ziarno), limit_(limit) {
    k_.Losowanie.PodstawZrodlo(&Zrodlo, this);
  }
  LicznikLosowan(const LicznikLosowan&) = delete;
  LicznikLosowan& operator=(const LicznikLosowan&) = delete;
  ~LicznikLosowan() { k_.Losowanie.PodstawZrodlo(nullptr); }

  // Starts a new count, e.g. before each verse line.
  void Zeruj() { losowania_ = 0; }
  uint64_t Losowania() const { return losowania_; }

 private:
  static uint32_t Zrodlo(void* dane, uint32_t n) {
    LicznikLosowan& l = *static_cast<LicznikLosowan*>(dane);
    if (++l.losowania_ > l.limit_)
      throw std::runtime_error("more than " + std::to_string(l.limit_) + " draws: a loop that does not end");
    return static_cast<uint32_t>((static_cast<uint64_t>(l.generator_()) * n) >> 32);
  }

  TKompozytor& k_;
  std::mt19937 generator_;
  uint64_t limit_;
  uint64_t losowania_ = 0;
};

// Each returns the index of the entry it appended.
inline uint16_t DopiszRzeczownik(std::string_view utf8, uint8_t osoba, uint8_t rodzaj, uint8_t zywotnosc,
                                 uint8_t deklinacja) {
  TRzeczownik r;
  r.Osoba = osoba;
  r.Rodzaj = rodzaj;
  r.Zywotnosc = zywotnosc;
  r.Deklinacja = deklinacja;
  r.Slowo.assign(Utf8NaCp1250(utf8));
  Rzeczowniki.push_back(r);
  return IleRzeczownikow++;
}

inline uint16_t DopiszCzasownik(std::string_view utf8, uint8_t rekcja, uint8_t przyimekZaimek, uint8_t koniugacja) {
  TCzasownik c;
  c.Slowo.assign(Utf8NaCp1250(utf8));
  c.Rekcja = rekcja;
  c.PrzyimekZaimek = przyimekZaimek;
  c.Koniugacja = koniugacja;
  Czasowniki.push_back(c);
  return IleCzasownikow++;
}

inline uint16_t DopiszPrzymiotnik(std::string_view utf8, uint8_t odmiana) {
  TPrzymiotnik p;
  p.Slowo.assign(Utf8NaCp1250(utf8));
  p.Odmiana = odmiana;
  Przymiotniki.push_back(p);
  return IlePrzymiotnikow++;
}

inline uint16_t DopiszPrzyslowek(std::string_view utf8) {
  Przyslowki.emplace_back(Utf8NaCp1250(utf8));
  return IlePrzyslowkow++;
}

// Takes every entry's classes away, so that a loaded dictionary is composed
// from as one that names none.
inline void ZapomnijKlasy() {
  for (TRzeczownik& r : Rzeczowniki) r.Klasy = {};
  for (TCzasownik& c : Czasowniki) c.Podmiot = c.Dopelnienie = {};
  for (TPrzymiotnik& p : Przymiotniki) {
    p.Klasy = {};
    p.Samodzielny = false;
  }
  SlownikZKlasami = false;
}

inline uint16_t DopiszRetoryczne(std::string_view utf8) {
  Retoryczne.emplace_back(Utf8NaCp1250(utf8));
  return IleRetorycznych++;
}

inline uint16_t DopiszInne(std::string_view utf8) {
  Inne.emplace_back(Utf8NaCp1250(utf8));
  return IleInnych++;
}
