/*
 * Drives the stream helpers and the wrapping streams against a test stream whose reads and writes
 * can be cut short or made to fail at a chosen byte. A test sets those limits first, runs one
 * operation, then compares three things: the count returned, the status left in `stanje`, and what
 * the test stream recorded. Expectations on `prebrano` and `klicevBranja` show how far the source
 * was really consumed, which the returned data alone would not reveal.
 */
#include "base/io/tok_podatkov.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/core/kopica.h"
#include "base/core/niz.h"
#include "base/io/izravnalnik.h"
#include "base/io/omejen_tok.h"
#include "base/io/tests/preskusni_tok.h"

namespace {

// The `i / 251` term shifts the pattern as it goes on, so blocks that lie a multiple of 256 apart
// differ. A plain `i * 7` would repeat every 256 bytes and hide a piece copied to the wrong
// offset.
std::string Vzorec(size_t n) {
  std::string s(n, 0);
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>(i * 7 + i / 251);
  return s;
}

TEST(PreberiVse, GrowsIn64KiBStepsUpToTheMaximum) {
  RPreskusniTok tok(Vzorec(100000));
  tok.najvecNaKlic = 3000;  // short reads all the way
  // A non-null start value proves that the call itself clears the pointer, even when the maximum
  // is 0 and nothing is allocated.
  void* blok = reinterpret_cast<void*>(1);
  EXPECT_EQ(tok.PreberiVse(&blok, 0), 0u);
  EXPECT_EQ(blok, nullptr);
  EXPECT_EQ(tok.PreberiVse(&blok, UINT64_MAX), 100000u);
  ASSERT_NE(blok, nullptr);
  // The first step of 65,536 bytes is filled, and the second grows the block to 131,072 for the
  // remaining 34,464. The block is not trimmed at the end, so its size is the last step and not
  // the count read.
  EXPECT_EQ(VelikostBloka(blok), 131072u);
  EXPECT_EQ(tok.stanje, KODA_KONECPODATKOV);
  EXPECT_EQ(std::string(static_cast<char*>(blok), 100000), tok.vir);
  SprostiPomnilnik(blok);

  RPreskusniTok dolg(Vzorec(100000));
  EXPECT_EQ(dolg.PreberiVse(&blok, 10), 10u);
  EXPECT_EQ(VelikostBloka(blok), 10u);
  // The maximum is reached before the source ends, so no read runs into the end and the status
  // stays 0.
  EXPECT_EQ(dolg.stanje, 0);
  SprostiPomnilnik(blok);
}

TEST(PreberiVse, AFailureKeepsWhatWasRead) {
  RPreskusniTok tok(Vzorec(1000));
  tok.napakaPri = 600;
  void* blok;
  // The 600 bytes delivered before the failure are still counted and the block still belongs to
  // the caller, who has to free it.
  EXPECT_EQ(tok.PreberiVse(&blok, UINT64_MAX), 600u);
  EXPECT_EQ(tok.stanje, KODA_NAPAKABRANJA);
  SprostiPomnilnik(blok);
}

TEST(Preskoci, SkipsShortAndLongDistances) {
  RPreskusniTok tok(Vzorec(200000));
  tok.najvecNaKlic = 7;
  tok.stanje = KODA_NAPAKABRANJA;
  EXPECT_EQ(tok.Preskoci(0), KODA_NAPAKABRANJA);  // reads nothing, answers the status
  EXPECT_EQ(tok.klicevBranja, 0);
  // Distances under 16 are read byte by byte. The first successful read also replaces the failure
  // status that was set above.
  EXPECT_EQ(tok.Preskoci(15), 0);
  EXPECT_EQ(tok.prebrano, 15u);
  tok.najvecNaKlic = UINT64_MAX;
  // This takes the block path: 65,536 + 65,536 + 18,928 bytes, which with the 15 already skipped
  // gives 150,015.
  EXPECT_EQ(tok.Preskoci(150000), 0);
  EXPECT_EQ(tok.prebrano, 150015u);
  RPreskusniTok kratek("12345");
  EXPECT_EQ(kratek.Preskoci(20), KODA_KONECPODATKOV);
}

TEST(PreberiElemente, CountsWholeItemsOverShortReads) {
  RPreskusniTok tok(Vzorec(30));
  tok.najvecNaKlic = 1;
  uint32_t v[10];
  // The two bytes left over after 7 * 4 = 28 are consumed from the stream as well, but they make
  // no whole item and are not counted.
  EXPECT_EQ(PreberiElemente(&tok, v, 4, 10), 7u);  // 30 bytes: 7 whole items
  EXPECT_EQ(tok.stanje, KODA_KONECPODATKOV);
  EXPECT_EQ(PreberiElemente(&tok, v, 8, UINT64_MAX), 0u);  // the byte count overflows
  EXPECT_EQ(tok.stanje, KODA_NAPACENPARAMETER);
}

TEST(PrepisiTok, EndOfSourceIsANormalEnd) {
  RPreskusniTok prazen, cilj;
  EXPECT_EQ(PrepisiTok(&cilj, &prazen, UINT64_MAX), 0u);
  EXPECT_EQ(cilj.stanje, 0);

  RPreskusniTok izvor(Vzorec(150000));
  izvor.najvecNaKlic = 40000;
  // Arrives as three reads of 40,000 and one of 30,000. The read after them meets the end of the
  // source, which leaves the target's status at 0.
  EXPECT_EQ(PrepisiTok(&cilj, &izvor, UINT64_MAX), 150000u);
  EXPECT_EQ(cilj.stanje, 0);
  EXPECT_EQ(cilj.zapisano, izvor.vir);

  RPreskusniTok omejen(Vzorec(1000)), cilj2;
  EXPECT_EQ(PrepisiTok(&cilj2, &omejen, 100), 100u);
  // No byte beyond the limit is taken from the source, so a caller can go on reading right after
  // the copied part.
  EXPECT_EQ(omejen.prebrano, 100u);
}

TEST(PrepisiTok, ASourceFailureReachesTheTarget) {
  RPreskusniTok izvor(Vzorec(1000)), cilj;
  izvor.najvecNaKlic = 300;
  izvor.napakaPri = 600;
  // Two reads of 300 bytes are passed on before the source fails at 600. The caller sees the
  // failure on the target, without having to ask the source.
  EXPECT_EQ(PrepisiTok(&cilj, &izvor, UINT64_MAX), 600u);
  EXPECT_EQ(cilj.stanje, KODA_NAPAKABRANJA);
}

TEST(PreberiVrstico, LineEnds) {
  // `zadnje` is the status after the last expected line: 0 when a line feed ended it, the end code
  // when the data ran out first.
  struct Primer { std::string vhod; std::vector<std::string> vrstice; T_KODA zadnje; };
  // Only a carriage return directly before the line feed is dropped. In "x\r\r\n" the first one
  // stays in the text, and in "end\r" the last one stays because no line feed follows. A zero byte
  // is ordinary text.
  const Primer primeri[] = {
      {"ab\r\ncd", {"ab", "cd"}, KODA_KONECPODATKOV},
      {"\r\n", {""}, 0},
      {"a\rb\n", {"a\rb"}, 0},
      {"x\r\r\n", {"x\r"}, 0},
      {std::string("a\0b\n", 4), {std::string("a\0b", 3)}, 0},
      {"end\r", {"end\r"}, KODA_KONECPODATKOV},
  };
  for (const Primer& p : primeri) {
    RPreskusniTok tok(p.vhod);
    for (const std::string& v : p.vrstice) {
      RNizA vrstica;
      EXPECT_EQ(PreberiVrstico(&tok, &vrstica), v.size());
      EXPECT_EQ(std::string(vrstica.podatki, vrstica.dolzina), v) << p.vhod;
    }
    EXPECT_EQ(tok.stanje, p.zadnje) << p.vhod;
  }
  RPreskusniTok tok("cd\n");
  RNizA vrstica("ab");
  EXPECT_EQ(PreberiVrstico(&tok, &vrstica), 4u);  // appends to what the string held
}

TEST(KopirajVrednost, AllWidths) {
  for (uint64_t n : {0, 1, 2, 3, 4, 8, 13}) {
    char a[16] = "abcdefghijklmn", b[16] = {};
    EXPECT_EQ(KopirajVrednost(b, a, n), b);
    EXPECT_EQ(std::string(b, n), std::string(a, n));
    // The byte just past the copied range must still be zero, which shows that no width writes too
    // far.
    EXPECT_EQ(b[n], 0);
  }
}

TEST(OmejenTok, BudgetsInBothDirections) {
  RPreskusniTok tok(Vzorec(10));
  // The budgets are 5 bytes for reading and 3 for writing, and they are used up independently. A
  // request across the limit is cut (8 to 5, 5 to 3), and only the next one reports the end or a
  // failure.
  ROmejenTokPodatkov o(&tok, 5, 3);
  char m[8];
  EXPECT_EQ(o.Preberi(m, 8), 5u);
  const int klicev = tok.klicevBranja;
  EXPECT_EQ(o.Preberi(m, 8), 0u);
  EXPECT_EQ(o.stanje, KODA_KONECPODATKOV);
  EXPECT_EQ(tok.klicevBranja, klicev);  // the source is not touched
  EXPECT_EQ(o.Zapisi("12345", 5), 3u);
  EXPECT_EQ(o.Zapisi("1", 1), 0u);
  EXPECT_EQ(o.stanje, KODA_NAPAKAPISANJA);
  EXPECT_EQ(tok.zapisano, "123");
}

TEST(PretvornikToka, CloseDetachesAndClosesOnce) {
  RPreskusniTok tok;
  RPretvornikToka p(&tok);
  EXPECT_EQ(p.Zapri(), 0);
  EXPECT_EQ(tok.zaprt, 1);
  EXPECT_EQ(p.tok, nullptr);
  EXPECT_EQ(p.Zapri(), KODA_NICNEDELA);
  EXPECT_EQ(p.stanje, KODA_NICNEDELA);
  char c;
  EXPECT_EQ(p.Preberi(&c, 1), 0u);  // detached: fails instead of following null
  EXPECT_LT(p.stanje, 0);
}

TEST(Izravnalnik, ReadsAheadAndPassesLargeReadsStraight) {
  RPreskusniTok tok(Vzorec(20000));
  // The two sizes are the read buffer and the write buffer; 0 leaves that direction unbuffered.
  RIzravnalnik iz(nullptr, 4096, 0);
  EXPECT_EQ(iz.NastaviTok(&tok), 0);
  std::string izhod(20000, 0);
  EXPECT_EQ(iz.Preberi(izhod.data(), 10), 10u);
  EXPECT_EQ(tok.prebrano, 4096u);  // one block ahead
  EXPECT_EQ(iz.Preberi(izhod.data() + 10, 10000), 10000u);  // 4,086 buffered + straight
  // After the 4,086 buffered bytes, the other 5,914 go straight to the caller's memory: 4,096 +
  // 5,914 = 10,010, with nothing read ahead.
  EXPECT_EQ(tok.prebrano, 10010u);
  uint64_t skupaj = 10010;
  while (uint64_t k = iz.Preberi(izhod.data() + skupaj, 3000)) skupaj += k;
  EXPECT_EQ(skupaj, 20000u);
  EXPECT_EQ(iz.stanje, KODA_KONECPODATKOV);
  EXPECT_EQ(izhod, tok.vir);
  iz.OdklopiTok();
}

TEST(Izravnalnik, PendingBytesSurviveAPartialWriteAndDrain) {
  RPreskusniTok tok;
  tok.sprejmeNaKlic = 3;
  RIzravnalnik iz(nullptr, 0, 8);
  ASSERT_EQ(iz.NastaviTok(&tok), 0);
  EXPECT_EQ(iz.Zapisi("abcde", 5), 5u);
  EXPECT_TRUE(tok.zapisano.empty());
  // Five bytes are waiting, so three more fill the 8-byte buffer. The stream takes "abc", and
  // "defgh" must stay pending in order. The count 3 says how many of the new bytes were accepted,
  // not how many reached the stream.
  EXPECT_EQ(iz.Zapisi("fghij", 5), 3u);  // fills the buffer; the stream takes 3 of 8
  EXPECT_EQ(tok.zapisano, "abc");
  tok.sprejmeNaKlic = UINT64_MAX;
  EXPECT_EQ(iz.Zapisi(nullptr, 0), 0u);  // drain: pending bytes, then an empty write
  EXPECT_EQ(tok.zapisano, "abcdefgh");
  EXPECT_EQ(tok.zapisi.back(), 0u);
  EXPECT_EQ(iz.Zapisi("0123456789ABCDEFGHIJ", 20), 20u);  // larger than the buffer: straight
  EXPECT_EQ(tok.zapisano, "abcdefgh0123456789ABCDEFGHIJ");
  EXPECT_EQ(iz.Zapisi("xy", 2), 2u);
  EXPECT_EQ(iz.Izplakni(), 0);
  EXPECT_EQ(tok.zapisano.substr(28), "xy");
  EXPECT_EQ(tok.izplaknjen, 1);
  iz.OdklopiTok();
}

TEST(Izravnalnik, AFailedFinalWriteIsReportedByClose) {
  RPreskusniTok tok;
  tok.pisanjeNapakaPri = 0;
  RIzravnalnik iz(&tok, 4096, 4096);
  // The write succeeds because it only reaches the buffer. The failure can first appear when
  // closing empties it, so a caller has to check the result of `Zapri`.
  EXPECT_EQ(iz.Zapisi("abc", 3), 3u);
  EXPECT_EQ(iz.Zapri(), KODA_NAPAKAPISANJA);
  EXPECT_EQ(tok.zaprt, 1);  // closed all the same
  EXPECT_EQ(iz.bralni, nullptr);
}

TEST(Izravnalnik, AttachingAFailedStreamGoesUnbuffered) {
  RPreskusniTok tok("abc");
  tok.stanje = KODA_NAPAKABRANJA;
  RIzravnalnik iz(nullptr, 16, 16);
  // The stream's failure is returned, yet the stream stays attached and usable, only without
  // buffers.
  EXPECT_EQ(iz.NastaviTok(&tok), KODA_NAPAKABRANJA);
  EXPECT_EQ(iz.tok, &tok);
  EXPECT_EQ(iz.bralni, nullptr);
  char m[2];
  EXPECT_EQ(iz.Preberi(m, 2), 2u);
  EXPECT_EQ(tok.prebrano, 2u);  // straight through
}

}  // namespace

namespace {

TEST(Izpisi, FormatsAndWritesInOneCall) {
  RPreskusniTok tok;
  EXPECT_EQ(tok.Izpisi("HTTP/1.1 %d %s\r\n", nullptr, 200, "OK"), 17u);
  EXPECT_EQ(tok.zapisano, "HTTP/1.1 200 OK\r\n");
  EXPECT_EQ(tok.zapisi.size(), 1u);
  EXPECT_EQ(tok.IzpisiW(u"%d", nullptr, 42), 2u);
  // The literal is split because "\02" would be read as a single octal escape. The expected bytes
  // are two little-endian UTF-16 units.
  EXPECT_EQ(tok.zapisano.substr(17), std::string("4\0" "2\0", 4));
}

}  // namespace
