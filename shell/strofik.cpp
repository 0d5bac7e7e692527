// The program's main routine.
#include <cstdio>

#include "grammar/slownik.h"
#include "shell/teksty.h"

int main() {
  for (const auto linia : kWersje) std::printf("%.*s\n", static_cast<int>(linia.size()), linia.data());
  return 0;
}
