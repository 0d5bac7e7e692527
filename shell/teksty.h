// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the start-up, the loads, the batch, the report and the command
// line, in one place (the checker's findings, the scan's description and the
// window's captions stand beside the code that writes them). Those shared by
// the console and the window are Windows-1250; messages that name a file take the name converted
// to Windows-1250 between their pieces (...Przed, name, ...Po). The texts of
// the command line, further down, are UTF-8: they go to the terminal only.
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
// A folder given where a dictionary belongs: the pieces go around its name.
inline constexpr std::string_view kSlownikFolderPrzed = "Słownik "_cp;
inline constexpr std::string_view kSlownikFolderPo = " to folder, a nie plik.";
// A default dictionary that the user never named and that is a named pipe or
// a device: passed over, never opened.
inline constexpr std::string_view kPominietyDomyslnyPrzed = "Domyślny słownik "_cp;
inline constexpr std::string_view kPominietyDomyslnyPo =
    " nie jest zwykłym plikiem; pominięto go."_cp;

inline constexpr std::string_view kOdmowaNaglowek =
    "Program uruchomiono z nieprawidłowymi parametrami:"_cp;
inline constexpr std::string_view kOdmowaSlownik = " - plik słownika nie istnieje"_cp;
inline constexpr std::string_view kOdmowaSlownikFolder = " - to folder, a nie plik słownika"_cp;
// The largest count (kNajwiecejStrof) follows.
inline constexpr std::string_view kOdmowaLiczba =
    "liczba strof musi być liczbą całkowitą od 1 do "_cp;
inline constexpr std::string_view kOdmowaWyjscie = " - plik wyjścia nie istnieje"_cp;
// Between the output's name and the dictionary's: the poem would replace the
// dictionary that it is written from.
inline constexpr std::string_view kOdmowaWyjscieWSlownik =
    " - plik wyjścia to ten sam plik co słownik "_cp;

// A load that skipped entries because their store was full: the pieces go
// around the file name and the number of skipped entries.
inline constexpr std::string_view kPelnyMagazynPrzed = "Słownik "_cp;
inline constexpr std::string_view kPelnyMagazynSrodek =
    " ma za dużo słów jednego rodzaju; magazyn mieści 65535 słów, więc pominięto wpisów: "_cp;
inline constexpr std::string_view kPelnyMagazynPo = ".";

// A load that cut lines longer than the loader keeps: the pieces go around
// the file name, the longest line in bytes and the number of cut lines.
inline constexpr std::string_view kUcieteLiniePrzed = "Słownik "_cp;
inline constexpr std::string_view kUcieteLinieSrodek = " ma linie dłuższe niż "_cp;
inline constexpr std::string_view kUcieteLinieIle = " bajtów; ucięto linii: "_cp;
inline constexpr std::string_view kUcieteLiniePo = ".";

// A command, or the whole run, that the memory did not suffice for.
inline constexpr std::string_view kBrakPamieci = "Za mało pamięci; polecenie przerwano."_cp;
// The reason (UTF-8, like the system's) when a dictionary did not fit in memory.
inline constexpr std::string_view kPowodBrakPamieci = "za mało pamięci";

// A UTF-8 dictionary with characters that Windows-1250 lacks: the pieces go
// around the file name and the number of such characters.
inline constexpr std::string_view kBezBajtuPrzed = "Słownik "_cp;
inline constexpr std::string_view kBezBajtuSrodek =
    " w UTF-8 ma znaki, których nie ma w Windows-1250; zastąpiono je znakiem \"?\", razem: "_cp;
inline constexpr std::string_view kBezBajtuPo = ".";

// A UTF-8 dictionary with bytes that break UTF-8: the pieces go around the
// file name and the number of such bytes.
inline constexpr std::string_view kZleBajtyPrzed = "Słownik "_cp;
inline constexpr std::string_view kZleBajtySrodek =
    " w UTF-8 ma bajty, które nie należą do UTF-8; zastąpiono je znakiem \"?\", razem: "_cp;
inline constexpr std::string_view kZleBajtyPo = ".";

// What a load passed over: "Słownik NAME: wczytano 3096 wpisów; pominięto 2
// wiersze (brak liczby: 12, 40) i nagłówek [Przymiotnki] (wiersz 7)."
inline constexpr std::string_view kPominieciaPrzed = "Słownik "_cp;
inline constexpr std::string_view kPominieciaWczytano = ": wczytano "_cp;
inline constexpr std::string_view kPominieciaPominieto = "; pominięto "_cp;
inline constexpr std::string_view kPominieciaI = " i ";
inline constexpr std::string_view kPominieciaInnych = " i innych: "_cp;
inline constexpr std::string_view kPominieciaWiersz = "wiersz ";
inline constexpr std::string_view kPominieciaPo = ".";
// The forms of each counted word after 1, after 2-4 (not 12-14), and after
// any other number.
inline constexpr std::string_view kFormyWpisu[] = {"wpis", "wpisy", "wpisów"_cp};
inline constexpr std::string_view kFormyWiersza[] = {"wiersz", "wiersze", "wierszy"};
inline constexpr std::string_view kFormyNaglowka[] = {"nagłówek"_cp, "nagłówki"_cp, "nagłówków"_cp};
// Why an entry line was passed over, by TPowodPominiecia (the header kind
// has no text: headers are told apart).
inline constexpr std::string_view kPowodyPominiecia[] = {"brak liczby",
                                                         "tekst w miejscu liczby",
                                                         "bajt zerowy",
                                                         "znak spoza Windows-1250",
                                                         "bajt spoza UTF-8",
                                                         "",
                                                         "brak formy albo rodzaju"};

// The reason (UTF-8, like the system's) for a file without a single entry.
inline constexpr std::string_view kPowodBezWpisow =
    "to nie jest słownik: nie ma w nim żadnego wpisu (nagłówka [Rzeczowniki], [Czasowniki] "
    "itd. i słów pod nim)";

// The report's fixed lines.
inline constexpr std::string_view kRaportPlik = "Plik słownika:  "_cp;
// Above the count lines ("Rzeczowników:  331 (z 342)"), which give the
// entries read from the file and, in brackets, the store's size with the
// words built into the program.
inline constexpr std::string_view kRaportLiczby =
    "Liczba wpisów ze słownika (w nawiasie: razem ze słowami wbudowanymi w program):"_cp;
inline constexpr std::string_view kRaportRzeczowniki = "Test odmiany rzeczowników:"_cp;
inline constexpr std::string_view kRaportCzasowniki = "Test odmiany czasowników:"_cp;

inline constexpr std::string_view kKoniecLinii = "\r\n";
inline constexpr std::string_view kKoniecLiniiUtf8 = "\n";  // the line end of UTF-8 text

// The command line's texts (UTF-8).

// The reason (UTF-8, like the system's) shown when the window's save meets a
// named pipe that nobody reads.
inline constexpr std::string_view kPotokBezCzytelnika = "nikt nie czyta z tego potoku";

// How file errors name standard output and standard input.
inline constexpr std::string_view kNazwaStandardowegoWyjscia = "standardowe wyjście";
inline constexpr std::string_view kNazwaStandardowegoWejscia = "standardowe wejście";

inline constexpr std::string_view kPomoc =
    "Użycie:\n"
    "  strofik [OPCJE]                     okno ze słownikiem default.slk\n"
    "  strofik [OPCJE] SŁOWNIK             okno z podanym słownikiem\n"
    "  strofik [OPCJE] LICZBA_STROF PLIK_WYJŚCIA\n"
    "        wiersz do pliku ze słownika default.slk\n"
    "  strofik [OPCJE] SŁOWNIK LICZBA_STROF PLIK_WYJŚCIA\n"
    "        wiersz do pliku z podanego słownika\n"
    "  strofik --scan [--json] PLIK...\n"
    "        rozbiór wierszy z plików\n"
    "\n"
    "Argumenty po trzecim są pomijane. LICZBA_STROF to liczba całkowita od 1\n"
    "do 1000000. Plik wyjścia dostaje tekst w Windows-1250 z końcami wierszy CR LF,\n"
    "zakończony podpisem. PLIK_WYJŚCIA \"-\" to standardowe wyjście: wiersz idzie\n"
    "tam jako UTF-8 z końcami LF. Przy złych argumentach istniejący plik wyjścia\n"
    "zostaje nietknięty, a nowy nie powstaje.\n"
    "\n"
    "Opcje (przed argumentami; \"--\" kończy opcje):\n"
    "  --seed N    ziarno losowania, liczba całkowita brana modulo 2^32 (bez tej\n"
    "              opcji ziarno daje zegar); to samo ziarno daje ten sam wiersz\n"
    "  --rhyme UKŁAD\n"
    "              strofy wiersza do pliku rymują się układem ABAB, AABB albo ABBA\n"
    "              (wielkość liter dowolna)\n"
    "  --syllables N, --syllables N-M, --syllables A+B\n"
    "              każdy wers wiersza do pliku ma N sylab albo od N do M\n"
    "              (1 ≤ N ≤ M ≤ 30), albo A+B ze średniówką po A (7+6, 5+6,\n"
    "              4+4, 6+6, 8+5; A, B ≥ 2, A+B ≤ 30)\n"
    "  --metre METRUM\n"
    "              każdy akcent wersu na miejscu akcentu metrum: trochee, iamb,\n"
    "              amphibrach, dactyl (albo trochej, jamb, amfibrach, daktyl);\n"
    "              bez --syllables wers ma 8, 9, 9 albo 8 sylab\n"
    "  --utf8      plik wyjścia w UTF-8 z końcami wierszy LF (także podpis)\n"
    "  --scan PLIK...\n"
    "              rozbiór wierszy z plików (\"-\" to standardowe wejście; UTF-8\n"
    "              albo Windows-1250): sylaby, akcenty, średniówka i rym każdego\n"
    "              wersu, układ i rodzaje rymów strof, miara, metrum i forma\n"
    "  --json      rozbiór (--scan) jako JSON, jeden obiekt w wierszu wyjścia\n"
    "  --report    wypisuje raport o słowniku (default.slk albo podanym SŁOWNIKU)\n"
    "              i kończy\n"
    "  --check     sprawdza w PoliMorfie każdą formę, jaką program pisze ze słów\n"
    "              słownika (default.slk albo podanego SŁOWNIKA), w jej przypadku,\n"
    "              liczbie, rodzaju i osobie; słowa, których PoliMorf nie zna,\n"
    "              w słowniku pisowni (hunspell-pl); wypisuje błędne wpisy\n"
    "              i pasujące wzory; kod 0 - wszystko dobre, 1 - błąd;\n"
    "              STROFIK_POLIMORF wskazuje inny plik PoliMorfa, STROFIK_HUNSPELL\n"
    "              inny folder pl_PL.aff i .dic\n"
    "  --add SŁOWO...\n"
    "              wypisuje gotowy wpis słownika dla każdego SŁOWA: sekcję, wzór,\n"
    "              klasę albo typ, które PoliMorf potwierdza, rodzaj, osobę\n"
    "              i żywotność, a gdy nic nie pasuje, wiersz [Odmiany] z formami;\n"
    "              słowo o kilku odczytach dostaje wpis dla każdego;\n"
    "              kod 0 - PoliMorf zna każde słowo, 1 - nie zna któregoś\n"
    "  -h, --help  wypisuje ten opis\n"
    "  -V, --version\n"
    "              wypisuje numery wersji\n"
    "\n"
    "Okno otwiera się bez argumentów albo z jednym, gdy jest ekran (ustawiona\n"
    "zmienna DISPLAY, WAYLAND_DISPLAY albo QT_QPA_PLATFORM). Bez ekranu komunikaty\n"
    "idą na standardowe wyjście błędów. Wiersz do pliku dłuższy niż sekunda\n"
    "pokazuje postęp na standardowym wyjściu błędów, gdy jest ono terminalem.\n"
    "\n"
    "Kody wyjścia bez okna: 0 - wiersz zapisany albo raport wypisany; 1 - błąd\n"
    "pliku (nie da się go odczytać albo zapisać); 2 - złe argumenty albo brak okna.\n";

// The end of a run that the memory did not suffice for.
inline constexpr std::string_view kBrakPamieciNaKonsoli =
    "Za mało pamięci; program kończy pracę.\n";

// The interactive forms on the console: with a window that needs a display,
// and in a build without one.
inline constexpr std::string_view kBrakEkranu =
    "Okno programu potrzebuje ekranu, a nie ustawiono DISPLAY, WAYLAND_DISPLAY ani "
    "QT_QPA_PLATFORM.\n"
    "Wiersz do pliku: strofik LICZBA_STROF PLIK_WYJŚCIA; więcej: strofik --help\n";
inline constexpr std::string_view kBrakOkna =
    "Ta wersja programu nie ma okna.\n"
    "Wiersz do pliku: strofik LICZBA_STROF PLIK_WYJŚCIA; więcej: strofik --help\n";
// A display is there, but the window's module could not be opened (told
// before, with its reason).
inline constexpr std::string_view kBrakModulu =
    "Okno programu jest niedostępne, bo nie wczytano jego modułu.\n"
    "Wiersz do pliku: strofik LICZBA_STROF PLIK_WYJŚCIA; więcej: strofik --help\n";
// A display is there, but the window's module cannot be opened; the system's
// reason follows (UTF-8), or the module's name and what is wrong with it.
inline constexpr std::string_view kBrakModuluOkna = "Nie można wczytać modułu okna programu: ";
inline constexpr std::string_view kModulNieJestPlikiem = "to nie jest zwykły plik";
inline constexpr std::string_view kModulUszkodzony = "plik jest ucięty albo uszkodzony";
// The program's own path cannot be known (no /proc), so neither can its
// window's module.
inline constexpr std::string_view kModulBezSciezkiProgramu =
    "Nie można ustalić ścieżki programu (brak /proc), więc nie wczytano modułu okna.\n";

// A refused command line: the fault's text, then kWiecejPomocy.
inline constexpr std::string_view kNieznanaOpcja = "Nieznana opcja: ";
inline constexpr std::string_view kZiarnoBezWartosci = "Opcja --seed wymaga liczby.";
inline constexpr std::string_view kZleZiarno = "Ziarno musi być liczbą całkowitą: ";
inline constexpr std::string_view kRymyBezWartosci =
    "Opcja --rhyme wymaga układu rymów: ABAB, AABB albo ABBA.";
inline constexpr std::string_view kZleRymy = "Układ rymów musi być jednym z ABAB, AABB, ABBA: ";
inline constexpr std::string_view kSylabyBezWartosci = "Opcja --syllables wymaga liczby sylab.";
inline constexpr std::string_view kZleSylaby =
    "Liczba sylab musi być liczbą od 1 do 30, zakresem N-M, gdzie 1 ≤ N ≤ M ≤ 30, albo "
    "średniówką A+B, gdzie A, B ≥ 2 i A+B ≤ 30: ";
inline constexpr std::string_view kMetrumBezWartosci =
    "Opcja --metre wymaga metrum: trochee, iamb, amphibrach albo dactyl.";
inline constexpr std::string_view kZleMetrum =
    "Metrum musi być jednym z trochee, iamb, amphibrach, dactyl (trochej, jamb, amfibrach, "
    "daktyl): ";
inline constexpr std::string_view kRaportZaDuzoSlownikow =
    "Opcja --report przyjmuje najwyżej jeden plik słownika; więcej: strofik --help\n";
inline constexpr std::string_view kDopisanieBezSlow =
    "Opcja --add potrzebuje co najmniej jednego słowa; więcej: strofik --help\n";
inline constexpr std::string_view kSprawdzenieZaDuzoSlownikow =
    "Opcja --check przyjmuje najwyżej jeden plik słownika; więcej: strofik --help\n";
inline constexpr std::string_view kWiecejPomocy = "\nWięcej: strofik --help\n";
inline constexpr std::string_view kRozbiorBezPliku =
    "Opcja --scan wymaga pliku z wierszem (\"-\" to standardowe wejście).";
inline constexpr std::string_view kJsonBezRozbioru = "Opcja --json działa tylko z opcją --scan.";

// The scan of poems: a file longer than it reads (UTF-8, like the system's
// reasons, around the most it reads in MiB), what stands when a file holds
// no verse line, the header of each file when there are several, and a
// UTF-8 poem with characters that Windows-1250 lacks (Windows-1250, around
// the name and their number).
inline constexpr std::string_view kWierszZaDlugiPrzed = "plik jest za długi do rozbioru (ponad ";
inline constexpr std::string_view kWierszZaDlugiPo = " MiB)";
inline constexpr std::string_view kBrakWersow = "Brak wersów."_cp;
inline constexpr std::string_view kNaglowekPliku = "Plik: ";
inline constexpr std::string_view kBezBajtuWierszaPrzed = "Wiersz "_cp;

// A batch stopped at a stanza that missed its form, since the dictionary
// cannot meet the form every time: the first text, the form, the second
// text, the stanza's number, the third text.
inline constexpr std::string_view kFormaPrzerwanaPrzed =
    "Ze słów tego słownika nie da się pisać strof w tej formie (";
inline constexpr std::string_view kFormaPrzerwanaSrodek = "): strofa ";
inline constexpr std::string_view kFormaPrzerwanaPo = " jej nie spełniła, więc nic nie zapisano.";
