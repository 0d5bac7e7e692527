// SPDX-License-Identifier: GPL-3.0-or-later
// The one error type for a file that could not be opened, read or written,
// raised by the loader and by every writer of the program, and OpisBledu, the
// one text it is shown as. A plain value, safe to copy and throw anywhere.
#pragma once

#include <string>
#include <system_error>

class TBladPliku : public std::system_error {
 public:
  // A failure with the system's error number `blad`; the reason is
  // PowodBledu's (text/powody.h): Polish for the common ones.
  TBladPliku(int blad, const std::string& nazwa);
  // A failure that a library tells in words only (`powod`, UTF-8); code() is
  // then EIO.
  TBladPliku(const std::string& nazwa, const std::string& powod);

  // The file's name as given, and the reason (UTF-8).
  const std::string& Nazwa() const { return nazwa_; }
  const std::string& Powod() const { return powod_; }
  // The same text as OpisBledu.
  const char* what() const noexcept override { return opis_.c_str(); }

 private:
  std::string nazwa_;
  std::string powod_;
  std::string opis_;
};

// The error as the user sees it, on standard error or in a message box:
// "<name>: <reason>", in the system's encoding (UTF-8).
std::string OpisBledu(const TBladPliku& blad);
