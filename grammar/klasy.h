// SPDX-License-Identifier: GPL-3.0-or-later
// Meaning classes: the fourteen kinds of thing a noun may be, named as a
// dictionary writes them; a set of them in two bytes; and the reader of the
// class text that may follow an entry's columns. Pure; never fails.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The classes, in the order of their names (NazwaKlasyZnaczenia).
enum class TKlasaZnaczenia : uint8_t {
  Osoba,
  Zwierze,
  Roslina,
  Rzecz,
  Pojazd,
  Miejsce,
  Niebo,
  Woda,
  Ziemia,
  Czas,
  Cialo,
  Uczucie,
  Dzwiek,
  Swiatlo,
};
inline constexpr uint8_t IleKlas = 14;

// A set of classes, bit k for class k, kept in two single bytes so that a
// record holding it needs no padding. The empty set means "not said": a word
// without classes fits every class.
class TKlasy {
 public:
  constexpr TKlasy() = default;
  constexpr explicit TKlasy(uint16_t maska)
      : niskie_(static_cast<uint8_t>(maska)), wysokie_(static_cast<uint8_t>(maska >> 8)) {}
  constexpr TKlasy(std::initializer_list<TKlasaZnaczenia> klasy) {
    uint16_t maska = 0;
    for (const TKlasaZnaczenia k : klasy)
      maska = static_cast<uint16_t>(maska | 1u << static_cast<int>(k));
    *this = TKlasy(maska);
  }

  constexpr uint16_t Maska() const { return static_cast<uint16_t>(niskie_ | wysokie_ << 8); }
  constexpr bool Puste() const { return Maska() == 0; }
  constexpr bool Ma(TKlasaZnaczenia k) const { return (Maska() >> static_cast<int>(k) & 1) != 0; }

  friend constexpr TKlasy operator|(TKlasy a, TKlasy b) {
    return TKlasy(static_cast<uint16_t>(a.Maska() | b.Maska()));
  }
  friend constexpr TKlasy operator&(TKlasy a, TKlasy b) {
    return TKlasy(static_cast<uint16_t>(a.Maska() & b.Maska()));
  }
  friend constexpr bool operator==(TKlasy a, TKlasy b) { return a.Maska() == b.Maska(); }

 private:
  uint8_t niskie_ = 0;
  uint8_t wysokie_ = 0;
};
static_assert(sizeof(TKlasy) == 2 && alignof(TKlasy) == 1);

inline constexpr TKlasy KazdaKlasa{static_cast<uint16_t>((1u << IleKlas) - 1)};

// True when a word of classes `slowo` may stand where classes `miejsce` are
// wanted: either set is empty (not said), or they share a class.
constexpr bool KlasyPasuja(TKlasy slowo, TKlasy miejsce) {
  return slowo.Puste() || miejsce.Puste() || !(slowo & miejsce).Puste();
}

// The name of class `k` as a dictionary writes it (Windows-1250).
std::string_view NazwaKlasyZnaczenia(TKlasaZnaczenia k);

// The kinds of entry whose lines may carry classes.
enum class TRodzajKlas : uint8_t { Rzeczownik, Czasownik, Przymiotnik };

// What the class text of an entry says.
struct TKlasyWpisu {
  TKlasy Klasy;              // a noun's classes, a verb's subject's, an adjective's nouns'
  TKlasy Dopelnienie;        // a verb's object's classes (after the colon)
  bool Samodzielny = false;  // an adjective that may stand alone for a person
};

// A part of a class text that is no class where it stands.
enum class TBladKlas : uint8_t {
  NieznanaNazwa,  // a name that is no class
  Dwukropek,      // a colon in a noun's or adjective's text, or a verb's second one
  Samodzielny,    // "samodzielny" outside an adjective's text
};
struct TZnaleziskoKlas {
  TBladKlas Blad;
  std::string Tekst;  // the name as written (Windows-1250); ":" for a colon
};

// Reads `tekst`, what follows the columns of an entry of kind `rodzaj`
// (Windows-1250). A class text holds nothing but letters, blanks (space, tab,
// ";"), commas, colons and "*": class names (any case, the Polish letters
// also written without their marks: "zwierze") and "*" for every class,
// separated by commas or blanks; in a verb's text a colon parts the
// subject's classes from the object's; an adjective's may say
// "samodzielny". Returns true for a class text: `klasy` holds the classes
// it names, and every part that is none is appended to `bledy`. Any other
// text, one of blanks too, is a remark: returns false, `klasy` left empty.
bool CzytajKlasy(std::string_view tekst, TRodzajKlas rodzaj, TKlasyWpisu& klasy,
                 std::vector<TZnaleziskoKlas>& bledy);

// The classes of `klasy` by name, joined by ", " (Windows-1250); "*" for
// every class.
std::string OpisKlas(TKlasy klasy);
