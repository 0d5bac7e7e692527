// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a file may be handed to the dynamic loader without harm. The loader
// maps the parts of a module that its headers name; a part past the end of a
// cut file kills the process when it is touched (SIGBUS), and opening a named
// pipe waits for a writer. No state.
#pragma once

#include <string>

// Empty when `sciezka` is a regular file holding a whole ELF object of this
// program's class, every part that its headers name lying within the file;
// otherwise the fault as "<name>: <reason>" (UTF-8). Never waits: a named
// pipe is refused without being read.
std::string WadaModulu(const std::string& sciezka);
