// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/klasy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grammar/slownik.h"
#include "loading/Wczytywanie.h"
#include "text/kodowanie.h"

namespace {

// Checks how the class column of dictionary entries is read, matched and reported. One half passes
// a bare column to CzytajKlasy and compares sets through KlasyPasuja; the other loads whole
// dictionaries with WczytajTekstSlownika, then looks at the global stores, the SlownikZKlasami
// flag and the faults in the returned result. Odczyt and KlasyWpisow flatten what was read into
// one string, so that an expectation is a single literal. Literals here are UTF-8 while the reader
// works on Windows-1250 bytes, so text is converted on the way in and back on the way out. A load
// changes the globals, so each check has to follow its own load.
std::string Utf8(std::string_view cp1250) { return Cp1250NaUtf8(cp1250); }

// What CzytajKlasy made of a text, as UTF-8: "-" for a remark, else the
// classes, "| object" for a verb's, "+s" for samodzielny, and "!" with each
// fault ("?name" unknown, ":" a colon, "s" samodzielny out of place).
std::string Odczyt(std::string_view utf8, TRodzajKlas rodzaj) {
  TKlasyWpisu k;
  std::vector<TZnaleziskoKlas> bledy;
  // On false the text is a remark, and neither the classes nor the faults are looked at.
  if (!CzytajKlasy(Utf8NaCp1250(utf8), rodzaj, k, bledy)) return "-";
  std::string w = Utf8(OpisKlas(k.Klasy));
  // The bar appears only for a non-empty object set, so " : rzecz" gives " | rzecz": an empty
  // subject, then the object.
  if (!k.Dopelnienie.Puste()) w += " | " + Utf8(OpisKlas(k.Dopelnienie));
  if (k.Samodzielny) w += " +s";
  for (const TZnaleziskoKlas& b : bledy) {
    w += " !";
    switch (b.Blad) {
      case TBladKlas::NieznanaNazwa: w += "?" + Utf8(b.Tekst); break;
      // The text here is the colon itself, the same byte in both encodings, so it needs no
      // conversion.
      case TBladKlas::Dwukropek: w += b.Tekst; break;
      case TBladKlas::Samodzielny: w += "s"; break;
    }
  }
  return w;
}

TEST(CzytajKlasy, NamesListsAndRemarks) {
  constexpr auto R = TRodzajKlas::Rzeczownik;
  constexpr auto C = TRodzajKlas::Czasownik;
  constexpr auto P = TRodzajKlas::Przymiotnik;
  // Classes come out in a fixed order, not as typed: "woda , niebo;ziemia" gives "niebo, woda,
  // ziemia". A fault doesn't discard the rest of the column. In " osoba : rzecz : woda" the first
  // colon starts the object, the second is the fault, and woda still joins the object, giving
  // "osoba | rzecz, woda !:". For a noun even the first colon is a fault, and the names on both
  // sides land in one set.
  const struct {
    const char* tekst;
    TRodzajKlas rodzaj;
    const char* odczyt;
  } kPrzypadki[] = {
      {" zwierzę", R, "zwierzę"},
      {" niebo,woda", R, "niebo, woda"},
      {" woda , niebo;ziemia\t", R, "niebo, woda, ziemia"},  // blanks separate too
      {" Osoba,ZWIERZĘ", R, "osoba, zwierzę"},
      {" zwierze,roslina,cialo,dzwiek,swiatlo", R, "zwierzę, roślina, ciało, dźwięk, światło"},
      {" *", R, "*"},
      {" osoba,zwierzę : rzecz,dźwięk", C, "osoba, zwierzę | rzecz, dźwięk"},
      {" osoba:*", C, "osoba | *"},
      {" : rzecz", C, " | rzecz"},
      {" osoba : rzecz : woda", C, "osoba | rzecz, woda !:"},
      {" osoba : woda", R, "osoba, woda !:"},
      {" rzecz,miejsce samodzielny", P, "rzecz, miejsce +s"},
      {" samodzielny", P, " +s"},
      {" osoba samodzielny", R, "osoba !s"},
      {" osba,zwierzę xyz", R, "zwierzę !?osba !?xyz"},
      {" zwierzęta", R, " !?zwierzęta"},
      // Remarks: any other character, or nothing but blanks.
      {"", R, "-"},
      {"  \t;", R, "-"},
      {" // zwierzę", R, "-"},
      {" zwierzę (kot)", R, "-"},
      {" 9", C, "-"},
      {" osoba.", C, "-"},
      {" \"osoba\"", C, "-"},
  };
  for (const auto& p : kPrzypadki) EXPECT_EQ(Odczyt(p.tekst, p.rodzaj), p.odczyt) << p.tekst;
}

// Two non-empty sets fit when they share at least one class: niebo and woda against woda alone
// passes, zwierzę against niebo and woda does not. An empty set on either side sets no limit.
TEST(KlasyPasuja, EmptySetsFitEverything) {
  const TKlasy kot{TKlasaZnaczenia::Zwierze};
  const TKlasy deszcz{TKlasaZnaczenia::Niebo, TKlasaZnaczenia::Woda};
  EXPECT_TRUE(KlasyPasuja(kot, TKlasy{TKlasaZnaczenia::Osoba, TKlasaZnaczenia::Zwierze}));
  EXPECT_FALSE(KlasyPasuja(kot, deszcz));
  EXPECT_TRUE(KlasyPasuja(deszcz, TKlasy{TKlasaZnaczenia::Woda}));
  EXPECT_TRUE(KlasyPasuja(TKlasy{}, deszcz));
  EXPECT_TRUE(KlasyPasuja(kot, TKlasy{}));
  EXPECT_TRUE(KlasyPasuja(kot, KazdaKlasa));
}

// The classes of every entry read (past the built-in ones), as UTF-8: the
// word, then its classes in brackets, when it has any.
std::string KlasyWpisow() {
  std::string w;
  // Both arguments are Windows-1250 and are converted here, so callers may join descriptions with
  // plain ASCII pieces first.
  auto dodaj = [&w](const CStr& slowo, const std::string& klasy) {
    if (!w.empty()) w += " | ";
    w += Utf8(slowo.view());
    if (!klasy.empty()) w += " [" + Utf8(klasy) + "]";
  };
  // Verbs are listed first, then nouns, then adjectives, whatever the order of sections in the
  // text; expected strings must follow this order.
  for (std::size_t i = WbudowaneCzasowniki; i < IleCzasownikow; ++i) {
    const TCzasownik& c = Czasowniki[i];
    std::string k = OpisKlas(c.Podmiot);
    if (!c.Dopelnienie.Puste()) k += " : " + OpisKlas(c.Dopelnienie);
    dodaj(c.Slowo, c.Podmiot.Puste() && c.Dopelnienie.Puste() ? "" : k);
  }
  for (std::size_t i = WbudowaneRzeczowniki; i < IleRzeczownikow; ++i)
    dodaj(Rzeczowniki[i].Slowo, OpisKlas(Rzeczowniki[i].Klasy));
  for (std::size_t i = WbudowanePrzymiotniki; i < IlePrzymiotnikow; ++i) {
    const TPrzymiotnik& p = Przymiotniki[i];
    // An adjective that only stands alone yields " samodzielny", which isn't empty and so still
    // gets brackets.
    dodaj(p.Slowo, OpisKlas(p.Klasy) + (p.Samodzielny ? " samodzielny" : ""));
  }
  return w;
}

TEST(WczytajSlownik, ClassColumns) {
  // The quotes keep "pan młody" one word despite its blank. The remark after ptak and the word
  // after "i" in [Inne] must give neither a class nor a fault.
  const TWynikWczytania wynik =
      WczytajTekstSlownika(Utf8NaCp1250("[Rzeczowniki]\n"
                                        "kot 3 1 0 7 zwierzę\n"
                                        "deszcz 3 1 1 9 niebo,woda\n"
                                        "dom 3 1 1 3\n"
                                        "'pan młody' 3 1 0 4 osoba\n"
                                        "ptak 3 1 0 7 // uwaga\n"
                                        "zly 3 1 0 x zwierzę\n"  // refused entry: no classes, no fault
                                        "[Czasowniki]\n"
                                        "czytam 4 0 4 osoba : rzecz,dźwięk\n"
                                        "śpię 0 0 7 osoba,zwierzę\n"
                                        "[Przymiotniki]\n"
                                        "smutny 1 osoba,zwierzę samodzielny\n"
                                        "sosnowy 1 rzecz,miejsce\n"
                                        "[Inne]\n"
                                        "i osoba\n"));
  EXPECT_EQ(KlasyWpisow(),
            "czytam [osoba : rzecz, dźwięk] | śpię [osoba, zwierzę] | kot [zwierzę] | "
            "deszcz [niebo, woda] | dom | pan młody [osoba] | ptak | "
            "smutny [osoba, zwierzę samodzielny] | sosnowy [rzecz, miejsce]");
  EXPECT_TRUE(SlownikZKlasami);
  EXPECT_TRUE(wynik.BledyKlas.empty());
  // A built-in pronoun keeps its own classes after a load; KlasyWpisow skips the built-in entries,
  // so this is checked apart.
  EXPECT_EQ(Rzeczowniki[kOn].Klasy, KlasyZaimkow);
  ZerujSlownik();
  EXPECT_FALSE(SlownikZKlasami);
}

TEST(WczytajSlownik, WithoutClassesOrWithRemarksOnly) {
  // The bracket in the second text and the digit after dobry turn those columns into remarks. In
  // the third, domowy is a fault rather than a remark, yet it leaves no class, so the flag must
  // stay false there too.
  for (const char* slownik : {
           "[Rzeczowniki]\nkot 3 1 0 7\n[Czasowniki]\nczytam 4 0 4\n[Przymiotniki]\ndobry 1\n",
           "[Rzeczowniki]\nkot 3 1 0 7 (zwierzę)\n[Przymiotniki]\ndobry 1 2\n",
           "[Rzeczowniki]\nkot 3 1 0 7 domowy\n",  // an unknown name only
       }) {
    WczytajTekstSlownika(Utf8NaCp1250(slownik));
    EXPECT_FALSE(SlownikZKlasami) << slownik;
  }
  // A verb with the object's classes only, and an adjective that stands
  // alone and names no class, still carry classes.
  WczytajTekstSlownika("[Czasowniki]\nczytam 4 0 4 : rzecz\n");
  EXPECT_TRUE(SlownikZKlasami);
  WczytajTekstSlownika("[Przymiotniki]\nsmutny 1 samodzielny\n");
  EXPECT_TRUE(SlownikZKlasami);
}

TEST(WczytajSlownik, WhatIsNoClassIsToldWithItsLine) {
  const TWynikWczytania wynik =
      WczytajTekstSlownika(Utf8NaCp1250("[Rzeczowniki]\n"
                                        "kot 3 1 0 7 zwierze,osba\n"
                                        "\n"
                                        "dom 3 1 1 3 miejsce : rzecz\n"
                                        "[Czasowniki]\n"
                                        "czytam 4 0 4 osoba samodzielny\n"
                                        "[Przymiotniki]\n"
                                        "biały 1 rzecz,bialy\n"));
  // This must stop the test on a mismatch, because the loop below indexes BledyKlas by the length
  // of the expected table.
  ASSERT_EQ(wynik.BledyKlas.size(), 4u);
  const struct {
    std::size_t linia;
    uint8_t sekcja;
    const char* slowo;
    TBladKlas blad;
    const char* tekst;
  } kOczekiwane[] = {
      {2, 5, "kot", TBladKlas::NieznanaNazwa, "osba"},
      {4, 5, "dom", TBladKlas::Dwukropek, ":"},
      {6, 4, "czytam", TBladKlas::Samodzielny, "samodzielny"},
      {8, 6, "biały", TBladKlas::NieznanaNazwa, "bialy"},
  };
  for (std::size_t i = 0; i < std::size(kOczekiwane); ++i) {
    const TBladKlasWpisu& b = wynik.BledyKlas[i];
    EXPECT_EQ(b.Linia, kOczekiwane[i].linia) << i;
    EXPECT_EQ(b.Sekcja, kOczekiwane[i].sekcja) << i;
    // The word and the faulty text are held in Windows-1250; without conversion "biały" would not
    // match its literal.
    EXPECT_EQ(Utf8(b.Slowo), kOczekiwane[i].slowo) << i;
    EXPECT_EQ(b.Znalezisko.Blad, kOczekiwane[i].blad) << i;
    EXPECT_EQ(Utf8(b.Znalezisko.Tekst), kOczekiwane[i].tekst) << i;
  }
  // The names that are classes still hold.
  EXPECT_EQ(KlasyWpisow(), "czytam [osoba] | kot [zwierzę] | dom [rzecz, miejsce] | biały [rzecz]");
}

}  // namespace
