// SPDX-License-Identifier: GPL-3.0-or-later
// The progress line: on a terminal only, after the first second, redrawn at
// most four times a second and cleared at the end.
#include "shell/postep.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <string>

namespace {

double gTeraz = 0;
double Zegar() { return gTeraz; }

// What has arrived at `deskryptor` so far (non-blocking).
std::string Odbierz(int deskryptor) {
  std::string odebrane;
  char bufor[4096];
  ssize_t n;
  while ((n = ::read(deskryptor, bufor, sizeof bufor)) > 0) odebrane.append(bufor, static_cast<std::size_t>(n));
  return odebrane;
}

TEST(Postep, OnATerminalAfterASecondAndClearedAtTheEnd) {
  int glowny = -1, podrzedny = -1;
  ASSERT_EQ(::openpty(&glowny, &podrzedny, nullptr, nullptr, nullptr), 0);
  ASSERT_EQ(::fcntl(glowny, F_SETFL, O_NONBLOCK), 0);
  gTeraz = 100;
  {
    TPostep postep(1000, podrzedny, Zegar);
    gTeraz = 100.9;
    postep.Zrobione(64);
    postep.Zrobione(100);  // the clock is read every 64 stanzas only
    EXPECT_EQ(Odbierz(glowny), "");
    gTeraz = 101;
    postep.Zrobione(128);
    EXPECT_EQ(Odbierz(glowny), "\r\033[KStrofy: 128 z 1000 (12%), 128/s, zostało 0:07");
    gTeraz = 101.2;
    postep.Zrobione(192);
    EXPECT_EQ(Odbierz(glowny), "");
    gTeraz = 101.25;
    postep.Zrobione(256);
    EXPECT_NE(Odbierz(glowny), "");
  }
  EXPECT_EQ(Odbierz(glowny), "\r\033[K");

  // A batch done within the second leaves nothing, not even the clearing.
  {
    TPostep postep(64, podrzedny, Zegar);
    postep.Zrobione(64);
  }
  EXPECT_EQ(Odbierz(glowny), "");
  ::close(glowny);
  ::close(podrzedny);

  // Never into a pipe (or a file).
  int rura[2];
  ASSERT_EQ(::pipe2(rura, O_NONBLOCK), 0);
  {
    TPostep postep(1000, rura[1], Zegar);
    gTeraz += 10;
    postep.Zrobione(128);
  }
  EXPECT_EQ(Odbierz(rura[0]), "");
  ::close(rura[0]);
  ::close(rura[1]);
}

TEST(Postep, TheLineTellsCountRateAndTimeLeft) {
  EXPECT_EQ(TPostep::Linia(500000, 1000000, 2), "Strofy: 500000 z 1000000 (50%), 250000/s, zostało 0:02");
  EXPECT_EQ(TPostep::Linia(10, 100000, 2), "Strofy: 10 z 100000 (0%), 5/s, zostało 5:33:18");
  EXPECT_EQ(TPostep::Linia(0, 10, 2), "Strofy: 0 z 10 (0%), 0/s");
}

}  // namespace
