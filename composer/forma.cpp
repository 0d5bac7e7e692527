// SPDX-License-Identifier: GPL-3.0-or-later
#include "composer/forma.h"

#include <iterator>

#include "composer/wiersz.h"
#include "prosody/klauzula.h"
#include "prosody/ocena_rymu.h"
#include "prosody/sylaby.h"
#include "text/liczby.h"
#include "text/narzedzia.h"

namespace {

constexpr TUklad kUklady[] = {
    {TSchemat::ABAB, "ABAB", {0, 1, 0, 1}},
    {TSchemat::AABB, "AABB", {0, 0, 1, 1}},
    {TSchemat::ABBA, "ABBA", {0, 1, 1, 0}},
};

// A number of 1 to 30 written in decimal digits alone.
bool CzytajLiczbeSylab(std::string_view tekst, uint8_t& liczba) {
  // The first character must be a digit, so empty text and a leading sign or space are refused
  // whatever CzytajLiczbe would accept.
  if (tekst.empty() || tekst[0] < '0' || tekst[0] > '9') return false;
  const std::optional<TLiczba> n = CzytajLiczbe(tekst);
  if (!n || n->Wartosc < 1 || n->Wartosc > kNajwiecejSylab) return false;
  liczba = static_cast<uint8_t>(n->Wartosc);
  return true;
}

std::string Liczebnik(uint32_t n) { return std::to_string(n); }

}  // namespace

const TUklad* UkladDla(TSchemat schemat) {
  for (const TUklad& u : kUklady)
    if (u.Schemat == schemat) return &u;
  return nullptr;
}

TMiaraWersu MiaraWersu(const TForma& forma, int wers) {
  TMiaraWersu m;
  m.SylabyOd = forma.SylabyOd;
  m.SylabyDo = forma.SylabyDo;
  m.Metrum = forma.Metrum;
  m.Srednowka = forma.Srednowka;
  m.Zakonczenie = forma.Zakonczenie;
  if (const TUklad* u = UkladDla(forma.Schemat)) m.Rym = static_cast<uint8_t>(u->Rym[wers] + 1);
  return m;
}

uint8_t NajmniejSylab(const TMiaraWersu& miara) {
  if (miara.SylabyDo != 0) return miara.SylabyOd;
  return DlugoscMetrum(miara.Metrum);
}

uint8_t NajwiecejSylab(const TMiaraWersu& miara) {
  if (miara.SylabyDo != 0) return miara.SylabyDo;
  return DlugoscMetrum(miara.Metrum);
}

uint8_t NajmniejSylab(const TForma& forma) { return NajmniejSylab(MiaraWersu(forma, 0)); }
uint8_t NajwiecejSylab(const TForma& forma) { return NajwiecejSylab(MiaraWersu(forma, 0)); }

TZakonczenie ZakonczenieDla(const TMiaraWersu& miara, uint32_t sylaby) {
  if (miara.Zakonczenie != TZakonczenie::Brak) return miara.Zakonczenie;
  // A caesura takes the feminine ending without asking the metre; SprzecznoscFormy tests whether
  // the metre can bear it.
  if (miara.Srednowka.Jest()) return TZakonczenie::Zenskie;
  if (miara.Metrum == TMetrum::Brak && miara.Rym == 0) return TZakonczenie::Brak;
  if (sylaby == 0) return TZakonczenie::Zenskie;
  // Places count from 0. The length is compared first because the unsigned subtraction would wrap
  // on a line shorter than odKonca.
  const auto Moze = [&](uint32_t odKonca) {
    return sylaby >= odKonca && MiejsceAkcentu(miara.Metrum, sylaby - odKonca);
  };
  // A trochee stresses places 0, 2, 4 and so on: with 8 syllables the last but one is place 6, so
  // feminine; with 7 it is place 5, which fails, and the last, place 6, gives masculine.
  if (Moze(2)) return TZakonczenie::Zenskie;
  if (Moze(1)) return TZakonczenie::Meskie;
  if (Moze(3)) return TZakonczenie::Daktyliczne;
  return TZakonczenie::Brak;
}

TZakonczenie ZakonczenieDla(const TForma& forma, uint32_t sylaby) {
  return ZakonczenieDla(MiaraWersu(forma, 0), sylaby);
}

TWymogiWersu WymogiWersu(const TMiaraWersu& miara, uint32_t sylaby) {
  TWymogiWersu w;
  w.SylabyOd = NajmniejSylab(miara);
  w.SylabyDo = NajwiecejSylab(miara);
  w.Metrum = miara.Metrum;
  w.Srednowka = miara.Srednowka;
  // Only the ending depends on sylaby; the bounds stay those of the whole range, so a 7-9 measure
  // asked for 8 still admits 7 to 9.
  w.Zakonczenie = ZakonczenieDla(miara, sylaby);
  return w;
}

TWymogiWersu WymogiWersu(const TForma& forma, uint32_t sylaby) {
  return WymogiWersu(MiaraWersu(forma, 0), sylaby);
}

bool SpelniaForme(const TForma& forma, const std::array<std::string, kWersyStrofy>& wersy) {
  return forma.Dowolna() || SpelniaZamowienie(ZamowienieStrofy(forma), wersy);
}

std::optional<std::string> SprzecznoscFormy(const TMiaraWersu& miara) {
  if (miara.Metrum == TMetrum::Brak) return std::nullopt;
  const std::string metrum(NazwaMetrum(miara.Metrum));
  const TSrednowka s = miara.Srednowka;
  if (s.Jest()) {
    // Both halves end feminine, so each needs a stress on its last but one syllable. For 7+6 these
    // are places 5 and 11: an iamb has both, a trochee fails at 5, reported as syllable 6. Przed
    // must be at least 2 or the subtraction wraps.
    for (const uint32_t akcent : {uint32_t{s.Przed} - 2, s.Sylaby() - 2})
      if (!MiejsceAkcentu(miara.Metrum, akcent))
        return "Metrum " + metrum + " nie pasuje do średniówki " + Liczebnik(s.Przed) + "+" +
               Liczebnik(s.Po) + ": akcent na sylabie " + Liczebnik(akcent + 1) +
               " wypada poza miejscami akcentów.";
    return std::nullopt;
  }
  // One workable length in the range is enough, and an ending set explicitly passes at once.
  for (uint32_t n = NajmniejSylab(miara); n <= NajwiecejSylab(miara); ++n)
    if (ZakonczenieDla(miara, n) != TZakonczenie::Brak) return std::nullopt;
  return "Metrum " + metrum +
         " nie pozwala na wers o tej liczbie sylab: żadna sylaba na końcu "
         "wersu nie stoi na miejscu akcentu.";
}

std::optional<std::string> SprzecznoscFormy(const TForma& forma) {
  return SprzecznoscFormy(MiaraWersu(forma, 0));
}

std::string OpisFormy(const TForma& forma) {
  std::string opis;
  const auto Dodaj = [&opis](const std::string& czesc) {
    opis += (opis.empty() ? "" : ", ") + czesc;
  };
  if (const TUklad* u = UkladDla(forma.Schemat)) Dodaj(std::string("rymy ") + u->Nazwa);
  // The caesura is tested first because SylabyOd and SylabyDo are set with it, and 7+6 would
  // otherwise read as 13.
  if (forma.Srednowka.Jest())
    Dodaj(Liczebnik(forma.Srednowka.Przed) + "+" + Liczebnik(forma.Srednowka.Po) + " sylab");
  else if (forma.SylabyDo != 0)
    Dodaj(Liczebnik(forma.SylabyOd) +
          (forma.SylabyDo != forma.SylabyOd ? "-" + Liczebnik(forma.SylabyDo) : "") + " sylab");
  if (forma.Metrum != TMetrum::Brak) Dodaj("metrum " + std::string(NazwaMetrum(forma.Metrum)));
  return opis;
}

std::vector<TOpisSchematu> Schematy() {
  std::vector<TOpisSchematu> schematy;
  for (const TUklad& u : kUklady) schematy.push_back({u.Schemat, u.Nazwa});
  return schematy;
}

bool CzytajSchemat(std::string_view tekst, TSchemat& schemat) {
  for (const TUklad& u : kUklady) {
    if (RowneBezWielkosci(tekst, u.Nazwa)) {
      schemat = u.Schemat;
      return true;
    }
  }
  return false;
}

bool CzytajSylaby(std::string_view tekst, TForma& forma) {
  const std::size_t plus = tekst.find('+');
  if (plus != std::string_view::npos) {
    uint8_t przed = 0, po = 0;
    TSrednowka s;
    // The sum is computed as int, so 20+20 gives 40 and is refused. Results go to locals, which
    // leaves forma untouched on failure.
    if (!CzytajLiczbeSylab(tekst.substr(0, plus), przed) ||
        !CzytajLiczbeSylab(tekst.substr(plus + 1), po) || przed + po > kNajwiecejSylab ||
        !CzytajSrednowke(tekst, s))
      return false;
    forma.Srednowka = s;
    forma.SylabyOd = forma.SylabyDo = static_cast<uint8_t>(s.Sylaby());
    return true;
  }
  const std::size_t kreska = tekst.find('-');
  uint8_t od = 0, doo = 0;
  if (kreska == std::string_view::npos) {
    if (!CzytajLiczbeSylab(tekst, od)) return false;
    doo = od;
  } else if (!CzytajLiczbeSylab(tekst.substr(0, kreska), od) ||
             !CzytajLiczbeSylab(tekst.substr(kreska + 1), doo) || od > doo) {
    return false;
  }
  forma.SylabyOd = od;
  forma.SylabyDo = doo;
  // Clears a caesura left from an earlier reading, which would otherwise contradict the new count.
  forma.Srednowka = TSrednowka();
  return true;
}

std::vector<std::string> WartosciSylab() {
  std::vector<std::string> wartosci;
  for (uint32_t n = 1; n <= kNajwiecejSylab; ++n) wartosci.push_back(Liczebnik(n));
  for (const TSrednowka& s : kSrednowkiPoetow)
    wartosci.push_back(Liczebnik(s.Przed) + "+" + Liczebnik(s.Po));
  return wartosci;
}

std::vector<TOpisMetrum> Metra() {
  std::vector<TOpisMetrum> metra;
  for (const TMetrum m : {TMetrum::Trochej, TMetrum::Jamb, TMetrum::Amfibrach, TMetrum::Daktyl})
    metra.push_back({m, NazwaMetrum(m)});
  return metra;
}
