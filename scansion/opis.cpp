// SPDX-License-Identifier: GPL-3.0-or-later
#include "scansion/opis.h"

#include <algorithm>

#include "scansion/formy.h"
#include "scansion/miara.h"
#include "scansion/rymowanie.h"
#include "scansion/znaczony_wers.h"
#include "text/kodowanie.h"

namespace {

// Letters a stanza's scheme shows before it is cut short.
constexpr std::size_t kNajdluzszySchemat = 24;
// Letters the poem's rhymes show before they are cut short.
constexpr std::size_t kNajdluzszeRymy = 60;

// The Polish word for `n` things: `jeden` for 1, `kilka` for 2 to 4 (not
// 12 to 14) ending the number, `wiele` otherwise.
std::string Ile(uint32_t n, std::string_view jeden, std::string_view kilka,
                std::string_view wiele) {
  // The tens digit rules out the teens: 22 has tens 2 and takes `kilka`, 12 has tens 1 and takes
  // `wiele`, and 21 takes `wiele` because `jeden` is for n == 1 alone.
  const uint32_t jednosci = n % 10, dziesiatki = n % 100 / 10;
  const std::string_view slowo = n == 1                                              ? jeden
                                 : jednosci >= 2 && jednosci <= 4 && dziesiatki != 1 ? kilka
                                                                                     : wiele;
  return std::to_string(n) + " " + std::string(slowo);
}

// `czesc` of `calosc` in whole hundredths, rounded down: "98 %".
std::string Procent(uint64_t czesc, uint64_t calosc) {
  // 47 of 48 gives 4700 / 48 = 97; an empty whole gives 0 instead of a division by zero.
  return std::to_string(calosc == 0 ? 0 : czesc * 100 / calosc) + " %";
}

// Pads with blanks to `szerokosc`, on the left when `doPrawej`; a longer text comes back whole.
// Width is counted in bytes, which equals characters in Windows-1250.
std::string Wyrownane(std::string tekst, std::size_t szerokosc, bool doPrawej) {
  if (tekst.size() >= szerokosc) return tekst;
  const std::string odstep(szerokosc - tekst.size(), ' ');
  return doPrawej ? odstep + tekst : tekst + odstep;
}

// Works in two passes: the first finds the widest syllable count and rhyme letters in the whole
// poem, so that the columns line up across its stanzas; the second writes each stanza, its scheme
// and its pairs. Rhymes, measure and form must already be set.
void OpiszWiersz(const TRozbior& r, const TWierszRozbioru& w, std::string& wynik) {
  std::size_t szerokoscLiczby = 2, szerokoscLiter = 1;
  for (uint32_t i = w.PierwszyWers; i < w.PierwszyWers + w.Wersow; ++i) {
    szerokoscLiczby = std::max(szerokoscLiczby, std::to_string(r.Wersy[i].Skansja.Sylaby).size());
    szerokoscLiter = std::max(szerokoscLiter, LiteryGrupy(r.Wersy[i].Grupa).size());
  }
  const std::string wciecie(szerokoscLiczby + szerokoscLiter + 3, ' ');
  const uint32_t srednowka = w.Miara.Srednowka.Przed;

  for (uint32_t k = w.PierwszaStrofa; k < w.PierwszaStrofa + w.Strof; ++k) {
    const TStrofaRozbioru& s = r.Strofy[k];
    if (k > w.PierwszaStrofa) wynik += '\n';
    for (uint32_t i = s.Pierwszy; i < s.Pierwszy + s.Wersow; ++i) {
      const TWersRozbioru& wers = r.Wersy[i];
      wynik += Wyrownane(std::to_string(wers.Skansja.Sylaby), szerokoscLiczby + 1, true);
      wynik += ' ';
      wynik += Wyrownane(LiteryGrupy(wers.Grupa), szerokoscLiter, false);
      wynik += "  ";
      // The position belongs to the poem; a line without the caesura passes 0 instead.
      wynik += ZnaczonyWers(r.Linia(wers), wers.Skansja, wers.Srednowka ? srednowka : 0);
      wynik += '\n';
    }
    const std::vector<uint32_t> schemat = SchematStrofy(r, s);
    const std::string_view rodzaj = NazwaRodzajuRymow(RodzajRymow(r, s));
    wynik += wciecie + "Rymy: " + LiterySchematu(schemat, kNajdluzszySchemat);
    if (!rodzaj.empty()) wynik += " (" + std::string(rodzaj) + ")";
    wynik += '\n';
    for (uint32_t i = s.Pierwszy; i < s.Pierwszy + s.Wersow; ++i) {
      const TWersRozbioru& wers = r.Wersy[i];
      // Pairs are held by their later line, so an AABB stanza rhymed within itself gives two rows,
      // from its second and fourth lines.
      if (wers.Para < 0) continue;
      const TWersRozbioru& para = r.Wersy[static_cast<uint32_t>(wers.Para)];
      wynik += wciecie + LiteryGrupy(wers.Grupa) + "  " + std::string(para.Klauzula.Slowo.view()) +
               std::string(" – "_cp) + std::string(wers.Klauzula.Slowo.view()) + ": " +
               RodzajePary(wers.Ocena) + '\n';
    }
  }

  wynik += '\n';
  for (const std::string& linia : PodsumowanieWiersza(r, w)) wynik += linia + '\n';
}

}  // namespace

// Serves both the text and the JSON output, so a change here shows in `podsumowanie` too.
std::vector<std::string> PodsumowanieWiersza(const TRozbior& r, const TWierszRozbioru& w) {
  const TMiaraWiersza& m = w.Miara;
  std::vector<std::string> linie;
  linie.push_back("Wiersz: " + Ile(w.Wersow, "wers", "wersy", "wersów"_cp) + ", " +
                  Ile(w.Strof, "strofa", "strofy", "strof"));
  // With a caesura the share counts the lines that have it, out of all lines of the poem: 20
  // lines, 18 of them with 13 syllables and 15 of those split 7+6, give "13 (7+6) w 75 %".
  std::string sylaby = "Sylaby: " + SylabyZeSrednowka(m) + " w " +
                       Procent(m.Srednowka.Jest() ? m.ZeSrednowka : m.ZTymiSylabami, w.Wersow) +
                       std::string(" wersów"_cp);
  // The runner-up is named when the commonest count falls short of a majority: 6 lines of 11 and 4
  // of 8 give "11 w 60 % wersów, 8 w 40 %".
  if (!Wiekszosc(m.ZTymiSylabami, w.Wersow) && m.DrugieSylaby > 0)
    sylaby += ", " + std::to_string(m.DrugieSylaby) + " w " + Procent(m.ZDrugimiSylabami, w.Wersow);
  linie.push_back(std::move(sylaby));
  if (!m.UkladStrofy.empty()) {
    std::string uklad = "Sylaby w strofie:";
    for (std::size_t i = 0; i < m.UkladStrofy.size(); ++i)
      uklad += (i > 0 ? ", " : " ") + std::to_string(m.UkladStrofy[i]);
    linie.push_back(std::move(uklad));
  }
  const std::string_view miara = NazwaMiary(m);
  std::string metrum =
      "Metrum: " + (miara.empty() ? std::string("brak stałego"_cp) : std::string(miara));
  // Syllabic verse leaves Metrum at Brak, so it is named without a share.
  if (m.Metrum != TMetrum::Brak)
    metrum += " (" + Procent(m.WMetrum, w.Wersow) + std::string(" wersów)"_cp);
  linie.push_back(std::move(metrum));
  linie.push_back("Rymy: " + RymyWiersza(r, w, kNajdluzszeRymy));
  if (w.Forma != TFormaWiersza::Brak) linie.push_back("Forma: " + std::string(NazwaFormy(w.Forma)));
  return linie;
}

// Dokladny wins if both flags are set. The first word is in place before `dodaj` runs, which is
// why that can put a comma in front of whatever it adds.
std::string RodzajePary(const TOcenaRymu& o) {
  if (!o.Dokladny && !o.Niedokladny) return {};
  std::string wynik(o.Dokladny ? "dokładny"_cp : "niedokładny"_cp);
  auto dodaj = [&wynik](std::string_view s) { (wynik += ", ") += s; };
  switch (o.Rodzaj) {
    case TZakonczenie::Meskie: dodaj("męski"_cp); break;
    case TZakonczenie::Zenskie: dodaj("żeński"_cp); break;
    case TZakonczenie::Daktyliczne: dodaj("daktyliczny"); break;
    case TZakonczenie::Brak: break;
  }
  if (o.Bogaty) dodaj("bogaty");
  if (o.Gramatyczny) dodaj("gramatyczny");
  // The same word hides the same root here; the JSON output gives both flags.
  if (o.TenSamWyraz) dodaj("tautologiczny");
  else if (o.TenSamRdzen) dodaj("ten sam rdzeń"_cp);
  return wynik;
}

// Neuter forms, for a line ending; RodzajePary and the `rodzaj` of a JSON pair use the masculine
// ones, for a rhyme.
std::string_view NazwaZakonczenia(TZakonczenie zakonczenie) {
  switch (zakonczenie) {
    case TZakonczenie::Meskie: return "męskie"_cp;
    case TZakonczenie::Zenskie: return "żeńskie"_cp;
    case TZakonczenie::Daktyliczne: return "daktyliczne";
    case TZakonczenie::Brak: break;
  }
  return {};
}

// A metre outranks syllabic verse. Callers turn the empty name into null or "brak stałego".
std::string_view NazwaMiary(const TMiaraWiersza& miara) {
  if (miara.Metrum != TMetrum::Brak) return NazwaMetrum(miara.Metrum);
  return miara.Sylabizm ? "sylabizm" : "";
}

std::string SylabyZeSrednowka(const TMiaraWiersza& m) {
  std::string wynik = std::to_string(m.Sylaby);
  if (m.Srednowka.Jest())
    wynik += " (" + std::to_string(m.Srednowka.Przed) + "+" + std::to_string(m.Srednowka.Po) + ")";
  return wynik;
}

std::string OpisRozbioru(const TRozbior& r) {
  std::string wynik;
  for (const TWierszRozbioru& w : r.Wiersze) {
    // A poem's text ends with a line feed, so this gives a blank line, the asterisks and another
    // blank line.
    if (!wynik.empty()) wynik += "\n* * *\n\n";
    OpiszWiersz(r, w, wynik);
  }
  return wynik;
}
