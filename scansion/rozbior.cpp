// SPDX-License-Identifier: GPL-3.0-or-later
#include "scansion/rozbior.h"

#include <algorithm>

#include "prosody/sylaby.h"
#include "scansion/formy.h"
#include "scansion/miara.h"
#include "scansion/rymowanie.h"

namespace {

// A line of only asterisks and blanks, with at least one asterisk: the
// line that parts two poems.
bool Rozdzielnik(std::string_view linia) {
  bool gwiazdka = false;
  for (char c : linia) {
    if (c == '*') gwiazdka = true;
    else if (c != ' ' && c != '\t') return false;
  }
  return gwiazdka;
}

// Builds the poems, stanzas and lines while the text is cut into lines.
class TBudowa {
 public:
  explicit TBudowa(TRozbior& r) : r_(r) {}

  // Asterisks are tested before syllables, as they end the poem and not just the stanza. Poems and
  // stanzas open at their first verse line, so repeated blank lines or separators leave no empty
  // records.
  void Linia(uint32_t poczatek, uint32_t dlugosc) {
    const std::string_view linia = std::string_view(r_.Tekst).substr(poczatek, dlugosc);
    if (Rozdzielnik(linia)) {
      ZamknijWiersz();
      return;
    }
    if (SylabyTekstu(linia) == 0) {
      ZamknijStrofe();
      return;
    }
    if (!wWierszu_) {
      TWierszRozbioru w;
      w.PierwszaStrofa = static_cast<uint32_t>(r_.Strofy.size());
      w.PierwszyWers = static_cast<uint32_t>(r_.Wersy.size());
      r_.Wiersze.push_back(w);
      wWierszu_ = true;
    }
    if (!wStrofie_) {
      TStrofaRozbioru s;
      s.Pierwszy = static_cast<uint32_t>(r_.Wersy.size());
      r_.Strofy.push_back(s);
      ++r_.Wiersze.back().Strof;
      wStrofie_ = true;
    }
    TWersRozbioru& w = r_.Wersy.emplace_back();
    w.Poczatek = poczatek;
    w.Dlugosc = dlugosc;
    w.Strofa = static_cast<uint32_t>(r_.Strofy.size() - 1);
    w.Skansja = SkansjaWersu(linia);
    w.Klauzula = KlauzulaWersu(linia);
    ++r_.Strofy.back().Wersow;
    ++r_.Wiersze.back().Wersow;
  }

  void ZamknijStrofe() { wStrofie_ = false; }

  void ZamknijWiersz() {
    ZamknijStrofe();
    // With two separators in a row, or one at the end of the text, the last poem would otherwise
    // be processed twice.
    if (!wWierszu_) return;
    wWierszu_ = false;
    TWierszRozbioru& w = r_.Wiersze.back();
    // The form is recognised from a poem already rhymed and measured, so it comes last.
    Rymuj(r_, w);
    Zmierz(r_, w);
    w.Forma = RozpoznajForme(r_, w);
  }

 private:
  TRozbior& r_;
  bool wWierszu_ = false;
  bool wStrofie_ = false;
};

}  // namespace

TRozbior RozbierzTekst(std::string tekst) {
  if (tekst.size() > kNajdluzszyTekst) tekst.resize(kNajdluzszyTekst);
  TRozbior r;
  // The text moves into `r` before any view of it is taken; `t` points into it, so it must not
  // change during the loop.
  r.Tekst = std::move(tekst);
  TBudowa budowa(r);
  const std::string_view t = r.Tekst;
  std::size_t poczatek = 0;
  while (poczatek < t.size()) {
    // Without a further line end find_first_of gives npos, and min turns that into the end of the
    // text.
    const std::size_t koniec = std::min(t.find_first_of("\r\n", poczatek), t.size());
    budowa.Linia(static_cast<uint32_t>(poczatek), static_cast<uint32_t>(koniec - poczatek));
    if (koniec == t.size()) break;
    poczatek = koniec + 1;
    // CR LF is one line end; taken as two, it would add an empty line after each verse and put
    // every verse in its own stanza.
    if (t[koniec] == '\r' && poczatek < t.size() && t[poczatek] == '\n') ++poczatek;
  }
  // The last poem may have no separator after it, so it is closed here.
  budowa.ZamknijWiersz();
  return r;
}
