// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's own files are: the running program's folder, the
// installation's data folder (share/strofik/) and the data folders of the XDG
// base directory rules. The one finder of them for the start-up, the checker
// and the window. Reads the environment on every call and keeps no state but
// the replaceable lookup of the program's path.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The data folders, most important first: $XDG_DATA_HOME (when unset, empty
// or relative: $HOME/.local/share), then each folder of $XDG_DATA_DIRS (when
// unset or empty: /usr/local/share:/usr/share). Relative folders are skipped,
// as the rules ask, so a variable never points into the working folder.
std::vector<std::string> KatalogiDanych();

// How the running program's path is read: /proc/self/exe by default, empty
// when it cannot be read. Tests replace it.
using TSciezkaProgramu = std::string (*)();
extern TSciezkaProgramu gSciezkaProgramu;

// The running program's folder as an absolute path; none when the program's
// path cannot be known as an absolute one (no /proc), so that nothing is ever
// looked for relative to the working folder.
std::optional<std::string> FolderProgramu();

// `wzgledna` taken from the program's folder, normalized; none when the
// program's folder is not known.
std::optional<std::string> WzgledemProgramu(std::string_view wzgledna);

// The installation's own data folder: share/strofik at its place relative to
// the program's folder, or, when that is not known, the absolute folder that
// the build installs the data to. The folder need not exist.
std::string FolderDanychInstalacji();

// The full name of the program's data file `plik` (e.g. "default.slk"): the
// first place that holds it as a regular file (or a link to one), of: beside
// the program (a build tree), "strofik/" under each data folder
// (KatalogiDanych), the installation's data folder. A folder there is passed
// over; anything else there (a named pipe, a device) is never opened, and
// its name is appended to `pominiete` when given. Empty when none holds it.
std::string ZnajdzDane(std::string_view plik, std::vector<std::string>* pominiete = nullptr);

// What stands at `nazwa`: nothing (or a path that cannot be searched), a
// folder, a regular file, or something else; links are followed.
enum class TRodzajPliku { Brak, Folder, Zwykly, Inny };
TRodzajPliku RodzajPliku(const std::string& nazwa);
