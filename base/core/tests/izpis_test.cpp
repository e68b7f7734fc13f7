/*
 * Checks writing plain text, formatted text and string-table entries to stream 1 or 2. The
 * descriptor of the stream is replaced by a pipe or a pseudo-terminal for the time of the call,
 * and the bytes that arrive are compared. The variadic helpers only turn their arguments into the
 * va_list that IzpisiOblikovano takes.
 */
#include "base/core/izpis.h"

#include <fcntl.h>
#include <poll.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdarg>
#include <string>

namespace {

// Runs `izpisi` with stream 1 or 2 sent to a pipe and returns what arrived.
template <class F>
std::string Prestrezi(int tok, F izpisi) {
  // Text still held by stdio has to leave before the descriptor is replaced, or it could end up in
  // the pipe.
  fflush(tok == 1 ? stdout : stderr);
  int cev[2];
  EXPECT_EQ(pipe(cev), 0);
  const int shranjen = dup(tok);
  dup2(cev[1], tok);
  close(cev[1]);
  // Nothing reads the pipe while this runs, so the output has to fit into the pipe's buffer or the
  // write would block; the longest text here is 3004 bytes.
  izpisi();
  // Putting the old stream back also closes the last write end of the pipe. Without that the read
  // loop below would never see the end of the data.
  dup2(shranjen, tok);
  close(shranjen);
  std::string prejeto;
  char blok[256];
  for (ssize_t n; (n = read(cev[0], blok, sizeof blok)) > 0;) prejeto.append(blok, static_cast<size_t>(n));
  close(cev[0]);
  return prejeto;
}

uint32_t Oblikuj(int32_t tok, const char16_t* oblika, ...) {
  va_list argumenti;
  va_start(argumenti, oblika);
  const uint32_t n = IzpisiOblikovano(tok, oblika, nullptr, argumenti);
  va_end(argumenti);
  return n;
}

uint32_t Oblikuj(int32_t tok, const char* oblika, ...) {
  va_list argumenti;
  va_start(argumenti, oblika);
  const uint32_t n = IzpisiOblikovano(tok, oblika, nullptr, argumenti);
  va_end(argumenti);
  return n;
}

TEST(IzpisiBesedilo, RedirectedWideTextArrivesInUtf8) {
  uint32_t n = 0;
  EXPECT_EQ(Prestrezi(1, [&] { n = IzpisiBesedilo(1, u"\u010Cas \u017Ee", 100); }), "\xC4\x8C" "as \xC5\xBE" "e");
  // Both letters with a caron take two bytes in UTF-8 and the other four characters one each. The
  // count of 100 is only a limit; the text ends at its 0.
  EXPECT_EQ(n, 8u);  // bytes written, not characters
  EXPECT_EQ(Prestrezi(2, [&] { n = IzpisiBesedilo(2, "abc\xE8", 3); }), "abc");  // 8-bit as it is, cut to the count
  EXPECT_EQ(n, 3u);
  EXPECT_EQ(Prestrezi(1, [&] { n = IzpisiBesedilo(1, u"do\0po", 10); }), "do");  // stops at the first 0
}

TEST(IzpisiBesedilo, UnknownStreamAndEmptyTextWriteNothing) {
  EXPECT_EQ(Prestrezi(1, [] { EXPECT_EQ(IzpisiBesedilo(3, "x", 1), 0u); }), "");
  EXPECT_EQ(Prestrezi(1, [] { EXPECT_EQ(IzpisiBesedilo(1, u"", 5), 0u); }), "");
}

TEST(IzpisiOblikovano, FormatsAndWritesLongText) {
  const std::string dolgo(3000, 'x');
  uint32_t n = 0;
  // %hs takes an 8-bit string within a wide format. The text around it, "42 " and "|", makes the 4
  // characters added below.
  EXPECT_EQ(Prestrezi(1, [&] { n = Oblikuj(1, u"%d %hs|", 42, dolgo.c_str()); }), "42 " + dolgo + "|");
  EXPECT_EQ(n, dolgo.size() + 4);
  EXPECT_EQ(Prestrezi(2, [&] { n = Oblikuj(2, "%s=%I64u", "n", uint64_t{7}); }), "n=7");
}

uint32_t OblikujVir(int32_t tok, uint32_t id, ...) {
  va_list argumenti;
  va_start(argumenti, id);
  const uint32_t n = IzpisiOblikovano(tok, nullptr, id, 1060, nullptr, argumenti);
  va_end(argumenti);
  return n;
}

TEST(IzpisiBesedilo, StringTableTexts) {
  EXPECT_EQ(Prestrezi(1, [] { IzpisiBesedilo(1, nullptr, 27908u, 1060); }), "sloven\xC5\xA1\xC4\x8Dina");
  EXPECT_EQ(Prestrezi(2, [] { OblikujVir(2, 27910u); }), "Neznana napaka");
  // An absent entry writes nothing.
  EXPECT_EQ(Prestrezi(1, [] { EXPECT_EQ(IzpisiBesedilo(1, nullptr, 65000u, 1060), 0u); }), "");
}

TEST(IzpisiBesedilo, ATerminalGetsUtf8AndTheCharacterCount) {
  // O_NOCTTY keeps the pseudo-terminal from becoming the controlling terminal of the test process.
  const int glavni = posix_openpt(O_RDWR | O_NOCTTY);
  if (glavni < 0 || grantpt(glavni) != 0 || unlockpt(glavni) != 0) GTEST_SKIP() << "no pseudo-terminal";
  const int terminal = open(ptsname(glavni), O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  fflush(stdout);
  const int shranjen = dup(1);
  dup2(terminal, 1);
  // On a terminal this wide text counts as 3 characters although it takes 5 bytes in UTF-8; the
  // 8-bit text after it is one character in two bytes and counts as 2.
  const uint32_t siroko = IzpisiBesedilo(1, u"\u010Da\u0161", 3);
  const uint32_t ozko = IzpisiBesedilo(1, "\xC5\xBE", 2);
  dup2(shranjen, 1);
  close(shranjen);
  close(terminal);
  EXPECT_EQ(siroko, 3u);  // characters, as the console counts them
  EXPECT_EQ(ozko, 2u);
  // The terminal may hand the two writes over in pieces: read until all
  // the bytes are there or the terminal stays silent for a while.
  const std::string pricakovano = "\xC4\x8D" "a\xC5\xA1\xC5\xBE";
  std::string prebrano;
  char blok[64];
  pollfd cakanje{glavni, POLLIN, 0};
  while (prebrano.size() < pricakovano.size() && poll(&cakanje, 1, 10000) > 0) {
    const ssize_t n = read(glavni, blok, sizeof blok);
    // The terminal side is closed by now, so a read past the last data can fail instead of
    // waiting. The loop then ends, and the comparison below shows any missing bytes.
    if (n <= 0) break;
    prebrano.append(blok, static_cast<size_t>(n));
  }
  close(glavni);
  EXPECT_EQ(prebrano, pricakovano);
}

}  // namespace
