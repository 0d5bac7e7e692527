// The dictionary report: the loaded file's name, the size of every store, and
// every noun in its six cases and every verb in its six persons. Reads the
// lexicon and NazwaSlownika only; stateless, can be run any number of times.
#pragma once

#include <string>
#include <vector>

// Appends the report's lines (Windows-1250, no line ends) to `linie`; what is
// already in `linie` stays. NazwaSlownika (system encoding, UTF-8) enters the
// first line converted to Windows-1250.
void TestujGramatyke(std::vector<std::string>& linie);
