// SPDX-License-Identifier: GPL-3.0-or-later
// The sense of a written poem, counted from its text with a dictionary's
// classes: `pomiar_sensu SLOWNIK WIERSZ.txt [PRZYKLADY]` reads a poem (UTF-8,
// stanzas parted by empty lines, as `strofik ... -` writes it) and prints
//   - the verbs whose subject cannot do them: a verb form of the dictionary
//     (and no noun's, adjective's or adverb's) whose possible subjects, the nominative
//     nouns of its number in its line and in the lines beside it (a line may
//     be split), all have classes its subject lacks; a first or second
//     person, and an adjective standing alone, count as a person; counted by
//     the first class of the subject in its own line;
//   - the share of poems of four stanzas in a row that hold a content word
//     (a noun, verb, adjective or adverb of the dictionary) twice, by entry,
//     and by root as the composer knows roots.
//   - the lines that end within a phrase (split after an adjective or a word
//     that leans on the next), of those followed by another in the stanza.
// The openings (rhetorical and other words) at a line's start are not read.
// The forms are the program's own, so a form is found whatever the entry.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "composer/pamiec_slow.h"
#include "grammar/czasownik.h"
#include "grammar/klasy.h"
#include "grammar/przyimek.h"
#include "grammar/przymiotnik.h"
#include "grammar/rzeczownik.h"
#include "grammar/slownik.h"
#include "loading/Wczytywanie.h"
#include "text/kodowanie.h"
#include "text/narzedzia.h"

namespace {

// What a word of the poem may be.
struct TAnaliza {
  char Rodzaj;        // 'N' noun, 'V' verb, 'A' adjective, 'P' adverb, 'Z' pronoun
  std::string Lemat;  // the entry's word, Windows-1250
  uint8_t Osoba = 0;  // a noun's or pronoun's person (3, 6), a verb form's (1-6)
  bool Mianownik = false;
  TKlasy Klasy;  // a noun's classes, a verb's subject's
};

std::unordered_map<std::string, std::vector<TAnaliza>> gFormy;
std::vector<std::string> gPoczatki;       // openings, small letters, longest first
std::vector<std::string> gWielowyrazowe;  // adverbs of several words, " z bliska "

std::string Male(std::string_view s) {
  std::string m(s);
  for (char& c : m) c = static_cast<char>(Mala(static_cast<uint8_t>(c)));
  return m;
}

std::string PierwszeSlowo(std::string_view forma) { return Male(forma.substr(0, forma.find(' '))); }

void Dodaj(const std::string& forma, const TAnaliza& a) {
  if (forma.empty()) return;
  auto& lista = gFormy[forma];
  for (const TAnaliza& b : lista)
    if (b.Rodzaj == a.Rodzaj && b.Lemat == a.Lemat && b.Osoba == a.Osoba &&
        b.Mianownik == a.Mianownik && b.Klasy == a.Klasy)
      return;
  lista.push_back(a);
}

void Indeksuj() {
  CStr forma;
  for (uint16_t i = WbudowaneRzeczowniki; i < IleRzeczownikow; ++i) {
    const TRzeczownik& r = Rzeczowniki[i];
    if (r.Slowo.view().find(' ') != std::string_view::npos) continue;
    for (uint8_t p = 1; p <= 6; ++p) {
      OdmienRzeczownik(r, p, forma);
      Dodaj(PierwszeSlowo(forma), {'N', std::string(r.Slowo), r.Osoba, p == 1, r.Klasy});
    }
  }
  for (const char* z : {"on", "ona", "ono", "ktoś", "nikt"})
    Dodaj(Utf8NaCp1250(z), {'Z', "", 3, true, KlasyZaimkow});
  for (const char* z : {"oni", "one"}) Dodaj(z, {'Z', "", 6, true, KlasyZaimkow});
  for (uint16_t i = WbudowaneCzasowniki; i < IleCzasownikow; ++i) {
    const TCzasownik& c = Czasowniki[i];
    for (uint8_t p = 1; p <= 6; ++p) {
      OdmienCzasownik(c, p, forma);
      const std::string f = PierwszeSlowo(forma);
      const TAnaliza a{'V', std::string(c.Slowo), p, false, c.Podmiot};
      Dodaj(f, a);
      if (f.ends_with("ł"_cp)) {
        Dodaj(f + "a", a);
        Dodaj(f + "o", a);
      }
      if (f.ends_with("ieli")) Dodaj(f.substr(0, f.size() - 4) + std::string("iały"_cp), a);
    }
  }
  for (uint16_t i = 0; i < IlePrzymiotnikow; ++i) {  // "pełn" too
    const TPrzymiotnik& a = Przymiotniki[i];
    for (const uint8_t liczba : {3, 6})
      for (uint8_t p = 1; p <= 6; ++p)
        for (uint8_t rodzaj = 1; rodzaj <= 3; ++rodzaj)
          for (uint8_t zyw = 0; zyw <= 1; ++zyw) {
            OdmienPrzymiotnik(a, liczba, p, rodzaj, zyw, forma);
            Dodaj(PierwszeSlowo(forma), {'A', std::string(a.Slowo), 0, false, a.Klasy});
          }
  }
  for (uint16_t i = WbudowanePrzyslowki; i < IlePrzyslowkow; ++i) {
    if (Przyslowki[i].view().find(' ') == std::string_view::npos)
      Dodaj(Male(Przyslowki[i]), {'P', std::string(Przyslowki[i]), 0, false, {}});
    else gWielowyrazowe.push_back(" " + Male(Przyslowki[i]) + " ");
  }
  for (const auto& lista : {&Retoryczne, &Inne})
    for (const CStr& s : *lista) gPoczatki.push_back(Male(s));
  std::sort(gPoczatki.begin(), gPoczatki.end(),
            [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

// The words of a line after its opening, in small letters.
std::vector<std::string> Slowa(const std::string& linia) {
  std::string m = Male(linia);
  for (const std::string& p : gPoczatki) {
    if (!p.empty() && m.starts_with(p) && (m.size() == p.size() || m[p.size()] == ' ')) {
      m.erase(0, p.size());
      break;
    }
  }
  // An adverb of several words is one word of none of the kinds counted.
  for (char& c : m)
    if (RodzajGloski(static_cast<uint8_t>(c)) == 255) c = ' ';
  m = " " + m + " ";
  for (const std::string& w : gWielowyrazowe)
    for (std::size_t i; (i = m.find(w)) != std::string::npos;) m.replace(i, w.size(), " ");
  std::vector<std::string> slowa;
  std::string slowo;
  for (const char c : m) {
    if (RodzajGloski(static_cast<uint8_t>(c)) != 255) {
      slowo += c;
    } else if (!slowo.empty()) {
      slowa.push_back(slowo);
      slowo.clear();
    }
  }
  return slowa;
}

const std::vector<TAnaliza>& Analizy(const std::string& slowo) {
  static const std::vector<TAnaliza> kZadna;
  const auto it = gFormy.find(slowo);
  return it == gFormy.end() ? kZadna : it->second;
}

bool Ma(const std::string& slowo, char rodzaj) {
  for (const TAnaliza& a : Analizy(slowo))
    if (a.Rodzaj == rodzaj) return true;
  return false;
}

bool Oparcie(const std::string& slowo) {
  return JestPrzyimkiem(slowo) || slowo == "jak" || slowo == "niczym";
}

// The classes of the nominative nouns of person `osoba` that may be a subject in `slowa`.
std::vector<TKlasy> Podmioty(const std::vector<std::string>& slowa, uint8_t osoba) {
  std::vector<TKlasy> wynik;
  for (std::size_t i = 0; i < slowa.size(); ++i) {
    // Not the comparison after "jak" or "niczym", nor after a preposition
    // with adjectives between.
    if (i > 0 && (slowa[i - 1] == "jak" || slowa[i - 1] == "niczym")) continue;
    std::size_t j = i;
    while (j > 0 && Ma(slowa[j - 1], 'A') && !Ma(slowa[j - 1], 'N')) --j;
    if (j > 0 && JestPrzyimkiem(slowa[j - 1])) continue;
    for (const TAnaliza& a : Analizy(slowa[i]))
      if ((a.Rodzaj == 'N' || a.Rodzaj == 'Z') && a.Mianownik && a.Osoba == osoba)
        wynik.push_back(a.Klasy);
  }
  return wynik;
}

// True when `slowa` holds an adjective that stands alone: not before a
// nominative noun or an adjective (but "pełn" before its genitive), nor after a preposition or a
// comparison; it stands for a person.
bool SamPrzymiotnik(const std::vector<std::string>& slowa) {
  for (std::size_t i = 0; i < slowa.size(); ++i) {
    if (!Ma(slowa[i], 'A')) continue;
    if (i > 0 && Oparcie(slowa[i - 1])) continue;
    const bool pelny = std::any_of(Analizy(slowa[i]).begin(), Analizy(slowa[i]).end(),
                                   [](const TAnaliza& a) { return a.Lemat == "pełn"_cp; });
    const auto mianownik = [](const std::string& slowo) {
      return std::any_of(Analizy(slowo).begin(), Analizy(slowo).end(),
                         [](const TAnaliza& a) { return a.Rodzaj == 'N' && a.Mianownik; });
    };
    if (!pelny && i + 1 < slowa.size() && (mianownik(slowa[i + 1]) || Ma(slowa[i + 1], 'A')))
      continue;
    return true;
  }
  return false;
}

struct TWynik {
  long Czasowniki = 0, Ocenione = 0, Zle = 0;
  std::map<std::string, long> ZlePoKlasie;
  std::vector<std::string> Przyklady;
  long Wiersze = 0, ZPowtorzeniem = 0, ZPowtorzeniemRdzenia = 0;
  std::vector<std::string> PrzykladyPowtorzen;
  long Wersy = 0, UcieteFrazy = 0;
  std::vector<std::string> PrzykladyUciec;
};

void OcenStrofe(const std::vector<std::string>& strofa, TWynik& w, std::size_t przyklady) {
  std::vector<std::vector<std::string>> slowa;
  for (const std::string& l : strofa) slowa.push_back(Slowa(l));
  // A line that ends within a phrase: on an adjective (and no other word) or
  // on a word that leans on the next one, the next line going on with it.
  for (std::size_t l = 0; l + 1 < slowa.size(); ++l) {
    ++w.Wersy;
    if (slowa[l].empty() || strofa[l].ends_with('!') || strofa[l].ends_with('?') ||
        strofa[l].ends_with('.'))
      continue;
    const std::string& ostatnie = slowa[l].back();
    const bool przymiotnik = Ma(ostatnie, 'A') && !Ma(ostatnie, 'N') && !Ma(ostatnie, 'V');
    if (przymiotnik || Oparcie(ostatnie)) {
      ++w.UcieteFrazy;
      if (w.PrzykladyUciec.size() < przyklady)
        w.PrzykladyUciec.push_back(Cp1250NaUtf8(strofa[l]) + " / " + Cp1250NaUtf8(strofa[l + 1]));
    }
  }
  for (std::size_t l = 0; l < slowa.size(); ++l) {
    for (std::size_t i = 0; i < slowa[l].size(); ++i) {
      const std::string& s = slowa[l][i];
      if (s == "ma" && i > 0 && slowa[l][i - 1] == "nie") continue;  // "nie ma X": no subject
      std::vector<const TAnaliza*> formy;
      for (const TAnaliza& a : Analizy(s))
        if (a.Rodzaj == 'V') formy.push_back(&a);
      if (formy.empty() || Ma(s, 'N') || Ma(s, 'A') || Ma(s, 'P')) continue;
      ++w.Czasowniki;
      const uint8_t osoba = formy[0]->Osoba;
      // The subjects it may have: in its line, else (a line split in two)
      // in the lines beside it.
      const auto pasuje = [&](const std::vector<TKlasy>& podmioty) {
        for (const TAnaliza* f : formy)
          for (const TKlasy p : podmioty)
            if (KlasyPasuja(p, f->Klasy)) return true;
        return false;
      };
      std::vector<std::vector<TKlasy>> miejsca;
      for (const std::size_t m : {l, l - 1, l + 1}) {
        if (m >= slowa.size()) continue;
        std::vector<TKlasy> podmioty;
        if (osoba == 3 || osoba == 6) podmioty = Podmioty(slowa[m], osoba);
        if ((osoba != 3 && osoba != 6) || SamPrzymiotnik(slowa[m]))
          podmioty.push_back(KlasyZaimkow);
        if (!podmioty.empty()) miejsca.push_back(podmioty);
        if (m == l && osoba != 3 && osoba != 6) break;
      }
      if (miejsca.empty()) continue;
      ++w.Ocenione;
      if (std::any_of(miejsca.begin(), miejsca.end(), pasuje)) continue;
      const std::vector<TKlasy>& podmioty = miejsca[0];
      ++w.Zle;
      std::string klasa = "?";
      for (uint8_t k = 0; k < IleKlas; ++k)
        if (podmioty[0].Ma(static_cast<TKlasaZnaczenia>(k))) {
          klasa = Cp1250NaUtf8(NazwaKlasyZnaczenia(static_cast<TKlasaZnaczenia>(k)));
          break;
        }
      ++w.ZlePoKlasie[klasa];
      if (w.Przyklady.size() < przyklady)
        w.Przyklady.push_back(Cp1250NaUtf8(strofa[l]) + "   [" + Cp1250NaUtf8(s) + "]");
    }
  }
}

void OcenWiersz(const std::vector<std::vector<std::string>>& strofy, TWynik& w) {
  std::map<std::string, int> lematy;
  std::vector<std::pair<char, std::string>> slowa;
  for (const auto& strofa : strofy)
    for (const std::string& l : strofa) {
      const std::vector<std::string> slowaWersu = Slowa(l);
      for (std::size_t i = 0; i < slowaWersu.size(); ++i) {
        const std::string& s = slowaWersu[i];
        if (s == "ma" && i > 0 && slowaWersu[i - 1] == "nie") continue;  // "nie ma X"
        // An adverb of the dictionary (latem, nocą) is that adverb; the
        // built-in words are left out.
        std::set<std::string> tu;
        const bool przyslowek = Ma(s, 'P');
        for (const TAnaliza& a : Analizy(s))
          if (a.Rodzaj != 'Z' && a.Lemat != "pełn"_cp && (!przyslowek || a.Rodzaj == 'P'))
            tu.insert(std::string(1, a.Rodzaj == 'A' ? 'N' : a.Rodzaj) + a.Lemat);
        for (const std::string& lemat : tu) ++lematy[lemat];
        if (!tu.empty()) slowa.push_back({tu.begin()->front(), tu.begin()->substr(1)});
      }
    }
  ++w.Wiersze;
  bool powtorzenie = false;
  for (const auto& [lemat, ile] : lematy) {
    if (ile < 2) continue;
    if (!powtorzenie && w.PrzykladyPowtorzen.size() < w.Przyklady.capacity())
      w.PrzykladyPowtorzen.push_back(Cp1250NaUtf8(lemat.substr(1)));
    powtorzenie = true;
  }
  w.ZPowtorzeniem += powtorzenie;
  // Roots, as the composer's memory knows them: RdzenSlowa, a text of
  // several words whole.
  std::set<std::string> rdzenie;
  bool rdzen = false;
  for (const auto& [rodzaj, lemat] : slowa) {
    const bool wiele = lemat.find(' ') != std::string::npos;
    const std::string klucz = wiele ? "T" + lemat : "R" + std::string(RdzenSlowa(lemat));
    rdzen = rdzen || !rdzenie.insert(klucz).second;
  }
  w.ZPowtorzeniemRdzenia += rdzen;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "użycie: pomiar_sensu SŁOWNIK WIERSZ.txt [PRZYKŁADY]\n");
    return 2;
  }
  WczytajSlownik(argv[1]);
  Indeksuj();
  const std::size_t przyklady = argc > 3 ? std::stoul(argv[3]) : 0;
  std::ifstream plik(argv[2]);
  std::string linia;
  std::vector<std::string> strofa;
  std::vector<std::vector<std::string>> strofy;
  TWynik w;
  w.Przyklady.reserve(przyklady);
  auto koniecStrofy = [&] {
    if (strofa.empty()) return;
    OcenStrofe(strofa, w, przyklady);
    strofy.push_back(strofa);
    strofa.clear();
    if (strofy.size() == 4) {
      OcenWiersz(strofy, w);
      strofy.clear();
    }
  };
  while (std::getline(plik, linia)) {
    if (!linia.empty() && linia.back() == '\r') linia.pop_back();
    if (linia.starts_with("Napisane przez program")) continue;
    if (linia.empty()) koniecStrofy();
    else strofa.push_back(Utf8NaCp1250(linia));
  }
  koniecStrofy();
  std::printf("czasowniki: %ld, ocenione: %ld, podmiot nie może: %ld\n", w.Czasowniki, w.Ocenione,
              w.Zle);
  for (const auto& [klasa, ile] : w.ZlePoKlasie) std::printf("  %s: %ld\n", klasa.c_str(), ile);
  std::printf(
      "wiersze po 4 strofy: %ld, z powtórzonym słowem: %ld (%.1f%%), z powtórzonym rdzeniem: %ld "
      "(%.1f%%)\n",
      w.Wiersze, w.ZPowtorzeniem, 100.0 * w.ZPowtorzeniem / std::max(1L, w.Wiersze),
      w.ZPowtorzeniemRdzenia, 100.0 * w.ZPowtorzeniemRdzenia / std::max(1L, w.Wiersze));
  for (const std::string& p : w.Przyklady) std::printf("  | %s\n", p.c_str());
  for (const std::string& p : w.PrzykladyPowtorzen) std::printf("  | powtórzone: %s\n", p.c_str());
  std::printf("wersy przed innym wersem strofy: %ld, kończące się w środku frazy: %ld (%.1f%%)\n",
              w.Wersy, w.UcieteFrazy, 100.0 * w.UcieteFrazy / std::max(1L, w.Wersy));
  for (const std::string& p : w.PrzykladyUciec) std::printf("  | %s\n", p.c_str());
  return 0;
}
