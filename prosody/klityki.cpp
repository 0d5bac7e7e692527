// SPDX-License-Identifier: GPL-3.0-or-later
#include "prosody/klityki.h"

#include <span>

#include "prosody/litery.h"
#include "text/kodowanie.h"

namespace {

// The enclitics: the reflexive, the short personal pronouns as unstressed
// objects (their stressed forms mnie, tobie, jego, jemu stand alone) and the
// conditional particle with its person endings. In small letters.
constexpr std::string_view kEnklityki[] = {
    "się"_cp, "mi",  "ci",  "go",  "mu",  "ją"_cp, "cię"_cp, "je",  "jej",
    "im",     "ich", "nas", "was", "nam", "wam",   "by",     "bym", "byś"_cp,
};

// The proclitics: "nie" and the prepositions of one syllable or none (w, z
// lean on the next word with no syllable of their own). In small letters.
constexpr std::string_view kProklityki[] = {
    "nie", "bez", "dla",   "do",    "ku",   "na",     "nad",      "o",  "od",
    "po",  "pod", "przed", "przez", "przy", "u",      "w",        "we", "z",
    "ze",  "za",  "spod",  "znad",  "zza",  "sprzed", "wśród"_cp,
};

bool Wsrod(std::string_view slowo, std::span<const std::string_view> tabela) {
  for (std::string_view wzor : tabela)
    if (RowneMalymi(slowo, wzor)) return true;
  return false;
}

}  // namespace

TOparcie OparcieSlowa(std::string_view slowo) {
  if (slowo.size() > 6) return TOparcie::Samodzielne;  // longer than any word of the tables
  if (Wsrod(slowo, kEnklityki)) return TOparcie::Enklityka;
  if (Wsrod(slowo, kProklityki)) return TOparcie::Proklityka;
  return TOparcie::Samodzielne;
}
