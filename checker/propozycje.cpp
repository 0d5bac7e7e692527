// SPDX-License-Identifier: GPL-3.0-or-later
#include "checker/propozycje.h"

#include <algorithm>
#include <array>
#include <vector>

#include "checker/formy.h"
#include "grammar/czasownik.h"
#include "grammar/przymiotnik.h"
#include "grammar/rzeczownik.h"
#include "grammar/wypisane.h"
#include "polimorf/znaczniki.h"
#include "text/kodowanie.h"

namespace {

using namespace Znacznik;

// One reading of the word as an entry of the program.
struct TOdczytWpisu {
  TOdmienny Rodzaj;
  std::string Slowo;          // the entry's word, UTF-8
  std::string Lemat;          // PoliMorf's lemma, UTF-8
  std::uint16_t Rodzaje = 0;  // a noun's gender bit
  bool Mnoga = false;         // a noun in the plural
  bool Zwrotny = false;       // a verb used only with "się"
};

constexpr bool Rzeczownikowa(TKlasa k) { return k == TKlasa::Subst; }
constexpr bool Przymiotnikowa(TKlasa k) {
  return k == TKlasa::Adj || k == TKlasa::Pact || k == TKlasa::Ppas;
}

// The readings of `slowo` as it stands: a noun's nominative, a verb's first
// person singular, an adjective's masculine nominative singular; or, with
// `lematy`, the lemmas of its other noun and adjective readings.
std::vector<TOdczytWpisu> Odczyty(std::string_view slowo, const TAnalizy& analizy, bool lematy) {
  std::vector<TOdczytWpisu> wynik;
  const auto dodaj = [&wynik](TOdczytWpisu o) {
    for (const TOdczytWpisu& w : wynik)
      if (w.Rodzaj == o.Rodzaj && w.Slowo == o.Slowo && w.Lemat == o.Lemat &&
          w.Rodzaje == o.Rodzaje && w.Mnoga == o.Mnoga)
        return;
    wynik.push_back(std::move(o));
  };
  for (const TAnaliza& a : analizy.Wszystkie()) {
    KazdyOdczyt(a.Znaczniki, [&](const TOdczyt& o) {
      const bool mianownik = o.Ma(TPole::Przypadek, Nom);
      if (Rzeczownikowa(o.Klasa) && mianownik != lematy) {
        for (unsigned bit = 0; bit < 9; ++bit) {
          const auto rodzaj = static_cast<std::uint16_t>(1u << bit);
          if ((o[TPole::Rodzaj] & rodzaj) == 0) continue;
          const bool mnoga = lematy ? (rodzaj & (P1 | P2 | P3)) != 0 : o.Ma(TPole::Liczba, Pl);
          dodaj({TOdmienny::Rzeczownik, std::string(lematy ? a.Lemat : slowo), std::string(a.Lemat),
                 rodzaj, mnoga});
        }
      } else if (!lematy && o.Klasa == TKlasa::Verb && o.Ma(TPole::Liczba, Sg) &&
                 o.Ma(TPole::Osoba, Pri) && (o[TPole::Forma] & (Fin | Praet)) != 0) {
        dodaj({TOdmienny::Czasownik, std::string(slowo), std::string(a.Lemat), 0, false,
               o[TPole::Zwrotnosc] == Refl});
      } else if (!lematy && Przymiotnikowa(o.Klasa) && mianownik && o.Ma(TPole::Liczba, Sg) &&
                 o.Ma(TPole::Rodzaj, M3)) {
        dodaj({TOdmienny::Przymiotnik, std::string(slowo), std::string(a.Lemat)});
      } else if (lematy && o.Klasa == TKlasa::Adj) {
        dodaj({TOdmienny::Przymiotnik, std::string(a.Lemat), std::string(a.Lemat)});
      }
    });
  }
  return wynik;
}

std::vector<TOdczytWpisu> Odczyty(std::string_view slowo, const TAnalizy& analizy) {
  std::vector<TOdczytWpisu> wynik = Odczyty(slowo, analizy, false);
  return wynik.empty() ? Odczyty(slowo, analizy, true) : wynik;
}

// A noun entry's Rodzaj for a PoliMorf gender, as the shipped dictionaries
// write it (in the plural: 1 masculine personal, 3 feminine, 2 the rest).
uint8_t RodzajWpisu(std::uint16_t rodzaj, bool mnoga) {
  if (mnoga) return (rodzaj & (M1 | P1)) != 0 ? 1 : rodzaj == F ? 3 : 2;
  return (rodzaj & (M1 | M2 | M3)) != 0 ? 1 : (rodzaj & (N1 | N2)) != 0 ? 2 : 3;
}

// The Zywotnosc values to try, the likelier first: 0 where the accusative
// is the genitive (animate masculine, masculine personal plural) or takes
// -ę (a feminine in -a), 1 where it is the nominative.
std::array<uint8_t, 2> Zywotnosci(std::uint16_t rodzaj, bool mnoga, std::string_view slowo) {
  const bool jakDopelniacz = mnoga ? (rodzaj & (M1 | P1)) != 0 : (rodzaj & (M1 | M2)) != 0;
  const bool naA = rodzaj == F && slowo.ends_with("a");
  if (jakDopelniacz || naA) return {0, 1};
  return {1, 0};
}

// The comment above a verb's line.
constexpr std::string_view kRekcjaDoUzupelnienia =
    "// rekcja (przypadek dopełnienia) i przyimek: do uzupełnienia\n";

// PoliMorf's verdict on an entry and whether it is the reading's lemma and gender.
template <typename TWpis>
bool Potwierdzony(TOdmienny rodzaj, const TWpis& wpis, const TOdczytWpisu& odczyt,
                  TBudowaForm<TWpis> budowa, uint8_t wartosc, TMorfologia& morfologia) {
  TFormyWpisu formy;
  budowa(wpis, wartosc, false, formy);
  std::array<TFormaWMiejscu, kNajwiecejMiejsc> doOceny;
  const std::size_t ile = FormyDoOceny(formy, doOceny);
  const std::uint16_t preferowane = odczyt.Rodzaje != 0 ? odczyt.Rodzaje : 0xFFFF;
  const TOcenaForm o = morfologia.Ocen(std::span(doOceny).first(ile), Opis(rodzaj).Rozroznienie,
                                       preferowane, preferowane);
  return o.Wszystkie() && o.Lemat == odczyt.Lemat &&
         (odczyt.Rodzaje == 0 || o.Rozroznik == odczyt.Rodzaje);
}

// "// drogi: rzeczownik, lemat droga (f), liczba mnoga".
std::string OpisOdczytu(const TOdczytWpisu& o) {
  std::string tekst = "// " + o.Slowo + ": ";
  switch (o.Rodzaj) {
    case TOdmienny::Rzeczownik:
      tekst += "rzeczownik, lemat " + o.Lemat + " (" +
               std::string(NazwaRozroznika(TRozroznienie::Rodzaj, o.Rodzaje)) + "), liczba " +
               (o.Mnoga ? "mnoga" : "pojedyncza");
      break;
    case TOdmienny::Czasownik:
      tekst += "czasownik, lemat " + o.Lemat + (o.Zwrotny ? ", tylko z \"się\"" : "");
      break;
    case TOdmienny::Przymiotnik: tekst += "przymiotnik, lemat " + o.Lemat; break;
  }
  return tekst;
}

// "żaden wzór nie daje": what the comments say when no value gives every form.
std::string ZadnaWartosc(const TOdczytWpisu& o) {
  return o.Slowo + ": " +
         (o.Rodzaj == TOdmienny::Rzeczownik  ? "żaden wzór nie daje"
          : o.Rodzaj == TOdmienny::Czasownik ? "żadna klasa nie daje"
                                             : "żaden typ nie daje") +
         " wszystkich form PoliMorfa";
}

// The beginnings that a lemma's forms may have (UTF-8): its first letter,
// and that letter with or without its mark (zły: źli).
std::vector<std::string> Poczatki(std::string_view lemat) {
  static constexpr std::string_view kPary[][2] = {
      {"z", "ź"}, {"s", "ś"}, {"c", "ć"}, {"n", "ń"}, {"o", "ó"}, {"a", "ą"}, {"e", "ę"},
  };
  if (lemat.empty()) return {};
  const auto c = static_cast<unsigned char>(lemat[0]);
  const std::string_view pierwszy = lemat.substr(0, c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4);
  std::vector<std::string> wynik{std::string(pierwszy)};
  for (const auto& para : kPary) {
    if (pierwszy == para[0]) wynik.emplace_back(para[1]);
    if (pierwszy == para[1]) wynik.emplace_back(para[0]);
  }
  return wynik;
}

// The forms of a line of [Odmiany] for a reading, from PoliMorf (Windows-1250,
// joined by spaces): for each listed form, the first form of the reading's
// lemma that PoliMorf gives in every place the program takes that form for,
// in the reading's gender (a noun) or the positive degree (an adjective).
// Empty when some listed form has none. `wpis` gives the places.
template <typename TWpis>
std::string FormyZPoliMorfa(const TOdczytWpisu& o, const TWpis& wpis, TBudowaForm<TWpis> budowa,
                            uint8_t ileForm, const TPoliMorf& poliMorf) {
  // Each form of the lemma once, with the tags of all its entries.
  struct TKandydat {
    CStr Forma;
    std::string Znaczniki;
  };
  std::vector<TKandydat> kandydaci;
  std::vector<TFormaLematu> formyLematu;
  for (const std::string& poczatek : Poczatki(o.Lemat)) {
    if (!poliMorf.FormyLematu(o.Lemat, poczatek, formyLematu)) return {};
    for (const TFormaLematu& f : formyLematu) {
      const std::string cp1250 = Utf8NaCp1250(f.Forma);
      if (cp1250.size() > CStr::Pojemnosc || cp1250.find('?') != std::string::npos) continue;
      const auto k = std::ranges::find(kandydaci, CStr(cp1250), &TKandydat::Forma);
      if (k != kandydaci.end()) k->Znaczniki += "+" + f.Znaczniki;
      else kandydaci.push_back({CStr(cp1250), f.Znaczniki});
    }
  }
  TFormyWpisu miejsca;
  budowa(wpis, 0, false, miejsca);
  // A listed verb gives the present tense (or the perfective's future).
  if (o.Rodzaj == TOdmienny::Czasownik)
    for (TMiejsceFormy& m : miejsca.WPoliMorfie) m.Forma = Fin;
  // The reading's gender, or the positive degree.
  const auto wlasciwy = [&o](const TOdczyt& odczyt) {
    switch (o.Rodzaj) {
      case TOdmienny::Rzeczownik: return (odczyt[TPole::Rodzaj] & o.Rodzaje) != 0;
      case TOdmienny::Przymiotnik: return (odczyt[TPole::Stopien] & Pos) != 0;
      case TOdmienny::Czasownik: break;
    }
    return true;
  };
  const auto wMiejscu = [&](const TKandydat& k, const TMiejsceFormy& m) {
    bool jest = false;
    KazdyOdczyt(k.Znaczniki, [&](const TOdczyt& odczyt) {
      jest = jest || (WypelniaMiejsce(odczyt, m) && wlasciwy(odczyt));
    });
    return jest;
  };
  std::string formy;
  for (uint8_t wypisana = 0; wypisana < ileForm; ++wypisana) {
    const auto pasuje = [&](const TKandydat& k) {
      for (std::size_t i = 0; i < miejsca.Ile; ++i)
        if (MiejsceWypisanej(o.Rodzaj, miejsca.Formy[i].Miejsce) == wypisana &&
            !wMiejscu(k, miejsca.WPoliMorfie[i]))
          return false;
      return true;
    };
    const auto k = std::ranges::find_if(kandydaci, pasuje);
    if (k == kandydaci.end()) return {};
    if (!formy.empty()) formy += ' ';
    formy += k->Forma.view();
  }
  return formy;
}

// The line of [Odmiany] for a reading that no value fits, its section's
// header first (UTF-8); empty when PoliMorf lacks a form it needs.
template <typename TWpis>
std::string LiniaOdmiany(const TOdczytWpisu& o, const TWpis& wpis, TBudowaForm<TWpis> budowa,
                         uint8_t ileForm, std::string_view kolumny, const TPoliMorf& poliMorf) {
  const std::string formy = FormyZPoliMorfa(o, wpis, budowa, ileForm, poliMorf);
  if (formy.empty()) return {};
  return "// " + ZadnaWartosc(o) + "; formy wypisane\n[Odmiany]\n" +
         std::string(Opis(o.Rodzaj).Nazwa) + " " + std::string(kolumny) + " " +
         Cp1250NaUtf8(formy) + "\n";
}

// The entry line of a reading, or the comment that none fits.
void Wpis(const TOdczytWpisu& o, const TPoliMorf& poliMorf, TMorfologia& morfologia,
          std::string& wyjscie) {
  const std::string slowo = Utf8NaCp1250(o.Slowo);
  wyjscie += OpisOdczytu(o) + "\n";
  std::string linia;
  switch (o.Rodzaj) {
    case TOdmienny::Rzeczownik: {
      TRzeczownik r;
      r.Slowo = CStr(slowo);
      r.Osoba = o.Mnoga ? 6 : 3;
      r.Rodzaj = RodzajWpisu(o.Rodzaje, o.Mnoga);
      for (const uint8_t zywotnosc : Zywotnosci(o.Rodzaje, o.Mnoga, o.Slowo)) {
        r.Zywotnosc = zywotnosc;
        for (const uint8_t wzor : WzoryRzeczownika()) {
          if (WzorLiczbyMnogiej(wzor) != o.Mnoga) continue;
          if (!Potwierdzony(o.Rodzaj, r, o, &FormyRzeczownika, wzor, morfologia)) continue;
          linia = "[Rzeczowniki]\n" + o.Slowo + " " + std::to_string(r.Osoba) + " " +
                  std::to_string(r.Rodzaj) + " " + std::to_string(zywotnosc) + " " +
                  std::to_string(wzor) + "\n";
          break;
        }
        if (!linia.empty()) break;
      }
      if (linia.empty()) {
        r.Zywotnosc = Zywotnosci(o.Rodzaje, o.Mnoga, o.Slowo)[0];
        const std::string kolumny = std::to_string(r.Osoba) + " " + std::to_string(r.Rodzaj) + " " +
                                    std::to_string(r.Zywotnosc);
        linia = LiniaOdmiany(o, r, &FormyRzeczownika, WypisaneRzeczownika, kolumny, poliMorf);
      }
      break;
    }
    case TOdmienny::Czasownik: {
      TCzasownik c;
      c.Slowo = CStr(slowo);
      c.PrzyimekZaimek = o.Zwrotny ? 10 : 0;
      for (const uint8_t klasa : KlasyCzasownika()) {
        if (!Potwierdzony(o.Rodzaj, c, o, &FormyCzasownika, klasa, morfologia)) continue;
        linia = "[Czasowniki]\n" + std::string(kRekcjaDoUzupelnienia) + o.Slowo + " 0 " +
                std::to_string(c.PrzyimekZaimek) + " " + std::to_string(klasa) + "\n";
        break;
      }
      if (linia.empty()) {
        linia = LiniaOdmiany(o, c, &FormyCzasownika, WypisaneCzasownika,
                             "0 " + std::to_string(c.PrzyimekZaimek), poliMorf);
        // The government's comment goes right above the line.
        if (const std::size_t wiersz = linia.rfind('\n', linia.size() - 2);
            wiersz != std::string::npos)
          linia.insert(wiersz + 1, kRekcjaDoUzupelnienia);
      }
      break;
    }
    case TOdmienny::Przymiotnik: {
      TPrzymiotnik p;
      p.Slowo = CStr(slowo);
      for (const uint8_t typ : TypyPrzymiotnika())
        if (Potwierdzony(o.Rodzaj, p, o, &FormyPrzymiotnika, typ, morfologia)) {
          linia = "[Przymiotniki]\n" + o.Slowo + " " + std::to_string(typ) + "\n";
          break;
        }
      if (linia.empty())
        linia = LiniaOdmiany(o, p, &FormyPrzymiotnika, WypisanePrzymiotnika, "1", poliMorf);
      break;
    }
  }
  if (linia.empty()) linia = "// " + ZadnaWartosc(o) + ", a PoliMorf nie ma każdej z jego form\n";
  wyjscie += linia;
}

}  // namespace

bool ProponujWpisy(std::string_view slowo, const TPoliMorf& poliMorf, TMorfologia& morfologia,
                   std::string& wyjscie) {
  TAnalizy analizy;
  if (!poliMorf.Znajdz(slowo, analizy)) analizy = {};
  const std::vector<TOdczytWpisu> odczyty = Odczyty(slowo, analizy);
  if (odczyty.empty()) {
    wyjscie += "// " + std::string(slowo) + ": PoliMorf nie zna tego słowa jako rzeczownika, " +
               "czasownika ani przymiotnika\n";
    return false;
  }
  if (odczyty.size() > 1)
    wyjscie += "// " + std::string(slowo) + ": odczytów " + std::to_string(odczyty.size()) +
               "; zostaw właściwy\n";
  for (const TOdczytWpisu& o : odczyty) Wpis(o, poliMorf, morfologia, wyjscie);
  return true;
}
