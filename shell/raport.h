// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary report: the loaded file's name, the number of entries read
// into every store (with the store's size, built-in words included, beside
// it, as a line above them says), and every noun in its six cases and every
// verb in its six persons; in a dictionary with classes, then the classes of
// every noun, verb and adjective of the dictionary. Reads the lexicon only;
// stateless, can be run any number of times.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Hands the report's lines (Windows-1250, no line ends) to `odbiorca` one at
// a time, in order, as each is made; a line's text lives until the next call,
// so the report is never held whole. `nazwaSlownika`, the loaded file's name
// (system encoding, UTF-8), enters the first line converted to Windows-1250.
void TestujGramatyke(const std::string& nazwaSlownika,
                     const std::function<void(std::string_view)>& odbiorca);

// The same lines appended to `linie`; what is already in `linie` stays.
void TestujGramatyke(const std::string& nazwaSlownika, std::vector<std::string>& linie);
