// SPDX-License-Identifier: GPL-3.0-or-later
#include "checker/polecenie.h"

#include <cstdlib>
#include <utility>

#include "checker/morfologia.h"
#include "checker/pisownia.h"
#include "checker/propozycje.h"
#include "checker/sprawdzanie.h"
#include "loading/BladPliku.h"
#include "loading/Wczytywanie.h"
#include "shell/katalogi_danych.h"
#include "shell/konsola.h"
#include "shell/teksty.h"
#include "shell/wybor_slownika.h"
#include "text/kodowanie.h"

namespace {

constexpr char kZmiennaPisowni[] = "STROFIK_HUNSPELL";
constexpr char kZmiennaPoliMorfa[] = "STROFIK_POLIMORF";
constexpr char kFolderPisowni[] = "/usr/share/hunspell";
constexpr char kPlikDozwolonych[] = "dozwolone.txt";

}  // namespace

TUstawieniaSprawdzania DomyslneUstawieniaSprawdzania() {
  TUstawieniaSprawdzania ustawienia;
  const char* folder = std::getenv(kZmiennaPisowni);
  ustawienia.FolderPisowni = folder != nullptr && *folder != '\0' ? folder : kFolderPisowni;
  const char* poliMorf = std::getenv(kZmiennaPoliMorfa);
  ustawienia.PoliMorf =
      poliMorf != nullptr && *poliMorf != '\0' ? poliMorf : TPoliMorf::kPlikDomyslny;

  // Beside the program in a build tree, else in the data folders; when none
  // has it, the message names the installation's.
  ustawienia.Dozwolone = ZnajdzDane(kPlikDozwolonych);
  if (ustawienia.Dozwolone.empty())
    ustawienia.Dozwolone = FolderDanychInstalacji() + "/" + kPlikDozwolonych;
  return ustawienia;
}

namespace {

// Opens PoliMorf from `plik`; false after telling `ui` why it cannot.
bool OtworzPoliMorf(const std::string& plik, TPoliMorf& poliMorf, TInterfejs& ui) {
  std::string blad;
  if (poliMorf.Otworz(plik, blad)) return true;
  std::string tekst("Nie można otworzyć słownika PoliMorf "_cp);
  tekst += Utf8NaCp1250(plik);
  tekst += ": ";
  tekst += Utf8NaCp1250(blad);
  tekst += ". Zainstaluj pakiet libmorfologik-stemming2-java."_cp;
  ui.PokazKomunikat(tekst);
  return false;
}

// The whole of `wyjscie` to standard output; a failed write is a file error.
int Wypisz(const std::string& wyjscie, int kod) {
  return PiszNaWyjscie(wyjscie) ? kod : kKodBladPliku;
}

}  // namespace

int SprawdzSlownik(const std::string& nazwa, const TUstawieniaSprawdzania& ustawienia,
                   TPisowniaNaZadanie& pisownia, TInterfejs& ui, std::string& wyjscie) {
  TPoliMorf poliMorf;
  if (!OtworzPoliMorf(ustawienia.PoliMorf, poliMorf, ui)) return kKodBladPliku;

  TLinieWpisow linie;
  TWynikWczytania wczytanie;
  try {
    // A named pipe that nobody writes into (a default.slk left as one) is
    // refused rather than waited for: the check never hangs on its file.
    wczytanie = WczytajSlownik(
        nazwa,
        [&linie](uint8_t sekcja, std::size_t linia) { linie.Linie[sekcja - 1].push_back(linia); },
        TPotokBezPiszacego::Odmow);
  } catch (const TBladPliku& blad) {
    ui.PokazBlad(blad);
    return kKodBladPliku;
  }
  // What the load left out is told as every load tells it, and is not checked.
  if (!ZglosWczytanie(ui, nazwa, wczytanie)) return kKodBladPliku;
  uint64_t pominiete = wczytanie.PominietePelne + wczytanie.UcieteLinie;
  for (const uint64_t n : wczytanie.Pominiete) pominiete += n;
  linie.BledyKlas = std::move(wczytanie.BledyKlas);

  TMorfologia morfologia(poliMorf);
  const TWynikSprawdzenia wynik =
      SprawdzWpisy(nazwa, linie, wczytanie.Pominiecia, morfologia, pisownia);
  const bool pisowniaZawiodla = pisownia.Otwierany() && pisownia.Otworz() == nullptr;
  if (pisowniaZawiodla) ui.PokazKomunikat(pisownia.Blad());
  for (const std::string& linia : wynik.Linie) {
    wyjscie += linia;
    wyjscie += '\n';
  }
  const bool dobre = wynik.WpisyZBledami + wynik.NieznaneSlowa == 0;
  return dobre && !pisowniaZawiodla && pominiete == 0 ? kKodGotowe : kKodBladPliku;
}

int SprawdzSlownik(const std::string& nazwa, const TUstawieniaSprawdzania& ustawienia,
                   TInterfejs& ui, std::string& wyjscie) {
  TPisowniaNaZadanie pisownia(ustawienia.FolderPisowni, ustawienia.Dozwolone);
  return SprawdzSlownik(nazwa, ustawienia, pisownia, ui, wyjscie);
}

int SprawdzNaKonsoli(const std::vector<std::string>& argumenty) {
  if (argumenty.size() > 1) {
    PiszNaBledy(kSprawdzenieZaDuzoSlownikow);
    return kKodOdmowa;
  }
  TKonsola ui;
  std::string wyjscie;
  const TUstawieniaSprawdzania ustawienia = DomyslneUstawieniaSprawdzania();
  TPisowniaNaZadanie pisownia(ustawienia.FolderPisowni, ustawienia.Dozwolone);
  const int kod = SprawdzSlownik(argumenty.empty() ? DomyslnySlownik() : argumenty[0], ustawienia,
                                 pisownia, ui, wyjscie);
  pisownia.Porzuc();  // the process ends next
  return Wypisz(wyjscie, kod);
}

int DopiszNaKonsoli(const std::vector<std::string>& slowa) {
  if (slowa.empty()) {
    PiszNaBledy(kDopisanieBezSlow);
    return kKodOdmowa;
  }
  TKonsola ui;
  TPoliMorf poliMorf;
  if (!OtworzPoliMorf(DomyslneUstawieniaSprawdzania().PoliMorf, poliMorf, ui)) return kKodBladPliku;
  TMorfologia morfologia(poliMorf);
  std::string wyjscie;
  bool wszystkie = true;
  for (const std::string& slowo : slowa)
    wszystkie = ProponujWpisy(slowo, poliMorf, morfologia, wyjscie) && wszystkie;
  return Wypisz(wyjscie, wszystkie ? kKodGotowe : kKodBladPliku);
}
