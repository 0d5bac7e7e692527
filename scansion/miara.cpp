// SPDX-License-Identifier: GPL-3.0-or-later
#include "scansion/miara.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <map>
#include <vector>

namespace {

// Finds the two commonest counts in one pass. The map runs in rising order of syllables and the
// tests are strict, so a tie keeps the lower count: with 8 twice, 11 five times and 13 five times,
// 11 becomes Sylaby and 13 DrugieSylaby.
void Liczby(const TRozbior& r, const TWierszRozbioru& wiersz, TMiaraWiersza& m) {
  std::map<uint32_t, uint32_t> ile;
  for (uint32_t i = wiersz.PierwszyWers; i < wiersz.PierwszyWers + wiersz.Wersow; ++i)
    ++ile[r.Wersy[i].Skansja.Sylaby];
  for (const auto& [sylaby, n] : ile) {
    if (n > m.ZTymiSylabami) {
      m.DrugieSylaby = m.Sylaby;
      m.ZDrugimiSylabami = m.ZTymiSylabami;
      m.Sylaby = sylaby;
      m.ZTymiSylabami = n;
    } else if (n > m.ZDrugimiSylabami) {
      m.DrugieSylaby = sylaby;
      m.ZDrugimiSylabami = n;
    }
  }
}

// Tries every split with enough syllables on both sides, for 13 syllables after 4 to 9, and keeps
// the earliest of the most frequent. Needs the counts from Liczby; under 8 syllables the loop does
// not run and the majority test ends it.
void Srednowka(TRozbior& r, const TWierszRozbioru& wiersz, TMiaraWiersza& m) {
  if (m.Sylaby > TSkansja::Znaczone) return;
  const uint32_t pierwszy = wiersz.PierwszyWers, koniec = pierwszy + wiersz.Wersow;
  uint32_t najlepsza = 0, ile = 0;
  for (uint32_t po = kNajkrotszaPolowa; po + kNajkrotszaPolowa <= m.Sylaby; ++po) {
    uint32_t n = 0;
    for (uint32_t i = pierwszy; i < koniec; ++i)
      n += r.Wersy[i].Skansja.Sylaby == m.Sylaby && GranicaPo(r.Wersy[i].Skansja, po);
    if (n > ile) {
      najlepsza = po;
      ile = n;
    }
  }
  if (!Wiekszosc(ile, m.ZTymiSylabami)) return;
  m.Srednowka = {static_cast<uint8_t>(najlepsza), static_cast<uint8_t>(m.Sylaby - najlepsza)};
  m.ZeSrednowka = ile;
  // Lines of other counts get the flag too: with a caesura after 7, a line needs 11 syllables or
  // more and a boundary in that place.
  for (uint32_t i = pierwszy; i < koniec; ++i) {
    const TSkansja& s = r.Wersy[i].Skansja;
    r.Wersy[i].Srednowka = s.Sylaby >= najlepsza + kNajkrotszaPolowa && GranicaPo(s, najlepsza);
  }
}

// The counts every stanza repeats, line by line, when the stanzas are of one
// length and the counts differ within it.
void UkladStrofy(const TRozbior& r, const TWierszRozbioru& wiersz, TMiaraWiersza& m) {
  if (wiersz.Strof < 2) return;
  const uint32_t dlugosc = r.Strofy[wiersz.PierwszaStrofa].Wersow;
  if (dlugosc < 2) return;
  std::vector<uint32_t> uklad(dlugosc);
  for (uint32_t k = 0; k < dlugosc; ++k) {
    std::map<uint32_t, uint32_t> ile;
    for (uint32_t s = wiersz.PierwszaStrofa; s < wiersz.PierwszaStrofa + wiersz.Strof; ++s) {
      // One stanza of another length means no pattern; the test also keeps Pierwszy + k inside the
      // stanza.
      if (r.Strofy[s].Wersow != dlugosc) return;
      ++ile[r.Wersy[r.Strofy[s].Pierwszy + k].Skansja.Sylaby];
    }
    const auto najczestsza = std::max_element(
        ile.begin(), ile.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    if (!Wiekszosc(najczestsza->second, wiersz.Strof)) return;
    uklad[k] = najczestsza->first;
  }
  // Looks for neighbours that differ, as 11 and 5 in 11, 11, 11, 5; with none the counts are
  // uniform and there is no pattern to record.
  if (std::adjacent_find(uklad.begin(), uklad.end(), std::not_equal_to<>()) == uklad.end()) return;
  m.UkladStrofy = std::move(uklad);
}

// How well the lines fit `metrum` beyond meeting it: syllables where the
// metre's strong places and the line's prominent ones (stressed or free
// monosyllables) agree. Tells apart metres that lines of few stresses meet
// alike.
uint32_t Zgodnosc(const TRozbior& r, const TWierszRozbioru& wiersz, TMetrum metrum) {
  uint32_t zgodne = 0;
  const uint64_t maska = MaskaMetrum(metrum);
  for (uint32_t i = wiersz.PierwszyWers; i < wiersz.PierwszyWers + wiersz.Wersow; ++i) {
    const TSkansja& s = r.Wersy[i].Skansja;
    const uint32_t sylaby = std::min<uint32_t>(s.Sylaby, TSkansja::Znaczone);
    // A 64-bit value must not be shifted by 64, hence the separate case; 3 syllables give 0b111.
    const uint64_t wszystkie = sylaby == 64 ? ~uint64_t{0} : (uint64_t{1} << sylaby) - 1;
    const uint64_t wyrazne = s.Akcenty | s.Wolne;
    // Counts places where both bits are equal, weak ones too: 0b0101 against 0b0111 over 4
    // syllables agrees in 3.
    zgodne += static_cast<uint32_t>(std::popcount(~(wyrazne ^ maska) & wszystkie));
  }
  return zgodne;
}

void Metrum(const TRozbior& r, const TWierszRozbioru& wiersz, TMiaraWiersza& m) {
  constexpr TMetrum kMetra[] = {TMetrum::Trochej, TMetrum::Jamb, TMetrum::Amfibrach,
                                TMetrum::Daktyl};
  uint32_t najlepszaZgodnosc = 0;
  for (TMetrum metrum : kMetra) {
    uint32_t n = 0;
    for (uint32_t i = wiersz.PierwszyWers; i < wiersz.PierwszyWers + wiersz.Wersow; ++i) {
      const TSkansja& s = r.Wersy[i].Skansja;
      n += ZgodnyZMetrum(s, metrum) && std::popcount(s.Akcenty) >= 2;
    }
    if (!Wiekszosc(n, wiersz.Wersow) || n < m.WMetrum) continue;
    const uint32_t zgodnosc = Zgodnosc(r, wiersz, metrum);
    // More lines win outright; agreement decides between equal numbers, and a full tie keeps the
    // metre listed earlier.
    if (n == m.WMetrum && zgodnosc <= najlepszaZgodnosc) continue;
    m.Metrum = metrum;
    m.WMetrum = n;
    najlepszaZgodnosc = zgodnosc;
  }
  m.Sylabizm = m.Metrum == TMetrum::Brak && wiersz.Wersow >= 2 &&
               (Wiekszosc(m.ZTymiSylabami, wiersz.Wersow) || !m.UkladStrofy.empty());
}

}  // namespace

// The order matters: Srednowka reads the counts Liczby sets, and Metrum reads those and
// UkladStrofy to decide Sylabizm. The reset comes first because Liczby and Metrum compare against
// its zeros.
void Zmierz(TRozbior& r, TWierszRozbioru& wiersz) {
  TMiaraWiersza& m = wiersz.Miara;
  m = TMiaraWiersza();
  Liczby(r, wiersz, m);
  Srednowka(r, wiersz, m);
  UkladStrofy(r, wiersz, m);
  Metrum(r, wiersz, m);
}
