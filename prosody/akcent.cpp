// SPDX-License-Identifier: GPL-3.0-or-later
#include "prosody/akcent.h"

#include <algorithm>

#include "prosody/litery.h"
#include "text/kodowanie.h"

namespace {

// Endings that move the stress further from the end: the first row the word
// ends with (and is longer than) gives the syllable, counted from the end.
struct TKoncowkaAkcentu {
  std::string_view Litery;  // small letters
  uint8_t OdKonca;
};
// clang-format off
constexpr TKoncowkaAkcentu kKoncowkiAkcentu[] = {
    // the conditional, 1st and 2nd person plural
    {"libyśmy"_cp, 4}, {"łybyśmy"_cp, 4}, {"libyście"_cp, 4}, {"łybyście"_cp, 4},
    // the conditional, singular and 3rd person plural
    {"łbym"_cp, 3},  {"łbyś"_cp, 3},  {"łby"_cp, 3},  {"łabym"_cp, 3}, {"łabyś"_cp, 3},
    {"łaby"_cp, 3},  {"łoby"_cp, 3},  {"liby", 3},    {"łyby"_cp, 3},
    // the past tense, 1st and 2nd person plural
    {"liśmy"_cp, 3}, {"łyśmy"_cp, 3}, {"liście"_cp, 3}, {"łyście"_cp, 3},
};
// clang-format on

// Words that end like a row above and keep the usual stress.
constexpr std::string_view kZwykleMimoKoncowki[] = {"żałoby"_cp};

// Loanwords stressed on the third syllable from the end in the singular, in
// the nominative; the other cases replace the closing "ka" by an ending
// below. A word ending with one of them (metafizyka) is stressed alike.
constexpr std::string_view kWyrazyNaYkaIka[] = {
    "afryka",     "akustyka",    "ameryka", "botanika", "ceramika", "dynamika",
    "epika",      "estetyka",    "etyka",   "fabryka",  "fizyka",   "grafika",
    "gramatyka",  "informatyka", "klinika", "krytyka",  "liryka",   "logika",
    "matematyka", "mechanika",   "muzyka",  "panika",   "polityka", "praktyka",
    "republika",  "statystyka",  "taktyka", "technika", "tematyka",
};
constexpr std::string_view kKoncowkiPojedynczej[] = {"ka", "ki", "ce", "kę"_cp, "ką"_cp, "ko"};

bool NaYkaIka(std::string_view slowo) {
  for (std::string_view koncowka : kKoncowkiPojedynczej) {
    if (!KonczySieNa(slowo, koncowka)) continue;
    const std::string_view temat = slowo.substr(0, slowo.size() - koncowka.size());
    for (std::string_view wyraz : kWyrazyNaYkaIka)
      if (KonczySieNa(temat, wyraz.substr(0, wyraz.size() - 2))) return true;
  }
  return false;
}

uint8_t Wyjatek(std::string_view slowo) {
  for (std::string_view zwykly : kZwykleMimoKoncowki)
    if (KonczySieNa(slowo, zwykly)) return 2;
  for (const TKoncowkaAkcentu& k : kKoncowkiAkcentu)
    if (slowo.size() > k.Litery.size() && KonczySieNa(slowo, k.Litery)) return k.OdKonca;
  return NaYkaIka(slowo) ? 3 : 2;
}

}  // namespace

uint8_t AkcentOdKonca(std::string_view slowo, std::size_t sylaby) {
  if (sylaby < 2) return static_cast<uint8_t>(sylaby);
  return static_cast<uint8_t>(std::min<std::size_t>(Wyjatek(slowo), sylaby));
}
