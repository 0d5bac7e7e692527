// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/zapis.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

// Repeats write until the view is empty, cutting off what was accepted: 10 bytes with 4 written
// leave 6; the second function makes such writes block.
int ZapiszCalosc(int deskryptor, std::string_view bajty) {
  while (!bajty.empty()) {
    const ssize_t zapisane = ::write(deskryptor, bajty.data(), bajty.size());
    if (zapisane < 0 && errno == EINTR) continue;
    if (zapisane < 0) return errno;
    if (zapisane == 0) return ENOSPC;
    bajty.remove_prefix(static_cast<std::size_t>(zapisane));
  }
  return 0;
}

bool UstawZapisBlokujacy(int deskryptor) {
  // F_SETFL replaces the status flags, so the current ones are read first.
  const int flagi = ::fcntl(deskryptor, F_GETFL);
  return flagi >= 0 && ::fcntl(deskryptor, F_SETFL, flagi & ~O_NONBLOCK) == 0;
}
