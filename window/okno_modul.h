// SPDX-License-Identifier: GPL-3.0-or-later
// The one entry point of the window's module, looked up by name when the
// module is opened. Its signature binds the program and the module together.
#pragma once

#include <string>
#include <vector>

#include "composer/strofa.h"
#include "shell/interfejs.h"
#include "shell/sesja.h"

// The name under which the module exports its entry point.
inline constexpr char kWejscieModuluOkna[] = "StrofikUruchomOkno";

using TWejscieModuluOkna = int (*)(TSesja& sesja, int argc, char** argv,
                                   const std::vector<std::string>& argumenty, const TForma& forma,
                                   TKodowanieWiersza kodowanie);
