// SPDX-License-Identifier: GPL-3.0-or-later
#include "polimorf/znaczniki.h"

#include <iterator>

namespace {

// Turns one reading of a tag string into a part of speech and sets of bits, and turns those back
// into names. Two tables serve both directions: kNazwyKlas is indexed by TKlasa, while kWartosci
// ties a value's name to its field and bit. CzytajOdczyt looks up the part before the first colon
// in the one and the rest, piece by piece, in the other, marking the reading Obce when a name is
// missing.
constexpr std::string_view kNazwyKlas[] = {
    "",        "adj",    "adja", "adjc",   "adjp", "adv",    "brev",  "burk", "comp",
    "conj",    "depr",   "ger",  "interj", "num",  "pact",   "pant",  "pcon", "ppas",
    "ppron12", "ppron3", "pred", "prep",   "qub",  "siebie", "subst", "verb",
};
// Checks the length alone: the names must also stand in the order of TKlasa, since positions are
// cast to it and back.
static_assert(std::size(kNazwyKlas) == static_cast<std::size_t>(TKlasa::Verb) + 1);

// A value's name, its field and its bit.
struct TWartosc {
  std::string_view Nazwa;
  TPole Pole;
  std::uint16_t Bit;
};

// clang-format off
constexpr TWartosc kWartosci[] = {
    {"sg", TPole::Liczba, Znacznik::Sg},        {"pl", TPole::Liczba, Znacznik::Pl},
    {"nom", TPole::Przypadek, Znacznik::Nom},   {"gen", TPole::Przypadek, Znacznik::Gen},
    {"dat", TPole::Przypadek, Znacznik::Dat},   {"acc", TPole::Przypadek, Znacznik::Acc},
    {"loc", TPole::Przypadek, Znacznik::Loc},   {"inst", TPole::Przypadek, Znacznik::Inst},
    {"voc", TPole::Przypadek, Znacznik::Voc},
    {"m1", TPole::Rodzaj, Znacznik::M1},        {"m2", TPole::Rodzaj, Znacznik::M2},
    {"m3", TPole::Rodzaj, Znacznik::M3},        {"n1", TPole::Rodzaj, Znacznik::N1},
    {"n2", TPole::Rodzaj, Znacznik::N2},        {"f", TPole::Rodzaj, Znacznik::F},
    {"p1", TPole::Rodzaj, Znacznik::P1},        {"p2", TPole::Rodzaj, Znacznik::P2},
    {"p3", TPole::Rodzaj, Znacznik::P3},
    {"pri", TPole::Osoba, Znacznik::Pri},       {"sec", TPole::Osoba, Znacznik::Sec},
    {"ter", TPole::Osoba, Znacznik::Ter},
    {"imperf", TPole::Aspekt, Znacznik::Imperf}, {"perf", TPole::Aspekt, Znacznik::Perf},
    {"pos", TPole::Stopien, Znacznik::Pos},     {"com", TPole::Stopien, Znacznik::Com},
    {"sup", TPole::Stopien, Znacznik::Sup},
    {"aff", TPole::Zanegowanie, Znacznik::Aff}, {"neg", TPole::Zanegowanie, Znacznik::Neg},
    {"refl", TPole::Zwrotnosc, Znacznik::Refl}, {"nonrefl", TPole::Zwrotnosc, Znacznik::Nonrefl},
    {"fin", TPole::Forma, Znacznik::Fin},       {"praet", TPole::Forma, Znacznik::Praet},
    {"impt", TPole::Forma, Znacznik::Impt},     {"inf", TPole::Forma, Znacznik::Inf},
    {"imps", TPole::Forma, Znacznik::Imps},     {"pot", TPole::Forma, Znacznik::Pot},
    {"bedzie", TPole::Forma, Znacznik::Bedzie}, {"winien", TPole::Forma, Znacznik::Winien},
    {"pred", TPole::Forma, Znacznik::Pred},
    {"akc", TPole::Akcent, Znacznik::Akc},      {"nakc", TPole::Akcent, Znacznik::Nakc},
    {"praep", TPole::Poprzyimkowosc, Znacznik::Praep},
    {"npraep", TPole::Poprzyimkowosc, Znacznik::Npraep},
    {"congr", TPole::Akomodacja, Znacznik::Congr}, {"rec", TPole::Akomodacja, Znacznik::Rec},
    {"wok", TPole::Wokalicznosc, Znacznik::Wok}, {"nwok", TPole::Wokalicznosc, Znacznik::Nwok},
    {"pun", TPole::Kropka, Znacznik::Pun},      {"npun", TPole::Kropka, Znacznik::Npun},
};
// clang-format on

// Adds one value's bit; false for a name the table lacks.
bool Dodaj(std::string_view nazwa, TOdczyt& odczyt) {
  for (const TWartosc& w : kWartosci) {
    if (w.Nazwa != nazwa) continue;
    // Values of one field add up: nom.voc gives 1 | 64 = 65.
    odczyt.Pola[static_cast<std::size_t>(w.Pole)] |= w.Bit;
    return true;
  }
  return false;
}

}  // namespace

// Expects a single reading, already cut at "+". The result's Tekst is a view of the caller's
// bytes, which must outlive it.
TOdczyt CzytajOdczyt(std::string_view tekst) {
  TOdczyt odczyt;
  odczyt.Tekst = tekst;
  const std::size_t dwukropek = tekst.find(':');
  const std::string_view klasa = tekst.substr(0, dwukropek);
  // Starts past the empty name of Inna. Without a colon the whole text is taken as the name.
  for (std::size_t i = 1; i < std::size(kNazwyKlas); ++i)
    if (kNazwyKlas[i] == klasa) odczyt.Klasa = static_cast<TKlasa>(i);
  if (odczyt.Klasa == TKlasa::Inna) odczyt.Obce = true;
  std::string_view reszta =
      dwukropek == std::string_view::npos ? std::string_view() : tekst.substr(dwukropek + 1);
  // Both separators are treated alike because a name alone tells its field. An unknown name, or
  // the empty one between two colons, sets Obce, and the other values are still read.
  while (!reszta.empty()) {
    const std::size_t koniec = reszta.find_first_of(":.");
    if (!Dodaj(reszta.substr(0, koniec), odczyt)) odczyt.Obce = true;
    reszta.remove_prefix(koniec == std::string_view::npos ? reszta.size() : koniec + 1);
  }
  return odczyt;
}

std::string_view NazwaKlasy(TKlasa klasa) { return kNazwyKlas[static_cast<std::size_t>(klasa)]; }

// Needs the field as well as the bit, as fields reuse the bits: 1 is sg in Liczba but nom in
// Przypadek. Bits are compared whole, so 0 or a set such as 65 finds no name.
std::string_view NazwaWartosci(TPole pole, std::uint16_t bit) {
  for (const TWartosc& w : kWartosci)
    if (w.Pole == pole && w.Bit == bit) return w.Nazwa;
  return {};
}
