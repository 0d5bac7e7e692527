// SPDX-License-Identifier: GPL-3.0-or-later
#include "checker/polecenie.h"

#include <unistd.h>

#include <cstdlib>

#include "checker/pisownia.h"
#include "checker/sprawdzanie.h"
#include "loading/BladPliku.h"
#include "loading/Wczytywanie.h"
#include "shell/katalogi_danych.h"
#include "shell/konsola.h"
#include "shell/teksty.h"
#include "shell/wybor_slownika.h"
#include "shell/zapis.h"
#include "text/kodowanie.h"

namespace {

constexpr char kZmiennaPisowni[] = "STROFIK_HUNSPELL";
constexpr char kFolderPisowni[] = "/usr/share/hunspell";
constexpr char kPlikDozwolonych[] = "dozwolone.txt";

}  // namespace

TUstawieniaSprawdzania DomyslneUstawieniaSprawdzania() {
  TUstawieniaSprawdzania ustawienia;
  const char* folder = std::getenv(kZmiennaPisowni);
  ustawienia.FolderPisowni = folder != nullptr && *folder != '\0' ? folder : kFolderPisowni;

  // Beside the program in a build tree, else in the data folders; when none
  // has it, the message names the installation's.
  ustawienia.Dozwolone = ZnajdzDane(kPlikDozwolonych);
  if (ustawienia.Dozwolone.empty())
    ustawienia.Dozwolone = FolderDanychInstalacji() + "/" + kPlikDozwolonych;
  return ustawienia;
}

int SprawdzSlownik(const std::string& nazwa, const TUstawieniaSprawdzania& ustawienia,
                   TInterfejs& ui, std::string& wyjscie) {
  const std::unique_ptr<TPisownia> pisownia = TPisownia::Otworz(ustawienia.FolderPisowni);
  if (!pisownia) {
    std::string tekst("Brak słownika pisowni w "_cp);
    tekst += Utf8NaCp1250(ustawienia.FolderPisowni);
    tekst += " (";
    tekst += TPisownia::PlikRegul;
    tekst += ", ";
    tekst += TPisownia::PlikSlow;
    tekst += "). Zainstaluj pakiet hunspell-pl."_cp;
    ui.PokazKomunikat(tekst);
    return kKodBladPliku;
  }
  if (!WczytajDozwolone(*pisownia, ustawienia.Dozwolone)) {
    std::string tekst("Nie można odczytać listy słów dozwolonych "_cp);
    tekst += Utf8NaCp1250(ustawienia.Dozwolone);
    tekst += '.';
    ui.PokazKomunikat(tekst);
    return kKodBladPliku;
  }

  TLinieWpisow linie;
  try {
    WczytajSlownik(nazwa, [&linie](uint8_t sekcja, std::size_t linia) {
      linie.Linie[sekcja - 1].push_back(linia);
    });
  } catch (const TBladPliku& blad) {
    ui.PokazBlad(blad);
    return kKodBladPliku;
  }

  const TWynikSprawdzenia wynik = SprawdzWpisy(nazwa, linie, *pisownia);
  for (const std::string& linia : wynik.Linie) {
    wyjscie += linia;
    wyjscie += '\n';
  }
  return wynik.WpisyZNieznanymi + wynik.NieznaneSlowa == 0 ? kKodGotowe : kKodBladPliku;
}

int SprawdzNaKonsoli(const std::vector<std::string>& argumenty) {
  if (argumenty.size() > 1) {
    PiszNaBledy(kSprawdzenieZaDuzoSlownikow);
    return kKodOdmowa;
  }
  TKonsola ui;
  std::string wyjscie;
  const int kod = SprawdzSlownik(argumenty.empty() ? DomyslnySlownik() : argumenty[0],
                                 DomyslneUstawieniaSprawdzania(), ui, wyjscie);
  if (const int blad = ZapiszCalosc(STDOUT_FILENO, wyjscie); blad != 0) {
    ui.PokazBlad(TBladPliku(blad, std::string(kNazwaStandardowegoWyjscia)));
    return kKodBladPliku;
  }
  return kod;
}
