// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a whole buffer to a file descriptor, for every writer of the shell
// and the window.
#pragma once

#include <string_view>

// Writes all of `bajty` to `deskryptor`, going on after partial writes and
// interrupted calls. Returns 0 when everything was written, else the errno of
// the failure (ENOSPC for a write that wrote nothing).
int ZapiszCalosc(int deskryptor, std::string_view bajty);

// Clears O_NONBLOCK, which a writer opens with so that a pipe without a
// reader refuses at once instead of waiting: the writes to `deskryptor` then
// wait as a file's do. Returns false, with errno set, when that fails.
bool UstawZapisBlokujacy(int deskryptor);
