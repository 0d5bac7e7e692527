// SPDX-License-Identifier: GPL-3.0-or-later
#include "checker/pisownia.h"

#include <iconv.h>
#include <unistd.h>
#include <hunspell.hxx>

#include <fstream>
#include <iterator>

#include "text/kodowanie.h"

struct TPisownia::TStan {
  Hunspell hunspell;
  iconv_t konwersja;

  TStan(const std::string& reguly, const std::string& slowa)
      : hunspell(reguly.c_str(), slowa.c_str()),
        konwersja(iconv_open(hunspell.get_dict_encoding().c_str(), "CP1250")) {}
  ~TStan() {
    if (konwersja != reinterpret_cast<iconv_t>(-1)) iconv_close(konwersja);
  }
  TStan(const TStan&) = delete;
  TStan& operator=(const TStan&) = delete;
};

bool Litera(unsigned char c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  // The Latin letters of Unicode's first blocks; × and ÷ stand among them.
  const char32_t znak = kCp1250Gorne[c - 0x80];
  return znak >= 0xC0 && znak <= 0x24F && znak != 0xD7 && znak != 0xF7;
}

std::unique_ptr<TPisownia> TPisownia::Otworz(const std::string& folder) {
  const std::string reguly = folder + "/" + std::string(PlikRegul);
  const std::string slowa = folder + "/" + std::string(PlikSlow);
  if (::access(reguly.c_str(), R_OK) != 0 || ::access(slowa.c_str(), R_OK) != 0) return nullptr;
  auto stan = std::make_unique<TStan>(reguly, slowa);
  if (stan->konwersja == reinterpret_cast<iconv_t>(-1)) return nullptr;
  return std::unique_ptr<TPisownia>(new TPisownia(std::move(stan)));
}

TPisownia::TPisownia(std::unique_ptr<TStan> stan) : stan_(std::move(stan)) {}

TPisownia::~TPisownia() = default;

bool TPisownia::Przekoduj(std::string_view slowo) {
  // A Windows-1250 byte takes at most four bytes in any encoding hunspell reads.
  bufor_.resize(slowo.size() * 4);
  char* wejscie = const_cast<char*>(slowo.data());
  std::size_t zostalo = slowo.size();
  char* wyjscie = bufor_.data();
  std::size_t miejsce = bufor_.size();
  iconv(stan_->konwersja, nullptr, nullptr, nullptr, nullptr);
  if (iconv(stan_->konwersja, &wejscie, &zostalo, &wyjscie, &miejsce) ==
      static_cast<std::size_t>(-1))
    return false;
  bufor_.resize(bufor_.size() - miejsce);
  return true;
}

bool TPisownia::Znane(std::string_view slowo) {
  if (slowo.empty() || !Przekoduj(slowo)) return false;
  return stan_->hunspell.spell(bufor_);
}

void TPisownia::Dodaj(std::string_view slowo) {
  if (!slowo.empty() && Przekoduj(slowo)) stan_->hunspell.add(bufor_);
}

bool WczytajDozwolone(TPisownia& pisownia, const std::string& plik) {
  std::ifstream wejscie(plik, std::ios::binary);
  if (!wejscie) return false;
  const std::string tekst{std::istreambuf_iterator<char>(wejscie),
                          std::istreambuf_iterator<char>()};
  if (wejscie.bad()) return false;
  std::string_view reszta = tekst;
  while (!reszta.empty()) {
    const std::size_t koniec = reszta.find('\n');
    std::string_view linia = reszta.substr(0, koniec);
    reszta.remove_prefix(koniec == std::string_view::npos ? reszta.size() : koniec + 1);
    linia = linia.substr(0, linia.find('#'));
    const std::string slowa = Utf8NaCp1250(linia);
    KazdeSlowo(slowa, [&pisownia](std::string_view slowo) { pisownia.Dodaj(slowo); });
  }
  return true;
}
