// SPDX-License-Identifier: GPL-3.0-or-later
#include "loading/KodowanieSlownika.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "text/kodowanie.h"

namespace {

using namespace std::string_view_literals;

// The byte-order marks, longest first where one begins another.
struct TZnakKolejnosci {
  std::string_view bajty;
  TKodowanieSlownika kodowanie;
};
// FF FE also begins the UTF-32 mark FF FE 00 00, so that row must be tried first. The sv suffix
// keeps the zero bytes, at which a plain C string would end.
constexpr TZnakKolejnosci kZnakiKolejnosci[] = {
    {"\xFF\xFE\0\0"sv, TKodowanieSlownika::Utf32Le},
    {"\0\0\xFE\xFF"sv, TKodowanieSlownika::Utf32Be},
    {"\xFF\xFE"sv, TKodowanieSlownika::Utf16Le},
    {"\xFE\xFF"sv, TKodowanieSlownika::Utf16Be},
    {kBomUtf8, TKodowanieSlownika::Utf8},
};
constexpr std::size_t kNajdluzszyZnak = 4;

constexpr char kNieZnak = '\xFF';  // stands for a unit that is no character

}  // namespace

// Looks for a mark once, then hands the rest to Skanuj. A first piece EF BB that is not the last
// returns 0 and comes again with more bytes; EF BB BF 61 sets bom_ to 3 and scanning starts at 61.
std::size_t TRozpoznanieKodowania::Dodaj(std::string_view kawalek, bool ostatni) {
  std::size_t uzyte = 0;
  if (poczatek_) {
    if (kawalek.size() < kNajdluzszyZnak && !ostatni) return 0;
    poczatek_ = false;
    for (const TZnakKolejnosci& z : kZnakiKolejnosci) {
      if (kawalek.starts_with(z.bajty)) {
        bom_ = z.bajty.size();
        kodowanieBom_ = z.kodowanie;
        break;
      }
    }
    uzyte = bom_;
  }
  if (Gotowe()) return kawalek.size();
  return uzyte + Skanuj(kawalek.substr(uzyte), ostatni);
}

bool TRozpoznanieKodowania::Gotowe() const {
  if (koniec_) return true;
  if (bom_ > 0 && kodowanieBom_ != TKodowanieSlownika::Utf8) return true;
  // A carriage return alone settles nothing, as a later line feed would still turn KoniecLiniiCr
  // to false.
  return (bom_ > 0 || ustalone_) && lf_;
}

std::size_t TRozpoznanieKodowania::Skanuj(std::string_view s, bool ostatni) {
  const std::size_t n = s.size();
  std::size_t i = 0;
  while (i < n) {
#if defined(__SSE2__)
    // Sixteen bytes at a time past what needs no look: Ctrl+Z, the line ends
    // not yet seen, and bytes above 127 while they are counted.
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i sub = _mm_set1_epi8(kKoniecTekstu);
    while (n - i >= 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.data() + i));
      int maska = _mm_movemask_epi8(_mm_cmpeq_epi8(v, sub));
      // The mask takes the top bit of each byte, which is set just for values above 127.
      if (!ustalone_) maska |= _mm_movemask_epi8(v);
      if (!lf_) maska |= _mm_movemask_epi8(_mm_cmpeq_epi8(v, lf));
      if (!cr_) maska |= _mm_movemask_epi8(_mm_cmpeq_epi8(v, cr));
      if (maska != 0) {
        // The lowest set bit is the first byte that needs a look: mask 1000 in binary skips three
        // bytes. The test for 0 matters, as __builtin_ctz has no defined result for it.
        i += static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(maska)));
        break;
      }
      i += 16;
    }
    // A text whose last full block held nothing of interest ends here; s[i] would lie past it.
    if (i == n) break;
#endif
    const auto b = static_cast<uint8_t>(s[i]);
    if (b < 0x80) {
      if (b == kKoniecTekstu) {
        koniec_ = true;
        return n;
      }
      lf_ = lf_ || b == '\n';
      cr_ = cr_ || b == '\r';
      ++i;
      continue;
    }
    if (ustalone_) {
      ++i;
      continue;
    }
    // A sequence cut by the end of the piece waits for the next piece.
    const TPoczatekUtf8 p = kPoczatkiUtf8[b];
    if (!ostatni && p.Dalsze > 0 && n - i - 1 < static_cast<std::size_t>(p.Dalsze)) return i;
    // Nothing else in this branch moves i, so the loop relies on DekodujUtf8 to advance it.
    if (DekodujUtf8(s, i) == kBladUtf8) {
      ++zleBajty_;
    } else {
      ++poprawne_;
    }
    // The counts stop once one leads by enough; only the line ends go on.
    ustalone_ = ustalone_ || poprawne_ >= zleBajty_ + kPrzewagaKodowania ||
                zleBajty_ >= poprawne_ + kPrzewagaKodowania;
    if (Gotowe()) return n;
  }
  return n;
}

TKodowanieSlownika TRozpoznanieKodowania::Kodowanie() const {
  if (bom_ > 0) return kodowanieBom_;
  // A tie goes to Windows-1250, which includes plain ASCII with both counts at 0.
  return poprawne_ > zleBajty_ ? TKodowanieSlownika::Utf8 : TKodowanieSlownika::Cp1250;
}

TRozpoznanieKodowania RozpoznajKodowanie(std::string_view tekst) {
  TRozpoznanieKodowania rozpoznanie;
  // Passed as the last piece, so even a text shorter than four bytes is examined at once.
  rozpoznanie.Dodaj(tekst, true);
  return rozpoznanie;
}

std::string Utf16Utf32NaUtf8(std::string_view tekst, TKodowanieSlownika kodowanie) {
  const bool utf32 =
      kodowanie == TKodowanieSlownika::Utf32Le || kodowanie == TKodowanieSlownika::Utf32Be;
  const bool le =
      kodowanie == TKodowanieSlownika::Utf16Le || kodowanie == TKodowanieSlownika::Utf32Le;
  const std::size_t rozmiar = utf32 ? 4 : 2;
  // The unit at byte `i`, in the text's byte order.
  auto jednostka = [&](std::size_t i) {
    char32_t w = 0;
    for (std::size_t k = 0; k < rozmiar; ++k) {
      // Takes the most significant byte first in either order: little-endian 41 01 is read as 01,
      // then 41, giving 0x0141.
      const auto b = static_cast<uint8_t>(tekst[i + (le ? rozmiar - 1 - k : k)]);
      w = (w << 8) | b;
    }
    return w;
  };
  std::string wynik;
  wynik.reserve(tekst.size());
  std::size_t i = 0;
  for (; i + rozmiar <= tekst.size(); i += rozmiar) {
    char32_t znak = jednostka(i);
    if (!utf32 && znak >= 0xD800 && znak < 0xDC00 && i + 2 * rozmiar <= tekst.size()) {
      const char32_t druga = jednostka(i + rozmiar);
      if (druga >= 0xDC00 && druga < 0xE000) {
        // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step over the
        // second unit keeps the loop from reading it again as a lone surrogate.
        znak = 0x10000 + ((znak - 0xD800) << 10) + (druga - 0xDC00);
        i += rozmiar;
      }
    }
    if (znak > 0x10FFFF || (znak >= 0xD800 && znak < 0xE000)) {
      wynik += kNieZnak;
    } else {
      char bajty[4];
      wynik.append(bajty, KodujUtf8(znak, bajty));
    }
  }
  // One to three leftover bytes yield a single FF.
  if (i < tekst.size()) wynik += kNieZnak;
  return wynik;
}
