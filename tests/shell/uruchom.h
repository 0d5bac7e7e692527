// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built strofik as a child process in a folder of its own, the way a
// user on a console without a display would, and collects what it wrote.
// For the end-to-end tests only.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "text/kodowanie.h"

namespace fs = std::filesystem;

// What one run left behind.
struct TPrzebieg {
  int Kod = -1;         // exit status; 128 + the signal when killed by one
  std::string Wyjscie;  // standard output, as bytes
  std::string Bledy;    // standard error, as bytes
};

inline std::string CzytajPlik(const fs::path& plik) {
  std::ifstream wejscie(plik, std::ios::binary);
  return {std::istreambuf_iterator<char>(wejscie), std::istreambuf_iterator<char>()};
}

inline void ZapiszPlik(const fs::path& plik, std::string_view bajty) {
  std::ofstream(plik, std::ios::binary).write(bajty.data(), static_cast<std::streamsize>(bajty.size()));
}

// The lines of `tekst`, each of which must end in `koniec` ("\r\n" or "\n");
// with "\n" no line may hold a CR.
inline std::vector<std::string> LinieZKoncem(std::string_view tekst, std::string_view koniec) {
  std::vector<std::string> linie;
  while (!tekst.empty()) {
    const auto pozycja = tekst.find(koniec);
    if (pozycja == std::string_view::npos) {
      ADD_FAILURE() << "a line without its line end: " << tekst;
      break;
    }
    linie.emplace_back(tekst.substr(0, pozycja));
    if (koniec == "\n" && linie.back().find('\r') != std::string::npos)
      ADD_FAILURE() << "a CR in a line that ends with LF: " << linie.back();
    tekst.remove_prefix(pozycja + koniec.size());
  }
  return linie;
}
inline std::vector<std::string> LinieCRLF(std::string_view tekst) { return LinieZKoncem(tekst, "\r\n"); }
inline std::vector<std::string> LinieLF(std::string_view tekst) { return LinieZKoncem(tekst, "\n"); }

// What standard output gets for the bytes of a file written in Windows-1250
// with CR LF: the same lines in UTF-8 with LF.
inline std::string JakNaWyjsciu(std::string_view plik) {
  std::string wynik;
  for (const std::string& linia : LinieCRLF(plik)) wynik += Cp1250NaUtf8(linia) + "\n";
  return wynik;
}

// A fresh temporary folder for each test: `Praca()` is the program's working
// folder; what the program writes on its standard streams is kept beside it.
// The data folders (XDG_DATA_HOME, XDG_DATA_DIRS) point at two empty folders
// beside it, for this process and the programs it runs, so that an installed
// copy of the program never changes what a test sees.
class TFolderTestu : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string wzor = (fs::temp_directory_path() / "strofik_XXXXXX").string();
    ASSERT_NE(::mkdtemp(wzor.data()), nullptr);
    korzen_ = wzor;
    fs::create_directory(Praca());
    fs::create_directory(DaneUzytkownika());
    fs::create_directory(DaneSystemu());
    ::setenv("XDG_DATA_HOME", DaneUzytkownika().c_str(), 1);
    ::setenv("XDG_DATA_DIRS", DaneSystemu().c_str(), 1);
  }
  void TearDown() override {
    std::error_code blad;
    fs::remove_all(korzen_, blad);
  }

  fs::path Praca() const { return korzen_ / "praca"; }
  fs::path Plik(const std::string& nazwa) const { return Praca() / fs::path(nazwa); }
  fs::path DaneUzytkownika() const { return korzen_ / "dane_uzytkownika"; }
  fs::path DaneSystemu() const { return korzen_ / "dane_systemu"; }

  // Copies a fixture of tests/shell/data into the working folder.
  void Kopiuj(const std::string& dane, const std::string& nazwa) const {
    fs::copy_file(fs::path(STROFIK_DANE) / dane, Plik(nazwa), fs::copy_options::overwrite_existing);
  }

  // Makes `nazwa` in the working folder a socket: a name that exists but
  // cannot be opened as a file, even by root.
  void Gniazdo(const std::string& nazwa) const {
    const fs::path gniazdo = Plik(nazwa);
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    sockaddr_un adres{};
    adres.sun_family = AF_UNIX;
    ASSERT_LT(gniazdo.string().size(), sizeof(adres.sun_path));
    std::strcpy(adres.sun_path, gniazdo.c_str());
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&adres), sizeof(adres)), 0);
    ::close(s);
  }

  // Runs strofik with `argumenty`; `wyjscie` replaces the standard output
  // (e.g. "/dev/full"). DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are
  // removed from its environment.
  TPrzebieg Uruchom(const std::vector<std::string>& argumenty, const std::string& wyjscie = "") const {
    TWarunki warunki;
    warunki.Wyjscie = wyjscie;
    return Uruchom(warunki, argumenty);
  }

  // The conditions of a run beyond its arguments.
  struct TWarunki {
    std::string Wyjscie;            // replaces the standard output; "" collects it
    std::string Wejscie;            // a file that replaces the standard input; "" keeps it
    bool Dopisz = false;            // Wyjscie is opened for appending (>>), not emptied (>)
    std::vector<int> Zamkniete;     // descriptors among 0, 1, 2 closed before the start
    unsigned Sekundy = 60;          // a run still going then is killed (128 + SIGALRM)
    rlim_t Pamiec = RLIM_INFINITY;  // the limit of the data segment (RLIMIT_DATA)
    unsigned PrzerwijPoMs = 0;      // when not 0, SIGINT (Ctrl+C) after that many milliseconds
    bool BledyNaTerminal = false;   // the standard error is a terminal (a pseudo-terminal)
  };

  TPrzebieg Uruchom(const TWarunki& warunki, const std::vector<std::string>& argumenty) const {
    const fs::path plikWyjscia = warunki.Wyjscie.empty() ? korzen_ / "stdout" : fs::path(warunki.Wyjscie);
    const fs::path plikBledow = korzen_ / "stderr";
    std::vector<char*> argv;
    std::string program = STROFIK_PROGRAM;
    argv.push_back(program.data());
    std::vector<std::string> kopie = argumenty;
    for (std::string& a : kopie) argv.push_back(a.data());
    argv.push_back(nullptr);

    int terminal = -1, terminalDziecka = -1;
    if (warunki.BledyNaTerminal && ::openpty(&terminal, &terminalDziecka, nullptr, nullptr, nullptr) != 0) {
      ADD_FAILURE() << "no pseudo-terminal";
      return {};
    }
    const pid_t dziecko = ::fork();
    if (dziecko == 0) {
      const int out = ::open(plikWyjscia.c_str(), O_WRONLY | O_CREAT | (warunki.Dopisz ? O_APPEND : O_TRUNC), 0644);
      const int err =
          warunki.BledyNaTerminal ? terminalDziecka : ::open(plikBledow.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0 || ::chdir(Praca().c_str()) != 0) ::_exit(126);
      if (!warunki.Wejscie.empty()) {
        const int in = ::open(warunki.Wejscie.c_str(), O_RDONLY);
        if (in < 0 || ::dup2(in, 0) < 0) ::_exit(126);
      }
      ::unsetenv("DISPLAY");
      ::unsetenv("WAYLAND_DISPLAY");
      ::unsetenv("QT_QPA_PLATFORM");
      const rlimit pamiec{warunki.Pamiec, warunki.Pamiec};
      if (warunki.Pamiec != RLIM_INFINITY && ::setrlimit(RLIMIT_DATA, &pamiec) != 0) ::_exit(126);
      for (const int d : warunki.Zamkniete) ::close(d);
      ::alarm(warunki.Sekundy);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    TPrzebieg wynik;
    int status = 0;
    if (terminalDziecka >= 0) ::close(terminalDziecka);
    if (dziecko > 0 && warunki.PrzerwijPoMs != 0) {
      ::usleep(warunki.PrzerwijPoMs * 1000);
      ::kill(dziecko, SIGINT);
    }
    if (dziecko < 0 || ::waitpid(dziecko, &status, 0) != dziecko) {
      ADD_FAILURE() << "could not run " << program;
      return wynik;
    }
    wynik.Kod = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (warunki.Wyjscie.empty()) wynik.Wyjscie = CzytajPlik(plikWyjscia);
    if (terminal >= 0) {
      // What the terminal got stays readable after the program's end.
      char bufor[4096];
      ssize_t n;
      while ((n = ::read(terminal, bufor, sizeof bufor)) > 0) wynik.Bledy.append(bufor, static_cast<std::size_t>(n));
      ::close(terminal);
    } else {
      wynik.Bledy = CzytajPlik(plikBledow);
    }
    return wynik;
  }

 private:
  fs::path korzen_;
};
