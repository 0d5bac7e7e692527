// SPDX-License-Identifier: GPL-3.0-or-later
// The data folders of the XDG base directory rules, where an installed copy
// keeps its shared files (share/strofik/...). Reads the environment on every
// call and keeps no state.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The data folders, most important first: $XDG_DATA_HOME (when unset, empty
// or relative: $HOME/.local/share), then each folder of $XDG_DATA_DIRS (when
// unset or empty: /usr/local/share:/usr/share). Relative folders are skipped,
// as the rules ask, so a variable never points into the working folder.
std::vector<std::string> KatalogiDanych();
