// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/forma_wiersza.h"

#include <array>
#include <cassert>

#include "composer/strofa.h"

// Expands a named poem form into an order for each line, and writes either such a poem or a plain
// stanza as a list of lines. The rhyme pattern drives the expansion: each letter or '-' adds a
// line, and the line descriptions repeat in a cycle when the pattern is longer. PiszCzesc later
// turns the stanza marks into empty lines. Wiersz must not be Brak.
TZamowienieWiersza ZamowienieFormy(const TForma& forma) {
  assert(forma.Wiersz != TFormaWiersza::Brak);
  const TOpisFormyWiersza& opis = OpisFormyWiersza(forma.Wiersz);
  TZamowienieWiersza z;
  for (const char c : opis.Rymy) {
    if (c == ' ') {
      // Marks the line just added as the last of its stanza: a space after four lines sets bit 3.
      z.Strofy |= 1u << (z.Wersy - 1);
      continue;
    }
    const TLiniaFormy& linia = opis.Linie[z.Wersy % opis.IleLinii];
    TMiaraWersu& m = z.Linie[z.Wersy++];
    m.SylabyOd = linia.SylabyOd;
    m.SylabyDo = linia.SylabyDo;
    m.Srednowka = linia.Srednowka;
    m.Metrum = opis.Metrum;
    // Syllables and caesura are replaced together, so the poem's own caesura never meets the
    // user's count.
    if (forma.SylabyDo != 0) {
      m.SylabyOd = forma.SylabyOd;
      m.SylabyDo = forma.SylabyDo;
      m.Srednowka = forma.Srednowka;
    }
    if (forma.Metrum != TMetrum::Brak) m.Metrum = forma.Metrum;
    m.Zakonczenie = forma.Zakonczenie;
    m.Rym = c == '-' ? 0 : static_cast<uint8_t>(c - 'A' + 1);
  }
  return z;
}

TZamowienieWiersza ZamowienieCzesci(const TForma& forma) {
  return forma.Wiersz != TFormaWiersza::Brak ? ZamowienieFormy(forma) : ZamowienieStrofy(forma);
}

bool PiszCzesc(TKompozytor& k, const TForma& forma, std::vector<std::string>& linie) {
  linie.clear();
  if (forma.Wiersz == TFormaWiersza::Brak) {
    std::array<std::string, kWersyStrofy> wersy;
    const bool jest = PiszStrofe(k, forma, wersy);
    linie.assign(wersy.begin(), wersy.end());
    return jest;
  }
  const TZamowienieWiersza z = ZamowienieFormy(forma);
  std::array<std::string, kNajwiecejWersowWiersza> wersy;
  const bool jest = PiszWiersz(k, z, wersy);
  for (int i = 0; i < z.Wersy; ++i) {
    linie.push_back(std::move(wersy[i]));
    if (i + 1 < z.Wersy && (z.Strofy >> i & 1)) linie.emplace_back();
  }
  return jest;
}
