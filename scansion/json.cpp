// SPDX-License-Identifier: GPL-3.0-or-later
#include "scansion/json.h"

#include <cstdio>

#include "scansion/formy.h"
#include "scansion/opis.h"
#include "scansion/rymowanie.h"
#include "scansion/tekst_wiersza.h"
#include "scansion/znaczony_wers.h"
#include "text/kodowanie.h"

namespace {

// A JSON string of Windows-1250 `tekst`, in UTF-8.
void Napis(std::string& wynik, std::string_view tekst) {
  // Converts before escaping, so the loop walks UTF-8 bytes; the bytes of a multi-byte character
  // are 0x80 or more and pass through unchanged.
  const std::string utf8 = Cp1250NaUtf8(tekst);
  wynik += '"';
  for (char c : utf8) {
    // Where char is signed, a byte such as 0xC5 is negative and would pass the < 0x20 test as a
    // control character; the unsigned value 197 does not.
    const auto b = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      wynik += '\\';
      wynik += c;
    } else if (b < 0x20) {
      char kod[8];
      std::snprintf(kod, sizeof kod, "\\u%04x", b);
      wynik += kod;
    } else {
      wynik += c;
    }
  }
  wynik += '"';
}

// A JSON string of `tekst`, or null when it is empty.
void NapisLubNull(std::string& wynik, std::string_view tekst) {
  if (tekst.empty()) wynik += "null";
  else Napis(wynik, tekst);
}

// Starts a field with the comma, the name and the colon; the value is the caller's to add. A last
// character of '{' means the object has just been opened, so no comma. `wynik` must not be empty,
// since back() needs a character, and `nazwa` goes in unescaped, so it must hold no quote or
// backslash.
void Pole(std::string& wynik, std::string_view nazwa) {
  if (wynik.back() != '{') wynik += ',';
  wynik += '"';
  wynik += nazwa;
  wynik += "\":";
}
// Callers widen 32-bit counts to uint64_t first: a plain uint32_t converts equally well to
// uint64_t and to bool, and the call would be ambiguous.
void Pole(std::string& wynik, std::string_view nazwa, uint64_t liczba) {
  Pole(wynik, nazwa);
  wynik += std::to_string(liczba);
}
void Pole(std::string& wynik, std::string_view nazwa, bool prawda) {
  Pole(wynik, nazwa);
  wynik += prawda ? "true" : "false";
}

// Opens an object of kind `typ`, with the file's name (UTF-8) if any.
void Otworz(std::string& wynik, std::string_view typ, std::string_view plik) {
  // Leaves the object open for more fields; the caller writes the closing brace.
  wynik += '{';
  if (!plik.empty()) {
    Pole(wynik, "plik");
    // Napis takes Windows-1250, so the UTF-8 name is converted here and back again there.
    Napis(wynik, Utf8NaCp1250(plik));
  }
  Pole(wynik, "typ");
  Napis(wynik, typ);
}

// Writes the rhyme from the later line's side: the line that opens a group has no Para and gets
// null.
void Para(std::string& wynik, const TRozbior& r, const TWierszRozbioru& w,
          const TWersRozbioru& wers) {
  Pole(wynik, "para");
  if (wers.Para < 0) {
    wynik += "null";
    return;
  }
  const TWersRozbioru& para = r.Wersy[static_cast<uint32_t>(wers.Para)];
  const TOcenaRymu& o = wers.Ocena;
  wynik += '{';
  // Para counts through the whole text, the output within the poem: with PierwszyWers 14, Para 16
  // gives 3.
  Pole(wynik, "wers", static_cast<uint64_t>(wers.Para) - w.PierwszyWers + 1);
  Pole(wynik, "slowa");
  wynik += '[';
  Napis(wynik, para.Klauzula.Slowo.view());
  wynik += ',';
  Napis(wynik, wers.Klauzula.Slowo.view());
  wynik += ']';
  Pole(wynik, "dokladny", o.Dokladny);
  Pole(wynik, "niedokladny", o.Niedokladny);
  Pole(wynik, "rodzaj");
  const std::string_view rodzaj = o.Rodzaj == TZakonczenie::Meskie        ? "męski"_cp
                                  : o.Rodzaj == TZakonczenie::Zenskie     ? "żeński"_cp
                                  : o.Rodzaj == TZakonczenie::Daktyliczne ? "daktyliczny"
                                                                          : "";
  NapisLubNull(wynik, rodzaj);
  Pole(wynik, "bogaty", o.Bogaty);
  Pole(wynik, "gramatyczny", o.Gramatyczny);
  Pole(wynik, "tautologiczny", o.TenSamWyraz);
  Pole(wynik, "rdzen", o.TenSamRdzen);
  Pole(wynik, "opis");
  Napis(wynik, RodzajePary(o));
  wynik += '}';
}

void Wers(std::string& wynik, const TRozbior& r, const TWierszRozbioru& w, uint32_t i,
          std::string_view plik) {
  const TWersRozbioru& wers = r.Wersy[i];
  const TSkansja& s = wers.Skansja;
  Otworz(wynik, "wers", plik);
  Pole(wynik, "wiersz", static_cast<uint64_t>(&w - r.Wiersze.data()) + 1);
  Pole(wynik, "strofa", uint64_t{wers.Strofa} - w.PierwszaStrofa + 1);
  Pole(wynik, "wers", uint64_t{i} - w.PierwszyWers + 1);
  Pole(wynik, "tekst");
  Napis(wynik, r.Linia(wers));
  // ZnaczonyWers fills this while it marks the text, so that call has to stay ahead of the
  // miejsca_akcentow field that reads it.
  TMiejscaAkcentow miejsca;
  Pole(wynik, "znaczony");
  Napis(wynik,
        ZnaczonyWers(r.Linia(wers), s, wers.Srednowka ? w.Miara.Srednowka.Przed : 0, &miejsca));
  Pole(wynik, "sylaby", uint64_t{s.Sylaby});
  Pole(wynik, "akcenty");
  wynik += '[';
  // Stresses are read for at most TSkansja::Znaczone syllables, however long the line; `k` counts
  // from 0 and the output from 1.
  for (uint32_t k = 0; k < std::min<uint32_t>(s.Sylaby, TSkansja::Znaczone); ++k)
    if (Akcentowana(s, k)) {
      if (wynik.back() != '[') wynik += ',';
      wynik += std::to_string(k + 1);
    }
  wynik += ']';
  Pole(wynik, "miejsca_akcentow");
  wynik += '[';
  for (uint32_t k = 0; k < miejsca.Ile; ++k)
    wynik += (k > 0 ? ",[" : "[") + std::to_string(miejsca.Miejsca[k].Od) + ',' +
             std::to_string(miejsca.Miejsca[k].Do) + ']';
  wynik += ']';
  Pole(wynik, "srednowka", wers.Srednowka);
  Pole(wynik, "zakonczenie");
  NapisLubNull(wynik, NazwaZakonczenia(ZakonczenieWersu(s)));
  Pole(wynik, "rym");
  Napis(wynik, LiteryGrupy(wers.Grupa));
  Para(wynik, r, w, wers);
  wynik += "}\n";
}

void Wiersz(std::string& wynik, const TRozbior& r, const TWierszRozbioru& w,
            std::string_view plik) {
  const TMiaraWiersza& m = w.Miara;
  Otworz(wynik, "wiersz", plik);
  Pole(wynik, "wiersz", static_cast<uint64_t>(&w - r.Wiersze.data()) + 1);
  Pole(wynik, "wersy", uint64_t{w.Wersow});
  Pole(wynik, "strofy");
  wynik += '[';
  for (uint32_t k = w.PierwszaStrofa; k < w.PierwszaStrofa + w.Strof; ++k) {
    const TStrofaRozbioru& s = r.Strofy[k];
    const std::vector<uint32_t> schemat = SchematStrofy(r, s);
    if (wynik.back() != '[') wynik += ',';
    wynik += '{';
    Pole(wynik, "wersy", uint64_t{s.Wersow});
    Pole(wynik, "schemat");
    Napis(wynik, LiterySchematu(schemat));
    Pole(wynik, "rodzaj");
    NapisLubNull(wynik, NazwaRodzajuRymow(RodzajRymow(r, s)));
    wynik += '}';
  }
  wynik += ']';
  Pole(wynik, "sylaby", uint64_t{m.Sylaby});
  Pole(wynik, "z_sylabami", uint64_t{m.ZTymiSylabami});
  Pole(wynik, "srednowka");
  if (m.Srednowka.Jest())
    Napis(wynik, std::to_string(m.Srednowka.Przed) + "+" + std::to_string(m.Srednowka.Po));
  else wynik += "null";
  Pole(wynik, "ze_srednowka", uint64_t{m.ZeSrednowka});
  Pole(wynik, "uklad_strofy");
  if (m.UkladStrofy.empty()) {
    wynik += "null";
  } else {
    wynik += '[';
    for (std::size_t i = 0; i < m.UkladStrofy.size(); ++i)
      wynik += (i > 0 ? "," : "") + std::to_string(m.UkladStrofy[i]);
    wynik += ']';
  }
  Pole(wynik, "metrum");
  NapisLubNull(wynik, NazwaMiary(m));
  Pole(wynik, "w_metrum", uint64_t{m.WMetrum});
  Pole(wynik, "rymy");
  Napis(wynik, RymyWiersza(r, w));
  Pole(wynik, "forma");
  NapisLubNull(wynik, NazwaFormy(w.Forma));
  Pole(wynik, "podsumowanie");
  wynik += '[';
  for (const std::string& linia : PodsumowanieWiersza(r, w)) {
    if (wynik.back() != '[') wynik += ',';
    Napis(wynik, linia);
  }
  wynik += ']';
  wynik += "}\n";
}

}  // namespace

// Verse lines come out before their poem's object; a text with no poem gives an empty string.
std::string JsonRozbioru(const TRozbior& r, std::string_view plik) {
  std::string wynik;
  for (const TWierszRozbioru& w : r.Wiersze) {
    for (uint32_t i = w.PierwszyWers; i < w.PierwszyWers + w.Wersow; ++i)
      Wers(wynik, r, w, i, plik);
    Wiersz(wynik, r, w, plik);
  }
  return wynik;
}

std::string RozbiorJakoJson(std::string_view bajty) {
  // RozbierzTekst would silently keep just the first part of a longer text, so the size is tested
  // here, on the raw bytes, and refused with an error object.
  if (bajty.size() > kNajdluzszyTekst) {
    std::string wynik;
    Otworz(wynik, "blad", {});
    Pole(wynik, "opis");
    Napis(wynik, std::string("Tekst jest za długi do rozbioru: ponad "_cp) +
                     std::to_string(kNajdluzszyTekst >> 20) + " MiB.");
    return wynik + "}\n";
  }
  return JsonRozbioru(RozbierzTekst(TekstWiersza(bajty).Tekst));
}
