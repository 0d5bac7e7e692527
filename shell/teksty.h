// The program's own texts (Windows-1250), shared by the console and the window.
// Messages that name a file take the name converted to Windows-1250 between
// their pieces (...Przed, name, ...Po).
#pragma once

#include <string_view>

#include "text/kodowanie.h"

inline constexpr std::string_view kTytul = "Strofik";
inline constexpr std::string_view kWersje[] = {"Strofik wersja 1.25", "Gramatyka wersja 3.06",
                                               "Build 24.06.2004"};
inline constexpr std::string_view kDomyslnySlownik = "default.slk";
inline constexpr std::string_view kPodpis = "Napisane przez program Strofik wersja 1.25";

inline constexpr std::string_view kBrakSlownikaPrzed = "Wczytywany plik słownika "_cp;
inline constexpr std::string_view kBrakSlownikaPo = " nie istnieje.";

inline constexpr std::string_view kOdmowaNaglowek = "Program uruchomiono z nieprawidłowymi parametrami:"_cp;
inline constexpr std::string_view kOdmowaSlownik = " - plik słownika nie istnieje"_cp;
inline constexpr std::string_view kOdmowaLiczba = "liczba strof musi być liczbą całkowitą dodatnią"_cp;
inline constexpr std::string_view kOdmowaWyjscie = " - plik wyjścia nie istnieje"_cp;

// A load that skipped entries because their store was full: the pieces go
// around the file name and the number of skipped entries.
inline constexpr std::string_view kPelnyMagazynPrzed = "Słownik "_cp;
inline constexpr std::string_view kPelnyMagazynSrodek =
    " ma za dużo słów jednego rodzaju; magazyn mieści 65535 słów, więc pominięto wpisów: "_cp;
inline constexpr std::string_view kPelnyMagazynPo = ".";

// The report's fixed lines.
inline constexpr std::string_view kRaportPlik = "Plik słownika:  "_cp;
inline constexpr std::string_view kRaportRzeczowniki = "Test odmiany rzeczowników:"_cp;
inline constexpr std::string_view kRaportCzasowniki = "Test odmiany czasowników:"_cp;

inline constexpr std::string_view kKoniecLinii = "\r\n";
