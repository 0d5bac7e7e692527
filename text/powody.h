// SPDX-License-Identifier: GPL-3.0-or-later
// The reason a system call failed, in the program's own Polish words for the
// common ones (ENOENT, EACCES, EISDIR, ENOSPC, EROFS, EDQUOT, EFBIG, EIO,
// ENOTDIR, ELOOP, ENAMETOOLONG, EMFILE) and the system's text for the rest.
// UTF-8; pure function, safe to call from anywhere.
#pragma once

#include <string>

// The reason for the error number `blad` (an errno value).
std::string PowodBledu(int blad);
