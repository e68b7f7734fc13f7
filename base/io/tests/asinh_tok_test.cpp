/*
 * Exercises the stream wrappers against in-memory test streams and, for the buffered handle
 * stream, a real temporary file. The test streams limit how much one call transfers or fail at a
 * set byte, which forces short transfers and delayed errors. The checks compare the returned
 * count, stanje and the bytes that arrived, because a wrapper working in the background can accept
 * data before its target has failed. Unsupported directions must return 0 with KODA_NIPODPRTO.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/io/asinh_bralnik.h"
#include "base/io/asinh_zapisovalnik.h"
#include "base/io/izr_sis_tok.h"
#include "base/io/podvojevalnik_toka.h"
#include "base/io/tests/preskusni_tok.h"
#include "platform/file.h"
#include "platform/handles.h"
#include "tests/support/zacasna_mapa.h"
#include "platform/sync.h"
#include "platform/wait.h"

namespace {

std::string Vzorec(size_t n) {
  std::string s(n, 0);
  // The i / 257 term keeps the pattern from repeating every 256 bytes: index 1 gives 13, index 257
  // gives 14. A block delivered twice or out of place therefore shows up in the comparison.
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>(i * 13 + i / 257);
  return s;
}

TEST(RPodvojevalnikToka, WritesToEveryTargetAndReportsTheWorst) {
  RPodvojevalnikToka tee;
  EXPECT_EQ(tee.Zapisi("12345", 5), 5u);  // no target
  EXPECT_EQ(tee.stanje, 0);

  RPreskusniTok a, b;
  b.sprejmeNaKlic = 10;
  ASSERT_EQ(tee.DodajCilj(&a), 0);
  ASSERT_EQ(tee.DodajCilj(&b), 0);
  const std::string vir = Vzorec(20);
  // b takes 10 of the 20 bytes, and the tee returns that smaller count although a received all 20.
  EXPECT_EQ(tee.Zapisi(vir.data(), 20), 10u);
  EXPECT_EQ(tee.stanje, KODA_NAPAKAPISANJA);
  EXPECT_EQ(a.zapisano, vir);
  EXPECT_EQ(b.zapisano, vir.substr(0, 10));

  // b already holds 10 bytes, so its next write fails at once. The flush afterwards still returns
  // 0 and reaches both targets: an earlier write error does not carry over into it.
  b.pisanjeNapakaPri = 10;
  EXPECT_EQ(tee.Zapisi("x", 1), 0u);
  EXPECT_EQ(tee.stanje, KODA_NAPAKAPISANJA);
  EXPECT_EQ(tee.Izplakni(), 0);
  EXPECT_EQ(a.izplaknjen + b.izplaknjen, 2);

  EXPECT_EQ(tee.OdstraniCilj(&b), 0);
  EXPECT_EQ(tee.OdstraniCilj(&b), KODA_NINAJDENO);
  EXPECT_EQ(tee.Zapisi("yz", 2), 2u);
  EXPECT_EQ(tee.Zapri(), 0);
  EXPECT_EQ(a.zaprt, 1);
  // A removed target stays open when the tee is closed.
  EXPECT_EQ(b.zaprt, 0);
  char c;
  EXPECT_EQ(tee.Preberi(&c, 1), 0u);
  EXPECT_EQ(tee.stanje, KODA_NIPODPRTO);
}

TEST(RPodvojevalnikToka, MoreTargetsThanOneWaitCanTake) {
  RPodvojevalnikToka tee;
  // 70 is above the 64 handles that one Win32 wait accepts. The vector gets its full size before
  // any address is handed out, since growing it later would move the streams.
  std::vector<RPreskusniTok> cilji(70);
  for (auto& c : cilji) ASSERT_EQ(tee.DodajCilj(&c), 0);
  EXPECT_EQ(tee.Zapisi("abc", 3), 3u);
  for (auto& c : cilji) EXPECT_EQ(c.zapisano, "abc");
}

// A source whose reads block until the test lets them go.
class RZadrzaniTok : public RPreskusniTok {
 public:
  using RPreskusniTok::RPreskusniTok;
  // Manual reset and initially unset: reads block until the first SetEvent, and after it none of
  // them waits again.
  plat::HANDLE spusti = plat::CreateEventW(nullptr, true, false, nullptr);
  ~RZadrzaniTok() override { plat::CloseHandle(spusti); }
  uint64_t Preberi(void* m, uint64_t n) override {
    plat::WaitForSingleObject(spusti, plat::INFINITE);
    return RPreskusniTok::Preberi(m, n);
  }
};

TEST(RAsinhBralnik, ReadsAheadAndDeliversEverythingBeforeTheEnd) {
  const std::string vir = Vzorec(100000);
  RPreskusniTok izvor(vir);
  // Four source reads are needed for the 100000 bytes, which also exceed the 65536 given to the
  // reader, yet one Preberi must collect them all. The end is reported by the following call, not
  // together with the data.
  izvor.najvecNaKlic = 30000;
  RAsinhBralnik bralnik(nullptr, 65536);
  ASSERT_EQ(bralnik.NastaviTok(&izvor), 0);
  std::string izhod(200000, 0);
  EXPECT_EQ(bralnik.Preberi(izhod.data(), 200000), 100000u);
  EXPECT_EQ(bralnik.stanje, 0);
  EXPECT_EQ(izhod.substr(0, 100000), vir);
  EXPECT_EQ(bralnik.Preberi(izhod.data(), 10), 0u);
  EXPECT_EQ(bralnik.stanje, KODA_KONECPODATKOV);
  EXPECT_EQ(bralnik.OdklopiTok(), &izvor);
  char c;
  EXPECT_EQ(bralnik.Zapisi(&c, 1), 0u);
  EXPECT_EQ(bralnik.stanje, KODA_NIPODPRTO);
}

TEST(RAsinhBralnik, ASourceGivenToTheConstructorIsReadToo) {
  const std::string vir = Vzorec(5000);
  RPreskusniTok izvor(vir);
  izvor.napakaPri = 3000;  // the last bytes before the failure still arrive
  RAsinhBralnik bralnik(&izvor, 1000);
  std::string izhod(1000, 0);
  EXPECT_EQ(bralnik.Preberi(izhod.data(), 1000), 1000u);
  EXPECT_EQ(izhod, vir.substr(0, 1000));
  std::string ostalo(5000, 0);
  // Of the 3000 good bytes 1000 are already taken, so 2000 come back with stanje 0; the source's
  // error waits for the next call.
  EXPECT_EQ(bralnik.Preberi(ostalo.data(), 5000), 2000u);
  EXPECT_EQ(bralnik.stanje, 0);
  EXPECT_EQ(bralnik.Preberi(ostalo.data(), 5000), 0u);
  EXPECT_EQ(bralnik.stanje, KODA_NAPAKABRANJA);
}

TEST(RAsinhBralnik, DetachingStopsAReaderThatWaitsForRoom) {
  RZadrzaniTok izvor(Vzorec(300000));
  RAsinhBralnik bralnik(&izvor, 1);
  plat::SetEvent(izvor.spusti);
  char c[10];
  EXPECT_EQ(bralnik.Preberi(c, 10), 10u);
  EXPECT_EQ(bralnik.OdklopiTok(), &izvor);  // the queue is discarded
  // The count stays below the source's size because the reader stopped early, not because it ran
  // out of data. Reading it here relies on OdklopiTok having ended the background reads.
  EXPECT_LT(izvor.prebrano, 300000u);
}

TEST(RAsinhZapisovalnik, WritesBehindAndFlushesInOrder) {
  const std::string vir = Vzorec(50000);
  RPreskusniTok cilj;
  cilj.sprejmeNaKlic = 333;  // the rest of each block still gets written
  RAsinhZapisovalnik z(&cilj, 4096);
  for (size_t i = 0; i < vir.size(); i += 1000) EXPECT_EQ(z.Zapisi(vir.data() + i, 1000), 1000u);
  EXPECT_EQ(z.Izplakni(), 0);
  EXPECT_EQ(cilj.zapisano, vir);
  EXPECT_EQ(cilj.izplaknjen, 1);
  z.Zapisi("end", 3);
  EXPECT_EQ(z.OdklopiTok(), &cilj);  // drains before it returns
  EXPECT_EQ(z.stanje, 0);
  EXPECT_EQ(cilj.zapisano, vir + "end");
  char c;
  EXPECT_EQ(z.Preberi(&c, 1), 0u);
  EXPECT_EQ(z.stanje, KODA_NIPODPRTO);
}

TEST(RAsinhZapisovalnik, ATargetFailureReachesTheNextWrite) {
  RPreskusniTok cilj;
  cilj.pisanjeNapakaPri = 5;
  RAsinhZapisovalnik z(&cilj, 4096);
  // All 10 bytes are accepted although the target fails at byte 5, because it is written later.
  // The error appears at the flush and then stays: the next write takes nothing and Zapri returns
  // it too.
  EXPECT_EQ(z.Zapisi("0123456789", 10), 10u);
  EXPECT_EQ(z.Izplakni(), KODA_NAPAKAPISANJA);
  EXPECT_EQ(z.Zapisi("x", 1), 0u);
  EXPECT_EQ(z.stanje, KODA_NAPAKAPISANJA);
  EXPECT_EQ(z.Zapri(), KODA_NAPAKAPISANJA);  // the stream is closed all the same
  EXPECT_EQ(cilj.zaprt, 1);
}

TEST(RIzrSisTokPodatkov, BuffersAHandleAndClosesItOnlyOnZapri) {
  ZacasnaMapa mapa;
  const std::u16string pot = mapa.PotU("izr.bin");
  plat::HANDLE h = plat::CreateFileW(pot.c_str(), plat::GENERIC_READ | plat::GENERIC_WRITE, 0, nullptr,
                                     plat::CREATE_NEW, 0, nullptr);
  ASSERT_NE(h, plat::INVALID_HANDLE_VALUE);
  {
    RIzrSisTokPodatkov tok(h, 0, 64);
    EXPECT_EQ(tok.Zapisi("abc", 3), 3u);
    EXPECT_EQ(mapa.Preberi("izr.bin"), "");  // still in the buffer
  }  // destruction writes it out and leaves the handle open
  EXPECT_EQ(mapa.Preberi("izr.bin"), "abc");
  // A second stream on the same handle continues at its file position, so "de" lands after "abc".
  RIzrSisTokPodatkov pisi(h, 0, 64);
  pisi.Zapisi("de", 2);
  EXPECT_EQ(pisi.Zapri(), 0);
  EXPECT_EQ(mapa.Preberi("izr.bin"), "abcde");
  EXPECT_FALSE(plat::CloseHandle(h));  // Zapri closed it
}

}  // namespace
