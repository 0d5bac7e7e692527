// SPDX-License-Identifier: GPL-3.0-or-later
#include "checker/sprawdzanie.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <type_traits>

#include "checker/formy.h"
#include "grammar/slownik.h"
#include "shell/teksty.h"
#include "text/kodowanie.h"

namespace {

// A line found, before it gets its file prefix; `tekst` is Windows-1250.
struct TZnalezisko {
  std::size_t Linia;
  std::string Tekst;
};

// What the check of one entry needs besides the entry.
struct TKontekst {
  TMorfologia& Morfologia;
  TPisowniaNaZadanie& Pisownia;
  std::vector<TZnalezisko>& Znaleziska;
};

// The spelling dictionary knows every word of `tekst` (not empty).
bool ZnaneWPisowni(TSlownikPisowni* pisownia, std::string_view tekst) {
  if (tekst.empty() || pisownia == nullptr) return false;
  bool znane = true;
  KazdeSlowo(tekst, [&](std::string_view slowo) { znane = znane && pisownia->Znane(slowo); });
  return znane;
}

// The genders an entry means and allows; any rozroznik for verbs and adjectives.
std::uint16_t Preferowane(const TRzeczownik& r) { return RodzajeZamierzone(r); }
std::uint16_t Preferowane(const TCzasownik&) { return 0xFFFF; }
std::uint16_t Preferowane(const TPrzymiotnik&) { return 0xFFFF; }
std::uint16_t Dopuszczalne(const TRzeczownik& r) { return RodzajeWpisu(r); }
std::uint16_t Dopuszczalne(const TCzasownik&) { return 0xFFFF; }
std::uint16_t Dopuszczalne(const TPrzymiotnik&) { return 0xFFFF; }

// PoliMorf's verdict on the entry under value `wartosc`.
template <typename TWpis>
TOcenaForm Ocen(TOdmienny rodzaj, const TWpis& wpis, uint8_t wartosc, TBudowaForm<TWpis> budowa,
                TMorfologia& morfologia, TFormyWpisu& formy) {
  budowa(wpis, wartosc, false, formy);
  std::array<TFormaWMiejscu, kNajwiecejMiejsc> doOceny;
  const std::size_t ile = FormyDoOceny(formy, doOceny);
  return morfologia.Ocen(std::span(doOceny).first(ile), Opis(rodzaj).Rozroznienie,
                         Preferowane(wpis), Dopuszczalne(wpis));
}

// The values listed after "pasują": `pasuje(wartosc, preferowana)` tells
// which fit; the preferred first, then the nearest to `wlasna`.
template <typename TWpis, typename FPasuje>
std::string Pasujace(const TOpisOdmiennego& opis, const TWpis& wpis, uint8_t wlasna,
                     FPasuje&& pasuje) {
  struct TPasujaca {
    uint8_t Wartosc;
    bool Preferowana;
  };
  TPasujaca pasujace[256];
  std::size_t ile = 0;
  bool nieodmiennaPasuje = false;
  for (const uint8_t wartosc : opis.Wartosci) {
    if (wartosc == wlasna || !DlaWpisu(wpis, wartosc)) continue;
    bool preferowana = true;
    if (!pasuje(wartosc, preferowana)) continue;
    if (wartosc == opis.Nieodmienna) nieodmiennaPasuje = true;
    else pasujace[ile++] = {wartosc, preferowana};
  }
  if (ile == 0 && nieodmiennaPasuje) pasujace[ile++] = {opis.Nieodmienna, true};
  const auto odleglosc = [wlasna](uint8_t w) { return std::abs(int{w} - int{wlasna}); };
  std::stable_sort(pasujace, pasujace + ile, [&](const TPasujaca& a, const TPasujaca& b) {
    if (a.Preferowana != b.Preferowana) return a.Preferowana;
    return odleglosc(a.Wartosc) < odleglosc(b.Wartosc);
  });
  if (ile == 0) return "brak";
  std::string tekst;
  for (const TPasujaca& p : std::span(pasujace, ile)) {
    if (!tekst.empty()) tekst += ", ";
    tekst += std::to_string(p.Wartosc);
  }
  return tekst;
}

// Ends the line `tekst` of a faulty entry with the values that would fit
// ("; pasują wzory: 103", Pasujace with `pasuje`), unless the entry lists its
// forms, which no value changes, and adds it to the findings.
template <typename TWpis, typename FPasuje>
void ZglosWadliwy(const TOpisOdmiennego& opis, const TWpis& wpis, uint8_t wlasna, std::size_t linia,
                  std::string tekst, TKontekst& k, FPasuje&& pasuje) {
  if (wpis.Wypisane == 0) {
    tekst += "; pasują "_cp;
    tekst += opis.Cechy;
    tekst += ": ";
    tekst += Pasujace(opis, wpis, wlasna, pasuje);
  }
  k.Znaleziska.push_back({linia, std::move(tekst)});
}

// "rzeczownik "okno"": the kind's name and the entry's word, which every
// line about an entry opens with.
std::string NazwaWpisu(std::string_view nazwa, std::string_view slowo) {
  std::string tekst(nazwa);
  tekst += " \"";
  tekst += slowo;
  tekst += '"';
  return tekst;
}

// "rzeczownik "okno" (wzór 101)".
template <typename TWpis>
std::string Naglowek(const TOpisOdmiennego& opis, const TWpis& wpis, std::string_view cecha,
                     unsigned wartosc) {
  std::string tekst = NazwaWpisu(opis.Nazwa, wpis.Slowo.view());
  tekst += " (";
  tekst += cecha;
  tekst += ' ';
  tekst += std::to_string(wartosc);
  tekst += ')';
  return tekst;
}

// The header of an inflected entry: "rzeczownik "okno" (wzór 101)", or for
// an entry that lists its forms "rzeczownik "gwiazda" (formy wypisane)".
template <typename TWpis>
std::string NaglowekOdmiennego(const TOpisOdmiennego& opis, const TWpis& wpis, uint8_t wlasna) {
  if (wpis.Wypisane == 0) return Naglowek(opis, wpis, opis.Cecha, wlasna);
  return NazwaWpisu(opis.Nazwa, wpis.Slowo.view()) + " (formy wypisane)";
}

// Appends "oknia (dopełniacz), ..." for the places not in `dobre`, a text
// once with all its places.
void DopiszZleFormy(TOdmienny rodzaj, const TFormyWpisu& formy,
                    const std::bitset<kNajwiecejMiejsc>& dobre, std::string& tekst) {
  std::bitset<kNajwiecejMiejsc> opisane;
  bool pierwsza = true;
  for (std::size_t i = 0; i < formy.Ile && i < kNajwiecejMiejsc; ++i) {
    if (dobre[i] || opisane[i]) continue;
    if (!pierwsza) tekst += ", ";
    pierwsza = false;
    const CStr& forma = formy.Formy[i].Tekst;
    tekst += forma.empty() ? std::string_view("brak formy") : forma.view();
    tekst += " (";
    for (std::size_t j = i; j < formy.Ile && j < kNajwiecejMiejsc; ++j) {
      if (dobre[j] || formy.Formy[j].Tekst != forma) continue;
      if (j != i) tekst += ", ";
      DopiszMiejsce(rodzaj, formy.Formy[j].Miejsce, tekst);
      opisane[j] = true;
    }
    tekst += ')';
  }
}

// The Rodzaj value of a PoliMorf gender in a number; 0 when two fit.
unsigned RodzajZPoliMorfa(std::uint16_t rodzaj, bool mnoga) {
  using namespace Znacznik;
  if (mnoga) return (rodzaj & (M1 | P1)) != 0 ? 1 : 0;
  if ((rodzaj & (M1 | M2 | M3)) != 0) return 1;
  if ((rodzaj & (N1 | N2)) != 0) return 2;
  return (rodzaj & F) != 0 ? 3 : 0;
}

std::string_view NazwaRodzaju(std::uint16_t rodzaj) {
  return NazwaRozroznika(TRozroznienie::Rodzaj, rodzaj);
}

// The gender of a noun whose forms are right: a line when PoliMorf's gender
// is not one the entry's Rodzaj allows.
bool SprawdzRodzaj(const TRzeczownik& r, const TOcenaForm& ocena, std::size_t linia,
                   std::vector<TZnalezisko>& znaleziska) {
  if (ocena.Dopuszczalny || r.Rodzaj == 0) return true;
  const bool mnoga = r.Osoba >= 4 && r.Osoba <= 6;
  std::string tekst = Naglowek(Opis(TOdmienny::Rzeczownik), r, "rodzaj", r.Rodzaj);
  tekst += ": w PoliMorfie rodzaj ";
  tekst += NazwaRodzaju(ocena.Rozroznik);
  tekst += "; pasuje rodzaj: ";
  const unsigned dobry = RodzajZPoliMorfa(ocena.Rozroznik, mnoga);
  tekst += dobry != 0 ? std::to_string(dobry) : std::string(r.Rodzaj == 1 ? "2 albo 3" : "1");
  znaleziska.push_back({linia, std::move(tekst)});
  return false;
}

// An entry PoliMorf has no word of, by the spelling dictionary: a notice
// when every form is known there (returns true), else the unknown forms.
template <typename TWpis>
bool SprawdzPisownia(TOdmienny rodzaj, const TWpis& wpis, uint8_t wlasna, TBudowaForm<TWpis> budowa,
                     std::size_t linia, TKontekst& k, std::size_t& uwagi) {
  TSlownikPisowni* pisownia = k.Pisownia.Otworz();
  const TOpisOdmiennego& opis = Opis(rodzaj);
  TFormyWpisu formy;
  budowa(wpis, wlasna, true, formy);
  std::bitset<kNajwiecejMiejsc> znane;
  for (std::size_t i = 0; i < formy.Ile; ++i)
    znane[i] = ZnaneWPisowni(pisownia, formy.Formy[i].Tekst.view());
  std::string tekst = NaglowekOdmiennego(opis, wpis, wlasna);
  if (znane.count() == formy.Ile) {
    tekst += ": brak w PoliMorfie, formy zna słownik pisowni"_cp;
    k.Znaleziska.push_back({linia, std::move(tekst)});
    ++uwagi;
    return true;
  }
  tekst += ": nieznane formy: ";
  DopiszZleFormy(rodzaj, formy, znane, tekst);
  TFormyWpisu inne;
  ZglosWadliwy(opis, wpis, wlasna, linia, std::move(tekst), k, [&](uint8_t wartosc, bool&) {
    budowa(wpis, wartosc, true, inne);
    return std::ranges::all_of(inne.Wszystkie(), [&](const TFormaWpisu& f) {
      return ZnaneWPisowni(pisownia, f.Tekst.view());
    });
  });
  return false;
}

// The lines of an inflected entry; returns false when it has a fault.
template <typename TWpis>
bool SprawdzOdmienny(TOdmienny rodzaj, const TWpis& wpis, uint8_t wlasna, TBudowaForm<TWpis> budowa,
                     std::size_t linia, TKontekst& k, std::size_t& uwagi) {
  TFormyWpisu formy;
  const TOcenaForm ocena = Ocen(rodzaj, wpis, wlasna, budowa, k.Morfologia, formy);
  // The spelling dictionary judges only a word PoliMorf has nothing of.
  if (!ocena.Znane && !k.Morfologia.ZnaneJakNapisane(wpis.Slowo.view()))
    return SprawdzPisownia(rodzaj, wpis, wlasna, budowa, linia, k, uwagi);
  // Right forms of a lemma that the entry does not mean, when the first form
  // also means one it does (ścieżki: ścieżków of ścieżek m3, not of ścieżka f).
  const bool innegoLematu = ocena.Wszystkie() && !ocena.InnyLemat.empty();
  if constexpr (std::is_same_v<TWpis, TRzeczownik>) {
    if (ocena.Wszystkie() && !SprawdzRodzaj(wpis, ocena, linia, k.Znaleziska)) return false;
  }
  if (ocena.Wszystkie() && !innegoLematu) return true;

  const TOpisOdmiennego& opis = Opis(rodzaj);
  std::string tekst = NaglowekOdmiennego(opis, wpis, wlasna);
  if (innegoLematu) {
    tekst += ": formy zgodne z lematem ";
    tekst += Utf8NaCp1250(ocena.Pelne);
    tekst += "; jako lemat ";
    tekst += Utf8NaCp1250(ocena.InnyLemat);
    tekst += " (";
    tekst += NazwaRodzaju(ocena.InnyRozroznik);
    tekst += ")";
  }
  tekst += innegoLematu ? " błędne formy: "_cp : ": błędne formy: "_cp;
  DopiszZleFormy(rodzaj, formy, innegoLematu ? ocena.InnePotwierdzone : ocena.Potwierdzone, tekst);
  TFormyWpisu inne;
  ZglosWadliwy(opis, wpis, wlasna, linia, std::move(tekst), k,
               [&](uint8_t wartosc, bool& preferowana) {
                 const TOcenaForm o = Ocen(rodzaj, wpis, wartosc, budowa, k.Morfologia, inne);
                 preferowana = o.Preferowany;
                 return o.Wszystkie() && o.Dopuszczalny && (o.Preferowany || o.InnyLemat.empty());
               });
  return false;
}

// One line for each unknown word of a listed entry; returns how many.
std::size_t SprawdzSlowa(std::string_view nazwa, const CStr& wpis, std::size_t linia, TKontekst& k,
                         std::size_t& uwagi) {
  std::size_t ile = 0;
  std::string spozaPoliMorfa;
  KazdeSlowo(wpis.view(), [&](std::string_view slowo) {
    if (k.Morfologia.ZnaneSlowo(slowo)) return;
    if (ZnaneWPisowni(k.Pisownia.Otworz(), slowo)) {
      if (!spozaPoliMorfa.empty()) spozaPoliMorfa += ", ";
      spozaPoliMorfa += slowo;
      return;
    }
    std::string tekst = NazwaWpisu(nazwa, wpis.view());
    tekst += ": nieznane słowo: "_cp;
    tekst += slowo;
    k.Znaleziska.push_back({linia, std::move(tekst)});
    ++ile;
  });
  if (!spozaPoliMorfa.empty()) {
    std::string tekst = NazwaWpisu(nazwa, wpis.view());
    tekst += ": brak w PoliMorfie, zna słownik pisowni: "_cp;
    tekst += spozaPoliMorfa;
    k.Znaleziska.push_back({linia, std::move(tekst)});
    ++uwagi;
  }
  return ile;
}

// The line of a fault of an entry's class text, in the words of `rodzaj`.
std::string BladKlas(const TBladKlasWpisu& b) {
  const TOdmienny rodzaj = b.Sekcja == 4   ? TOdmienny::Czasownik
                           : b.Sekcja == 5 ? TOdmienny::Rzeczownik
                                           : TOdmienny::Przymiotnik;
  std::string tekst(Opis(rodzaj).Nazwa);
  tekst += " \"";
  tekst += b.Slowo;
  tekst += "\": ";
  switch (b.Znalezisko.Blad) {
    case TBladKlas::NieznanaNazwa:
      tekst += "nieznana klasa: ";
      tekst += b.Znalezisko.Tekst;
      break;
    case TBladKlas::Dwukropek:
      tekst += rodzaj == TOdmienny::Czasownik
                   ? "drugi dwukropek w klasach"_cp
                   : "dwukropek (przed klasami dopełnienia) stoi tylko w czasowniku"_cp;
      break;
    case TBladKlas::Samodzielny: tekst += "\"samodzielny\" stoi tylko w przymiotniku"; break;
  }
  return tekst;
}

// "pominięty wiersz (brak liczby): kot 3 1", "nagłówek bez sekcji: [X]".
std::string OpisPominiecia(const TPominiecie& p) {
  std::string tekst;
  if (p.Powod == TPowodPominiecia::NieznanyNaglowek) {
    tekst = "nagłówek bez sekcji: "_cp;
  } else {
    tekst = "pominięty wiersz ("_cp;
    tekst += kPowodyPominiecia[static_cast<std::size_t>(p.Powod)];
    tekst += "): ";
  }
  // Control bytes, such as a byte 0, are not printed.
  for (const char c : p.Tekst) tekst += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
  return tekst;
}

// The line of the i-th entry read into a store of section `sekcja`.
std::size_t LiniaWpisu(const TLinieWpisow& linie, std::size_t sekcja, std::size_t i) {
  const std::vector<std::size_t>& numery = linie.Linie[sekcja - 1];
  return i < numery.size() ? numery[i] : 0;
}

}  // namespace

TWynikSprawdzenia SprawdzWpisy(std::string_view plik, const TLinieWpisow& linie,
                               std::span<const TPominiecie> pominiete, TMorfologia& morfologia,
                               TPisowniaNaZadanie& pisownia) {
  TWynikSprawdzenia wynik;
  std::vector<TZnalezisko> znaleziska;
  for (const TPominiecie& p : pominiete) znaleziska.push_back({p.Linia, OpisPominiecia(p)});
  TKontekst k{morfologia, pisownia, znaleziska};

  // The listed kinds: section number, store, built-in count and name.
  const struct {
    std::size_t Sekcja;
    const std::vector<CStr>& Magazyn;
    std::size_t Wbudowane;
    std::string_view Nazwa;
  } kListy[] = {
      {SekcjaRetoryczne, Retoryczne, WbudowaneRetoryczne, "zwrot retoryczny"},
      {SekcjaPrzyslowki, Przyslowki, WbudowanePrzyslowki, "przysłówek"_cp},
      {SekcjaInne, Inne, WbudowaneInne, "inne słowo"_cp},
  };
  for (const auto& lista : kListy) {
    for (std::size_t i = lista.Wbudowane; i < lista.Magazyn.size(); ++i) {
      ++wynik.Wpisy;
      wynik.NieznaneSlowa +=
          SprawdzSlowa(lista.Nazwa, lista.Magazyn[i],
                       LiniaWpisu(linie, lista.Sekcja, i - lista.Wbudowane), k, wynik.Uwagi);
    }
  }

  std::vector<std::size_t> zleLinie;  // of the entries with a wrong form
  const auto odmienny = [&](TOdmienny rodzaj, const auto& magazyn, std::size_t wbudowane,
                            std::size_t sekcja, auto wartosc, auto budowa) {
    for (std::size_t i = wbudowane; i < magazyn.size(); ++i) {
      ++wynik.Wpisy;
      const std::size_t linia = LiniaWpisu(linie, sekcja, i - wbudowane);
      const auto& wpis = magazyn[i];
      // A word of several words: each word known, as a listed entry's are.
      const bool dobry =
          wpis.Slowo.view().find(' ') != std::string_view::npos
              ? SprawdzSlowa(Opis(rodzaj).Nazwa, wpis.Slowo, linia, k, wynik.Uwagi) == 0
              : SprawdzOdmienny(rodzaj, wpis, wartosc(wpis), budowa, linia, k, wynik.Uwagi);
      if (!dobry) {
        ++wynik.WpisyZBledami;
        zleLinie.push_back(linia);
      }
    }
  };
  odmienny(
      TOdmienny::Czasownik, Czasowniki, WbudowaneCzasowniki, SekcjaCzasowniki,
      [](const TCzasownik& c) { return c.Koniugacja; }, &FormyCzasownika);
  odmienny(
      TOdmienny::Rzeczownik, Rzeczowniki, WbudowaneRzeczowniki, SekcjaRzeczowniki,
      [](const TRzeczownik& r) { return r.Deklinacja; }, &FormyRzeczownika);
  odmienny(
      TOdmienny::Przymiotnik, Przymiotniki, WbudowanePrzymiotniki, SekcjaPrzymiotniki,
      [](const TPrzymiotnik& p) { return p.Odmiana; }, &FormyPrzymiotnika);

  // A class text's faults make its entry faulty, once however many it holds.
  for (std::size_t i = 0; i < linie.BledyKlas.size(); ++i) {
    const TBladKlasWpisu& b = linie.BledyKlas[i];
    znaleziska.push_back({b.Linia, BladKlas(b)});
    const bool pierwszy = i == 0 || linie.BledyKlas[i - 1].Linia != b.Linia;
    if (pierwszy && std::ranges::find(zleLinie, b.Linia) == zleLinie.end()) ++wynik.WpisyZBledami;
  }

  std::ranges::stable_sort(znaleziska, {}, &TZnalezisko::Linia);
  const std::string przedrostek = std::string(plik) + ":";
  for (const TZnalezisko& z : znaleziska)
    wynik.Linie.push_back(przedrostek + std::to_string(z.Linia) + ": " + Cp1250NaUtf8(z.Tekst));
  wynik.Linie.push_back("Sprawdzone wpisy: " + std::to_string(wynik.Wpisy) +
                        ", wpisy z błędami: " + std::to_string(wynik.WpisyZBledami) +
                        ", nieznane słowa: " + std::to_string(wynik.NieznaneSlowa) +
                        ", uwagi: " + std::to_string(wynik.Uwagi));
  return wynik;
}
