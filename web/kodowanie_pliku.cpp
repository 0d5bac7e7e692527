/*
 * Recognises UTF-8 dictionary bytes and converts them to Windows-1250, passing other input through
 * unchanged.
 */
#include "web/kodowanie_pliku.h"

#include "text/kodowanie.h"

namespace {

constexpr std::string_view kZnacznikUtf8 = "\xEF\xBB\xBF";
constexpr std::string_view kZnakZastepczy = "\xEF\xBF\xBD";  // U+FFFD as written

}  // namespace

bool JestUtf8(std::string_view bajty) {
  if (bajty.starts_with(kZnacznikUtf8)) return true;
  bool pozaAscii = false;
  for (std::size_t i = 0; i < bajty.size();) {
    const std::size_t poczatek = i;
    // U+FFFD signals malformed bytes unless the input itself spells it as EF BF BD.
    if (CzytajUtf8(bajty, i) == 0xFFFD && bajty.substr(poczatek, 3) != kZnakZastepczy) return false;
    // "ą" advances i by two, which proves a character beyond ASCII.
    pozaAscii = pozaAscii || i - poczatek > 1;
  }
  return pozaAscii;
}

std::string TekstSlownikaCp1250(std::string_view bajty) {
  if (!JestUtf8(bajty)) return std::string(bajty);
  if (bajty.starts_with(kZnacznikUtf8)) bajty.remove_prefix(kZnacznikUtf8.size());
  return Utf8NaCp1250(bajty);
}
