// SPDX-License-Identifier: GPL-3.0-or-later
// A finite-state automaton in the CFSA2 format (morfologik's compact
// automaton of byte sequences): the sequences that start with a given
// prefix, found by exact byte matches. Every read is bounds-checked, so
// damaged bytes give an error, never a crash or an endless walk. Immutable
// once loaded; lookups may run from several threads, each with its own
// TDopelnienia.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The tails of the sequences found, back to back, in walk order (ascending bytes).
struct TDopelnienia {
  std::string Bajty;
  std::vector<std::uint32_t> Konce;  // end of each tail in Bajty
  std::vector<std::uint32_t> Stos;   // scratch of the walk, kept to spare allocations
  std::string Sciezka;
  std::size_t Ile() const { return Konce.size(); }
  std::string_view operator[](std::size_t i) const {
    const std::uint32_t od = i == 0 ? 0 : Konce[i - 1];
    return std::string_view(Bajty).substr(od, Konce[i] - od);
  }
};

class TAutomat {
 public:
  // Takes the bytes of a CFSA2 file. Returns false with a Polish message
  // (UTF-8) in `blad` when the header is not one; the automaton is then empty.
  bool Wczytaj(std::vector<std::uint8_t> dane, std::string& blad);

  // Fills `wynik` with the rest of every stored sequence that starts with
  // `przedrostek` (the prefix itself left out), nothing when there is none.
  // Returns false, with `wynik` empty, when the walk meets damaged bytes or
  // more than `najwiecejKrokow` arcs.
  bool Dopelnienia(std::string_view przedrostek, TDopelnienia& wynik,
                   std::size_t najwiecejKrokow = kNajwiecejKrokow) const;

  static constexpr std::size_t kNajwiecejKrokow = 1u << 20;
  static constexpr std::size_t kNajdluzszyOgon = 1u << 14;

 private:
  struct TLuk {
    std::uint8_t Etykieta = 0;
    bool Ostatni = false, Koncowy = false, Nastepny = false;
    std::uint32_t Cel = 0;     // the target node; valid unless Nastepny
    std::uint32_t Koniec = 0;  // the address right after the arc
  };
  bool CzytajLuk(std::uint32_t adres, TLuk& luk) const;
  // The target node of `luk`; 0 for none; false on damaged bytes.
  bool Cel(const TLuk& luk, std::uint32_t& cel) const;
  // The address of the first arc of node `wezel`.
  bool PierwszyLuk(std::uint32_t wezel, std::uint32_t& luk) const;
  bool CzytajLiczbe(std::uint32_t& adres, std::uint32_t& liczba) const;

  std::vector<std::uint8_t> dane_;
  std::span<const std::uint8_t> luki_;  // the arc area; addresses count from its start
  std::array<std::uint8_t, 32> etykiety_{};
  bool liczby_ = false;  // each node starts with a count of its sequences
  std::uint32_t korzen_ = 0;
  // The root's arc of each label + 1, 0 for none: the root has the most arcs.
  std::array<std::uint32_t, 256> lukiKorzenia_{};
};
