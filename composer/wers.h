// Verse lines: one of ten sentence patterns, finished with a question, an
// opening word, a closing mark and a capital, perhaps split in two.
#pragma once

#include <cstdint>
#include <string>

// The kept second half of a split line, returned by the next PiszWers call.
extern std::string Przeniesienie;

// Writes one finished verse line (Windows-1250, no line end) into `linia`.
// Bit 0 of `flagi` allows the line to be split. A stanza is four calls with
// flags 1, 1, 1, 0; Przeniesienie is empty after the fourth.
void PiszWers(uint8_t flagi, std::string& linia);
