// SPDX-License-Identifier: GPL-3.0-or-later
#include "prosody/koncowki.h"

#include "prosody/litery.h"
#include "text/kodowanie.h"

namespace {

// Endings in small letters, in any order: the walker keeps the longest match.
// clang-format off
constexpr std::string_view kKoncowki[] = {
    // vowels alone, as in most cases of nouns and adjectives
    "a", "ą"_cp, "e", "ę"_cp, "i", "o", "u", "y",
    // nouns
    "ach", "ami", "om", "owi", "ów"_cp, "em", "iem", "owie", "ie", "ia", "ią"_cp, "ię"_cp, "io",
    "iu", "iom", "iach", "iami", "ii",
    // adjectives and pronouns
    "ego", "emu", "ej", "ym", "ymi", "ych", "ich", "imi", "iego", "iemu", "iej",
    // the present tense
    "am", "asz", "amy", "acie", "ają"_cp, "esz", "emy", "ecie", "isz", "ysz", "imy", "ymy",
    "icie", "ycie", "je", "ją"_cp, "jesz", "uje", "ujesz", "ujemy", "ujecie", "ują"_cp, "uję"_cp,
    // the past tense and the infinitive
    "ł"_cp, "ła"_cp, "ło"_cp, "li", "ły"_cp, "łem"_cp, "łam"_cp, "łeś"_cp, "łaś"_cp,
    "liśmy"_cp, "łyśmy"_cp, "liście"_cp, "łyście"_cp, "ał"_cp, "ała"_cp, "ało"_cp, "ały"_cp,
    "ali", "ił"_cp, "iła"_cp, "iło"_cp, "iły"_cp, "ili", "ył"_cp, "yła"_cp, "yło"_cp, "yły"_cp,
    "yli", "eli", "ął"_cp, "ęła"_cp, "ć"_cp, "ać"_cp, "ić"_cp, "yć"_cp, "eć"_cp, "ować"_cp,
    // the suffixes of verbal nouns and of -ość, which rhymes of one form share
    "enie", "enia", "eniu", "eniem", "anie", "ania", "aniu", "aniem", "owanie",
    "ość"_cp, "ości"_cp, "ością"_cp,
};
// clang-format on

}  // namespace

std::string_view KoncowkaFleksyjna(std::string_view slowo) {
  std::size_t najdluzsza = 0;
  for (std::string_view koncowka : kKoncowki)
    if (koncowka.size() > najdluzsza && koncowka.size() + 2 <= slowo.size() &&
        KonczySieNa(slowo, koncowka))
      najdluzsza = koncowka.size();
  return slowo.substr(slowo.size() - najdluzsza);
}
