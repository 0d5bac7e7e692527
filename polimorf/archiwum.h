// SPDX-License-Identifier: GPL-3.0-or-later
// One member of a zip archive read whole into memory: stored or deflated,
// its CRC-32 checked. Refuses what is not a regular file and archives or
// members larger than the limits below. Keeps no state.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::uint64_t kNajwiekszeArchiwum = 256u << 20;  // bytes of the whole file
inline constexpr std::uint32_t kNajwiekszyPlik = 64u << 20;       // bytes of one member, unpacked

// Puts the bytes of member `nazwa` of the zip file `archiwum` into `dane`.
// Returns false with a Polish message (UTF-8) in `blad` when the file cannot
// be read, is no zip, lacks the member, or the member is damaged; `dane` is
// then empty.
bool WyjmijZArchiwum(const std::string& archiwum, std::string_view nazwa,
                     std::vector<std::uint8_t>& dane, std::string& blad);

// The same on the archive's bytes in memory.
bool WyjmijZBajtow(std::string_view archiwum, std::string_view nazwa,
                   std::vector<std::uint8_t>& dane, std::string& blad);
