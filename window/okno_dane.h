// SPDX-License-Identifier: GPL-3.0-or-later
// Where an installation keeps the program's data (default.slk and the themed
// dictionaries): the window's dictionary dialog offers that folder.
#pragma once

#include <QString>

// The installation's data folder (FolderDanychInstalacji: share/strofik/
// beside the program's bin/) as a canonical path; empty when there is no such
// folder, as in a build tree.
QString FolderDanych();
