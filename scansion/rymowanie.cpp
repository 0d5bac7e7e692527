// SPDX-License-Identifier: GPL-3.0-or-later
#include "scansion/rymowanie.h"

#include <algorithm>

#include "text/kodowanie.h"

namespace {

// The nearest earlier line of the poem within kOknoRymu of `i` that `pasuje`
// accepts, or -1.
template <typename TPasuje>
int32_t Najblizszy(uint32_t pierwszy, uint32_t i, TPasuje pasuje) {
  const uint32_t od = i - std::min(i - pierwszy, kOknoRymu);
  // The test reads `j` before the decrement, so the body sees `i - 1` down to `od`, and the loop
  // ends properly even when `od` is 0.
  for (uint32_t j = i; j-- > od;)
    if (pasuje(j)) return static_cast<int32_t>(j);
  return -1;
}

bool Podobne(const TKlauzula& a, const TKlauzula& b) {
  const TOcenaRymu o = OcenRym(a, b);
  return o.Niedokladny;
}

// True when every four lines of `schemat` from the first follow `wzor`
// (four group numbers relative to the block's first group) and the blocks use
// new groups each.
bool WCzworkach(const std::vector<uint32_t>& schemat, const uint32_t (&wzor)[4]) {
  if (schemat.empty() || schemat.size() % 4 != 0) return false;
  // Each earlier block used two groups, so the block at `b` must start with group `b / 2`:
  // 0,1,0,1,2,3,2,3 passes for ABAB, while 0,1,0,1,0,1,0,1 fails at `b` = 4.
  for (std::size_t b = 0; b < schemat.size(); b += 4)
    for (std::size_t k = 0; k < 4; ++k)
      if (schemat[b + k] != schemat[b] + wzor[k] || schemat[b] != b / 2) return false;
  return true;
}

}  // namespace

void Rymuj(TRozbior& r, TWierszRozbioru& wiersz) {
  const uint32_t pierwszy = wiersz.PierwszyWers, koniec = pierwszy + wiersz.Wersow;
  // Marks both lines of a pair, counted from the poem's first line. `Para` cannot tell this alone,
  // since only the later line of a pair holds it.
  std::vector<bool> wParze(wiersz.Wersow, false);
  auto& wersy = r.Wersy;
  // The exact rhymes first: a line that has one never takes a near rhyme.
  for (uint32_t i = pierwszy; i < koniec; ++i) {
    // This sets `Para` of each line, to -1 when nothing matches, so the second pass reads no value
    // left from before.
    wersy[i].Para = Najblizszy(pierwszy, i, [&](uint32_t j) {
      return ZgodneGloski(wersy[j].Klauzula, wersy[i].Klauzula);
    });
    if (wersy[i].Para >= 0) wParze[i - pierwszy] = wParze[wersy[i].Para - pierwszy] = true;
  }
  // Then a line without one takes the nearest near rhyme before it (one as
  // alone as itself first), or else becomes the partner of the nearest
  // unpaired line after it that rhymes with it only so.
  for (uint32_t i = pierwszy; i < koniec; ++i) {
    if (wParze[i - pierwszy]) continue;
    auto podobny = [&](uint32_t j) { return Podobne(wersy[j].Klauzula, wersy[i].Klauzula); };
    int32_t para =
        Najblizszy(pierwszy, i, [&](uint32_t j) { return !wParze[j - pierwszy] && podobny(j); });
    // With no free line in reach, a line that already has a partner will do, and this one then
    // joins its group.
    if (para < 0) para = Najblizszy(pierwszy, i, podobny);
    if (para >= 0) {
      wersy[i].Para = para;
      wParze[i - pierwszy] = wParze[static_cast<uint32_t>(para) - pierwszy] = true;
      continue;
    }
    // The link is stored in the later line, so `Para` points backwards here too. The grouping
    // below depends on that.
    for (uint32_t j = i + 1; j < std::min(koniec, i + 1 + kOknoRymu); ++j)
      if (wersy[j].Para < 0 && podobny(j)) {
        wersy[j].Para = static_cast<int32_t>(i);
        wParze[i - pierwszy] = wParze[j - pierwszy] = true;
        break;
      }
  }
  // Since `Para` is always a smaller index, the partner's group is known by the time it is copied.
  // A line without `Para` opens the next group: `Para` of -1, -1, 0, 1 gives groups 0, 1, 0, 1.
  uint32_t grup = 0;
  for (uint32_t i = pierwszy; i < koniec; ++i) {
    TWersRozbioru& w = wersy[i];
    if (w.Para >= 0) {
      w.Grupa = wersy[w.Para].Grupa;
      w.Ocena = OcenRym(wersy[w.Para].Klauzula, w.Klauzula);
    } else {
      w.Grupa = grup++;
    }
  }
  wiersz.Grup = grup;
}

std::string LiteryGrupy(uint32_t grupa) {
  std::string litery;
  // Counts in base 26 with digits 1 to 26 and no zero, last letter first. Group 26 starts as `n` =
  // 27, gives 'A', goes on with `n` = 1, gives 'A' again and ends as "AA". The 64-bit `n` keeps
  // the + 1 from overflowing for the largest group.
  for (uint64_t n = uint64_t{grupa} + 1; n > 0; n = (n - 1) / 26)
    litery.insert(litery.begin(), static_cast<char>('A' + (n - 1) % 26));
  return litery;
}

std::vector<uint32_t> SchematStrofy(const TRozbior& r, const TStrofaRozbioru& strofa) {
  std::vector<uint32_t> schemat, grupy;
  schemat.reserve(strofa.Wersow);
  for (uint32_t i = strofa.Pierwszy; i < strofa.Pierwszy + strofa.Wersow; ++i) {
    const uint32_t g = r.Wersy[i].Grupa;
    const auto znana = std::find(grupy.begin(), grupy.end(), g);
    // For a new group `znana` is the end, so the distance equals the number the group gets when it
    // is added next: groups 4, 5, 4 become 0, 1, 0.
    schemat.push_back(static_cast<uint32_t>(znana - grupy.begin()));
    if (znana == grupy.end()) grupy.push_back(g);
  }
  return schemat;
}

bool Rymowany(const TRozbior& r, uint32_t i) {
  if (r.Wersy[i].Para >= 0) return true;
  // An earlier line of a pair has no link of its own, so the later lines are searched for one that
  // points to it. Rymuj links no lines further apart than kOknoRymu, so this range is enough.
  const uint32_t koniec =
      std::min<uint32_t>(static_cast<uint32_t>(r.Wersy.size()), i + 1 + kOknoRymu);
  for (uint32_t j = i + 1; j < koniec; ++j)
    if (r.Wersy[j].Para == static_cast<int32_t>(i)) return true;
  return false;
}

TRodzajRymow RodzajRymow(const TRozbior& r, const TStrofaRozbioru& strofa) {
  if (strofa.Wersow < 2) return TRodzajRymow::Inne;
  bool rymy = false;
  for (uint32_t i = strofa.Pierwszy; i < strofa.Pierwszy + strofa.Wersow && !rymy; ++i)
    rymy = Rymowany(r, i);
  if (!rymy) return TRodzajRymow::BezRymow;
  const std::vector<uint32_t> schemat = SchematStrofy(r, strofa);
  bool parzyste = schemat.size() % 2 == 0;
  for (std::size_t k = 0; parzyste && k < schemat.size(); k += 2)
    parzyste = schemat[k] == k / 2 && schemat[k + 1] == k / 2;
  if (parzyste) return TRodzajRymow::Parzyste;
  // Two rhymes may alternate through the whole stanza, as in ABABAB, which WCzworkach refuses
  // because six lines are not whole fours. ABABCDCD fails here and is left to WCzworkach.
  bool naprzemian = schemat.size() >= 4 && schemat.size() % 2 == 0;
  for (std::size_t k = 0; naprzemian && k < schemat.size(); ++k) naprzemian = schemat[k] == k % 2;
  if (naprzemian || WCzworkach(schemat, {0, 1, 0, 1})) return TRodzajRymow::Krzyzowe;
  if (WCzworkach(schemat, {0, 1, 1, 0})) return TRodzajRymow::Okalajace;
  return TRodzajRymow::Inne;
}

std::string_view NazwaRodzajuRymow(TRodzajRymow rodzaj) {
  switch (rodzaj) {
    case TRodzajRymow::BezRymow: return "bez rymów"_cp;
    case TRodzajRymow::Parzyste: return "parzyste";
    case TRodzajRymow::Krzyzowe: return "krzyżowe"_cp;
    case TRodzajRymow::Okalajace: return "okalające"_cp;
    case TRodzajRymow::Inne: break;
  }
  return {};
}

std::string LiterySchematu(const std::vector<uint32_t>& schemat, std::size_t najwiecej) {
  std::string litery;
  for (uint32_t g : schemat) {
    const std::string l = LiteryGrupy(g);
    // Checked before adding, so a group of several letters is never split. The ellipsis comes on
    // top of the limit: ABAB with `najwiecej` 3 gives "ABA…".
    if (najwiecej > 0 && litery.size() + l.size() > najwiecej) return litery.append("…"_cp);
    litery += l;
  }
  return litery;
}

std::string RymyWiersza(const TRozbior& r, const TWierszRozbioru& w, std::size_t najwiecej) {
  std::string rymy;
  for (uint32_t k = w.PierwszaStrofa; k < w.PierwszaStrofa + w.Strof; ++k) {
    const TStrofaRozbioru& s = r.Strofy[k];
    if (!rymy.empty()) rymy += ' ';
    for (uint32_t i = s.Pierwszy; i < s.Pierwszy + s.Wersow; ++i) {
      const std::string l = LiteryGrupy(r.Wersy[i].Grupa);
      // The spaces between stanzas count towards the limit too: "ABBA ABBA" with `najwiecej` 5
      // becomes "ABBA …".
      if (najwiecej > 0 && rymy.size() + l.size() > najwiecej) return rymy.append("…"_cp);
      rymy += l;
    }
  }
  return rymy;
}
