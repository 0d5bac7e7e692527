// SPDX-License-Identifier: GPL-3.0-or-later
// PoliMorf's tags read into fields that can be compared: "subst:sg:gen:m3"
// is a noun, singular, genitive, inanimate masculine. ":" separates fields,
// "." joins the values one field may take, "+" joins readings. Each value
// is known by its name alone (sg is a number wherever it stands), so a
// field is a set of bits. Pure; never allocates.
#pragma once

#include <cstdint>
#include <string_view>

// Parts of speech, as PoliMorf names them (kNazwyKlas in znaczniki.cpp).
enum class TKlasa : std::uint8_t {
  Inna,  // a name this table lacks
  Adj,
  Adja,
  Adjc,
  Adjp,
  Adv,
  Brev,
  Burk,
  Comp,
  Conj,
  Depr,
  Ger,
  Interj,
  Num,
  Pact,
  Pant,
  Pcon,
  Ppas,
  Ppron12,
  Ppron3,
  Pred,
  Prep,
  Qub,
  Siebie,
  Subst,
  Verb,
};

// The fields; each value is one bit, in the order of the names below.
enum class TPole : std::uint8_t {
  Liczba,          // sg pl
  Przypadek,       // nom gen dat acc loc inst voc: the program's case order, then the vocative
  Rodzaj,          // m1 m2 m3 n1 n2 f p1 p2 p3
  Osoba,           // pri sec ter
  Aspekt,          // imperf perf
  Stopien,         // pos com sup
  Zanegowanie,     // aff neg
  Zwrotnosc,       // refl nonrefl
  Forma,           // a verb's form: fin praet impt inf imps pot bedzie winien pred
  Akcent,          // akc nakc: a pronoun's accented or clitic form
  Poprzyimkowosc,  // praep npraep: a pronoun's form after a preposition or not
  Akomodacja,      // congr rec: how a numeral governs its noun
  Wokalicznosc,    // wok nwok
  Kropka,          // pun npun: an abbreviation with a full stop or without
  Ile,
};

// Bits of the values, by name.
namespace Znacznik {
inline constexpr std::uint16_t Sg = 1, Pl = 2;
inline constexpr std::uint16_t Nom = 1, Gen = 2, Dat = 4, Acc = 8, Loc = 16, Inst = 32, Voc = 64;
inline constexpr std::uint16_t M1 = 1, M2 = 2, M3 = 4, N1 = 8, N2 = 16, F = 32, P1 = 64, P2 = 128,
                               P3 = 256;
inline constexpr std::uint16_t Pri = 1, Sec = 2, Ter = 4;
inline constexpr std::uint16_t Imperf = 1, Perf = 2;
inline constexpr std::uint16_t Pos = 1, Com = 2, Sup = 4;
inline constexpr std::uint16_t Aff = 1, Neg = 2;
inline constexpr std::uint16_t Refl = 1, Nonrefl = 2;
inline constexpr std::uint16_t Fin = 1, Praet = 2, Impt = 4, Inf = 8, Imps = 16, Pot = 32,
                               Bedzie = 64, Winien = 128, Pred = 256;
inline constexpr std::uint16_t Akc = 1, Nakc = 2;
inline constexpr std::uint16_t Praep = 1, Npraep = 2;
inline constexpr std::uint16_t Congr = 1, Rec = 2;
inline constexpr std::uint16_t Wok = 1, Nwok = 2;
inline constexpr std::uint16_t Pun = 1, Npun = 2;
}  // namespace Znacznik

// One reading. A field the reading does not give is 0.
struct TOdczyt {
  TKlasa Klasa = TKlasa::Inna;
  std::uint16_t Pola[static_cast<std::size_t>(TPole::Ile)] = {};
  bool Obce = false;       // it holds a value the tables lack (kept in Tekst)
  std::string_view Tekst;  // the reading as written

  std::uint16_t operator[](TPole pole) const { return Pola[static_cast<std::size_t>(pole)]; }
  // True when the reading's field has every bit of `bity`.
  bool Ma(TPole pole, std::uint16_t bity) const { return ((*this)[pole] & bity) == bity; }
};

// Reads one reading ("adj:sg:nom.voc:m1.m2.m3:pos").
TOdczyt CzytajOdczyt(std::string_view tekst);

// Calls f(TOdczyt) for each reading of a tag string, in order.
template <typename F>
void KazdyOdczyt(std::string_view znaczniki, F&& f) {
  while (!znaczniki.empty()) {
    const std::size_t plus = znaczniki.find('+');
    f(CzytajOdczyt(znaczniki.substr(0, plus)));
    znaczniki.remove_prefix(plus == std::string_view::npos ? znaczniki.size() : plus + 1);
  }
}

// PoliMorf's name of a part of speech ("subst"); empty for TKlasa::Inna.
std::string_view NazwaKlasy(TKlasa klasa);

// PoliMorf's name of the value that is bit `bit` of field `pole` ("m3" for
// Znacznik::M3 of TPole::Rodzaj); empty when no single value is that bit.
std::string_view NazwaWartosci(TPole pole, std::uint16_t bit);
