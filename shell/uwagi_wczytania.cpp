// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/uwagi_wczytania.h"

#include <iterator>

#include "shell/teksty.h"
#include "text/kodowanie.h"

namespace {

// Turns the counters and kept records of one load into Windows-1250 notices, one string for each
// kind of trouble met. UwagiWczytania splits the passed-over total into entry lines and headers
// and gives each part to its own helper. The helpers take line numbers from the records but totals
// from the counters, so what is not listed is still counted. The assertion holds because a
// reason's number is the index of its text.
static_assert(std::size(kPowodyPominiecia) == kIlePowodow);

// How many line numbers, or headers, a notice names before "i innych: N".
constexpr std::size_t kNajwiecejWymienionych = 10;

// "2 wiersze (brak liczby: 12, 40; bajt zerowy: 7)": the entry lines passed
// over, each reason with the lines the result kept for it.
std::string PominieteWiersze(const TWynikWczytania& wynik, uint64_t ile) {
  // The caller passes a non-zero ile, so at least one reason fills the brackets.
  std::string tekst = std::to_string(ile) + " ";
  tekst += FormaPoLiczbie(ile, kFormyWiersza);
  tekst += " (";
  bool pierwszy = true;
  for (std::size_t powod = 0; powod < kIlePowodow; ++powod) {
    // Headers have an empty text in the table; PominieteNaglowki names them instead.
    if (powod == static_cast<std::size_t>(TPowodPominiecia::NieznanyNaglowek)) continue;
    if (wynik.Pominiete[powod] == 0) continue;
    if (!pierwszy) tekst += "; ";
    pierwszy = false;
    tekst += kPowodyPominiecia[powod];
    tekst += ": ";
    // Restarts for each reason, so the limit of ten applies to each one separately.
    std::size_t wymienione = 0;
    for (const TPominiecie& p : wynik.Pominiecia) {
      if (static_cast<std::size_t>(p.Powod) != powod) continue;
      if (wymienione == kNajwiecejWymienionych) break;
      if (wymienione++ > 0) tekst += ", ";
      tekst += std::to_string(p.Linia);
    }
    // With 13 lines counted and 10 named, this adds " i innych: 3".
    if (wynik.Pominiete[powod] > wymienione) {
      tekst += kPominieciaInnych;
      tekst += std::to_string(wynik.Pominiete[powod] - wymienione);
    }
  }
  tekst += ")";
  return tekst;
}

// "nagłówek [Przymiotnki] (wiersz 7)": the headers that named no section.
std::string PominieteNaglowki(const TWynikWczytania& wynik, uint64_t ile) {
  // Here ile only picks the word's form and is not printed; 3 gives "nagłówki".
  std::string tekst(FormaPoLiczbie(ile, kFormyNaglowka));
  tekst += " ";
  std::size_t wymienione = 0;
  for (const TPominiecie& p : wynik.Pominiecia) {
    if (p.Powod != TPowodPominiecia::NieznanyNaglowek) continue;
    if (wymienione == kNajwiecejWymienionych) break;
    if (wymienione++ > 0) tekst += ", ";
    for (const char c : p.Tekst)  // control bytes, such as a byte 0, are not printed
      tekst += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    tekst += " (";
    tekst += kPominieciaWiersz;
    tekst += std::to_string(p.Linia);
    tekst += ")";
  }
  if (ile > wymienione) {
    tekst += kPominieciaInnych;
    tekst += std::to_string(ile - wymienione);
  }
  return tekst;
}

// One notice: the pieces around the file's name and a number.
std::string Uwaga(std::string_view przed, const std::string& nazwa, std::string_view srodek,
                  uint64_t liczba, std::string_view po) {
  std::string tekst(przed);
  // The name is converted from UTF-8 because the pieces around it are already Windows-1250.
  tekst += Utf8NaCp1250(nazwa);
  tekst += srodek;
  tekst += std::to_string(liczba);
  tekst += po;
  return tekst;
}

}  // namespace

std::string_view FormaPoLiczbie(uint64_t liczba, const std::string_view (&formy)[3]) {
  if (liczba == 1) return formy[0];
  const uint64_t jednosci = liczba % 10, dziesiatki = liczba % 100 / 10;
  // 22 has units 2 and tens 2, so it takes the second form; 112 has tens 1 and takes the third, as
  // does 21, whose units are 1.
  if (jednosci >= 2 && jednosci <= 4 && dziesiatki != 1) return formy[1];
  return formy[2];
}

std::vector<std::string> UwagiWczytania(const std::string& nazwa, const TWynikWczytania& wynik) {
  std::vector<std::string> uwagi;
  const uint64_t naglowki =
      wynik.Pominiete[static_cast<std::size_t>(TPowodPominiecia::NieznanyNaglowek)];
  uint64_t wiersze = 0;
  // The sum runs over every reason, headers included, so their count is taken off afterwards.
  for (const uint64_t n : wynik.Pominiete) wiersze += n;
  wiersze -= naglowki;
  if (wiersze + naglowki > 0) {
    std::string tekst = Uwaga(kPominieciaPrzed, nazwa, kPominieciaWczytano, wynik.Wpisy, " ");
    tekst += FormaPoLiczbie(wynik.Wpisy, kFormyWpisu);
    tekst += kPominieciaPominieto;
    if (wiersze > 0) tekst += PominieteWiersze(wynik, wiersze);
    if (wiersze > 0 && naglowki > 0) tekst += kPominieciaI;
    if (naglowki > 0) tekst += PominieteNaglowki(wynik, naglowki);
    tekst += kPominieciaPo;
    uwagi.push_back(std::move(tekst));
  }
  // The checks from here on are independent of each other, so one load can give several notices.
  if (wynik.PominietePelne > 0)
    uwagi.push_back(Uwaga(kPelnyMagazynPrzed, nazwa, kPelnyMagazynSrodek, wynik.PominietePelne,
                          kPelnyMagazynPo));
  if (wynik.UcieteLinie > 0) {
    // Uwaga places a single number, so the length limit is built into the middle piece.
    std::string srodek(kUcieteLinieSrodek);
    srodek += std::to_string(kNajdluzszaLinia);
    srodek += kUcieteLinieIle;
    uwagi.push_back(Uwaga(kUcieteLiniePrzed, nazwa, srodek, wynik.UcieteLinie, kUcieteLiniePo));
  }
  if (wynik.ZnakiBezBajtu > 0)
    uwagi.push_back(
        Uwaga(kBezBajtuPrzed, nazwa, kBezBajtuSrodek, wynik.ZnakiBezBajtu, kBezBajtuPo));
  if (wynik.ZleBajty > 0)
    uwagi.push_back(Uwaga(kZleBajtyPrzed, nazwa, kZleBajtySrodek, wynik.ZleBajty, kZleBajtyPo));
  return uwagi;
}
