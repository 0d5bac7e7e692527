// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/deskryptory.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

bool ZapelnijStandardoweDeskryptory() {
  for (int deskryptor = STDIN_FILENO; deskryptor <= STDERR_FILENO; ++deskryptor) {
    if (::fcntl(deskryptor, F_GETFD) >= 0 || errno != EBADF) continue;
    // open() takes the lowest free number, which is this one: the ones below
    // it are open already.
    const int nowy = ::open("/dev/null", O_RDWR);
    if (nowy != deskryptor) {
      if (nowy >= 0) ::close(nowy);
      return false;
    }
  }
  return true;
}
