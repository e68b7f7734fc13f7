/*
 * Tests a block cache laid over another file, first on a memory file that logs its reads and then
 * on files on disk. Small reads and writes work on one cached block, while whole blocks inside a
 * long request go straight to the file. Written bytes that are still cached reach the file on a
 * flush, a close or, for the disk variant, destruction. The tests therefore compare what the cache
 * reports with what the file underneath holds at each step.
 */
#include "base/io/medpomnilnik.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/io/med_fiz_datoteka.h"
#include "base/io/pom_datoteka.h"
#include "tests/support/zacasna_mapa.h"

namespace {

// A memory file that records the reads it serves and can fail reads that
// start at or beyond a given offset.
class RSledenaDatoteka : public RPomDatoteka {
 public:
  // The start position and the number of bytes asked for, which may be more than were delivered.
  struct Branje { uint64_t od, koliko; };
  std::vector<Branje> branja;
  uint64_t napakaOd = UINT64_MAX;

  // A refused read is logged too. Only the start position counts: a read that begins below
  // napakaOd and runs past it is still served in full.
  uint64_t Preberi(void* m, uint64_t n) override {
    branja.push_back({polozaj, n});
    if (polozaj >= napakaOd) {
      stanje = KODA_NAPAKABRANJA;
      return 0;
    }
    return RPomDatoteka::Preberi(m, n);
  }
};

std::string Vzorec(size_t n) {
  std::string s(n, 0);
  // i * 31 alone would repeat every 256 bytes; adding i / 256 makes neighbouring stretches differ.
  // Byte 0 is 0 and byte 4096 is 16, so data taken from the wrong block is noticed.
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>(i * 31 + i / 256);
  return s;
}

class MedpomnilnikTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vsebina = Vzorec(20000);
    datoteka.Zapisi(vsebina.data(), vsebina.size());
    // Writing leaves the file position at the end, so it is rewound before the cache is attached.
    // The 20,000 bytes are four whole blocks of 4,096 and a last one of 3,616.
    datoteka.Premakni(0, IZHODISCE_ZACETEK);
    ASSERT_EQ(med.Pripni(&datoteka, 4096), 0);
  }
  std::string Datoteka() const {
    return std::string(reinterpret_cast<const char*>(datoteka.pomnilnik), datoteka.velikost);
  }
  std::string vsebina;
  RSledenaDatoteka datoteka;
  // Declared after datoteka and so destroyed before it, while the file it is attached to still
  // exists.
  RMedpomnilnik med;
};

TEST_F(MedpomnilnikTest, SmallReadsComeFromTheCachedBlock) {
  char m[10];
  EXPECT_EQ(med.Preberi(m, 10), 10u);
  ASSERT_EQ(datoteka.branja.size(), 1u);
  EXPECT_EQ(datoteka.branja[0].od, 0u);
  EXPECT_EQ(datoteka.branja[0].koliko, 4096u);
  EXPECT_EQ(med.Preberi(m, 10), 10u);
  EXPECT_EQ(datoteka.branja.size(), 1u);  // served from memory
  EXPECT_EQ(std::string(m, 10), vsebina.substr(10, 10));
}

TEST_F(MedpomnilnikTest, LongReadsGoStraightForWholeBlocks) {
  char m[10];
  med.Preberi(m, 10);
  // The read before this cached block 0 and is entry 0 of the log, so the 10,000 bytes cost only
  // two more file reads.
  med.Premakni(100, IZHODISCE_ZACETEK);
  std::string izhod(10000, 0);
  EXPECT_EQ(med.Preberi(izhod.data(), 10000), 10000u);
  EXPECT_EQ(izhod, vsebina.substr(100, 10000));
  ASSERT_EQ(datoteka.branja.size(), 3u);
  EXPECT_EQ(datoteka.branja[1].od, 4096u);  // 3,996 from the cache, then 4,096 straight
  EXPECT_EQ(datoteka.branja[1].koliko, 4096u);
  EXPECT_EQ(datoteka.branja[2].od, 8192u);  // the block whose last 1,908 bytes end the request
  EXPECT_EQ(med.VrniPolozaj(), 10100u);
}

TEST_F(MedpomnilnikTest, EndOfData) {
  med.Premakni(0, IZHODISCE_KONEC);
  char m[4];
  EXPECT_EQ(med.Preberi(m, 4), 0u);
  EXPECT_EQ(med.stanje, KODA_KONECPODATKOV);
  med.Premakni(19998, IZHODISCE_ZACETEK);
  // A short read counts as success; the end code comes only when not a single byte could be
  // delivered.
  EXPECT_EQ(med.Preberi(m, 4), 2u);
  EXPECT_EQ(med.stanje, 0);
  med.Premakni(4096 * 10, IZHODISCE_ZACETEK);
  EXPECT_EQ(med.Preberi(m, 4), 0u);
  EXPECT_EQ(med.stanje, KODA_KONECPODATKOV);
  EXPECT_EQ(med.VrniVelikost(), 20000u);  // the empty block loaded there adds nothing
  EXPECT_EQ(med.Zapisi(m, 0), 0u);        // nor does writing nothing
  EXPECT_EQ(med.VrniVelikost(), 20000u);
}

TEST_F(MedpomnilnikTest, AFailingBlockLoadIsAFailureNotTheEnd) {
  datoteka.napakaOd = 8192;
  med.Premakni(8000, IZHODISCE_ZACETEK);
  char m[400];
  // Bytes 8000 to 8191 lie in the block at 4096, which loads; the next block starts at 8192 and
  // fails. The position is now 8192, so the following read gets nothing and must report the
  // failure, not the end of data.
  EXPECT_EQ(med.Preberi(m, 400), 192u);  // what came before the failure
  EXPECT_EQ(med.Preberi(m, 400), 0u);
  EXPECT_EQ(med.stanje, KODA_NAPAKABRANJA);
  med.Premakni(9000, IZHODISCE_ZACETEK);
  EXPECT_EQ(med.Preberi(m, 10), 0u);
  EXPECT_EQ(med.stanje, KODA_NAPAKABRANJA);
  std::string velik(9000, 0);
  med.Premakni(0, IZHODISCE_ZACETEK);
  // Of the 9,000 bytes the last 808 need the block at 8192. As some bytes were delivered, the
  // status stays 0 despite the failure.
  EXPECT_EQ(med.Preberi(velik.data(), 9000), 8192u);
  EXPECT_EQ(med.stanje, 0);
}

TEST_F(MedpomnilnikTest, WritesStayInTheCacheUntilFlushed) {
  RSledenaDatoteka mala;
  mala.Zapisi(vsebina.data(), 100);
  RMedpomnilnik m(&mala, 4096);
  EXPECT_EQ(m.Premakni(0, IZHODISCE_KONEC), 100u);
  EXPECT_EQ(m.Zapisi("0123456789", 10), 10u);
  // The size counts cached bytes that the file lacks: 100 on the file plus 10 waiting. Seeking
  // from the end uses the same figure.
  EXPECT_EQ(m.VrniVelikost(), 110u);
  EXPECT_EQ(mala.velikost, 100u);  // nothing on the file yet
  EXPECT_EQ(m.Premakni(0, IZHODISCE_KONEC), 110u);
  EXPECT_EQ(m.Izplakni(), 0);
  EXPECT_EQ(mala.velikost, 110u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(mala.pomnilnik) + 100, 10), "0123456789");
}

TEST_F(MedpomnilnikTest, AWritePastTheBlockEndLeavesZerosNotStaleBytes) {
  RSledenaDatoteka mala;
  mala.Zapisi(vsebina.data(), 3000);
  RMedpomnilnik m(&mala, 4096);
  char c;
  m.Premakni(0, IZHODISCE_ZACETEK);
  m.Preberi(&c, 1);  // block 0 cached with 3,000 valid bytes
  m.Premakni(0, IZHODISCE_ZACETEK);
  m.NastaviKonec();  // cut to 0: the buffer still holds the old bytes
  // The write at 2000 leaves a gap from 0 to 1999 inside the cached block. It must be cleared, or
  // the flush would bring back bytes that were cut off.
  m.Premakni(2000, IZHODISCE_ZACETEK);
  EXPECT_EQ(m.Zapisi("xy", 2), 2u);
  EXPECT_EQ(m.Izplakni(), 0);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(mala.pomnilnik), mala.velikost), std::string(2000, '\0') + "xy");
}

TEST_F(MedpomnilnikTest, DirectWritesDoNotLeaveAStaleBlock) {
  char m[8];
  med.Premakni(8192, IZHODISCE_ZACETEK);
  med.Preberi(m, 8);  // block 8192 cached
  med.Premakni(4096, IZHODISCE_ZACETEK);
  // Two whole blocks from an aligned position go directly to the file and cover the block cached
  // at 8192. If that copy were kept, the next read would return the old bytes.
  const std::string novo(8192, 'N');
  EXPECT_EQ(med.Zapisi(novo.data(), novo.size()), 8192u);  // straight over 4096..12287
  med.Premakni(8192, IZHODISCE_ZACETEK);
  EXPECT_EQ(med.Preberi(m, 8), 8u);
  EXPECT_EQ(std::string(m, 8), "NNNNNNNN");
  EXPECT_EQ(med.Izplakni(), 0);
  EXPECT_EQ(Datoteka(), vsebina.substr(0, 4096) + novo + vsebina.substr(12288));
}

TEST_F(MedpomnilnikTest, SetEndTrimsOrDropsTheBlock) {
  RSledenaDatoteka mala;
  mala.Zapisi(vsebina.data(), 100);
  RMedpomnilnik m(&mala, 4096);
  m.Premakni(100, IZHODISCE_ZACETEK);
  m.Zapisi("0123456789", 10);  // block 0..110
  // Position 50 lies inside the cached block, so the block is kept and its end drops from 110 to
  // 50.
  m.Premakni(50, IZHODISCE_ZACETEK);
  EXPECT_EQ(m.NastaviKonec(), 0);
  EXPECT_EQ(m.konecBloka, 50u);
  EXPECT_EQ(m.VrniVelikost(), 50u);
  EXPECT_EQ(m.Izplakni(), 0);
  EXPECT_EQ(mala.velikost, 50u);

  m.Premakni(5000, IZHODISCE_ZACETEK);
  m.Zapisi("z", 1);  // block 4096 cached
  // Position 10 lies before the block cached at 4096, so the block is dropped with its unwritten
  // "z". Flushing it later would make the file grow again.
  m.Premakni(10, IZHODISCE_ZACETEK);
  EXPECT_EQ(m.NastaviKonec(), 0);
  EXPECT_EQ(m.stanjeBloka, RMedpomnilnik::BLOK_NI);
  EXPECT_EQ(m.Izplakni(), 0);
  EXPECT_EQ(mala.velikost, 10u);
}

TEST_F(MedpomnilnikTest, SeeksAndUnknownOrigins) {
  EXPECT_EQ(med.Premakni(0, IZHODISCE_KONEC), 20000u);
  // From 20,000 this would lead to -1, which is refused with an error code.
  EXPECT_EQ(med.Premakni(-20001, IZHODISCE_TRENUTNI), UINT64_MAX);
  EXPECT_EQ(med.stanje, KODA_NAPAKAPOMIKA);
  // An unknown origin returns the same value but leaves the status 0, so the status alone does not
  // reveal it.
  EXPECT_EQ(med.Premakni(5, 9), UINT64_MAX);
  EXPECT_EQ(med.stanje, 0);
  EXPECT_EQ(med.Zapri(), 0);
  EXPECT_EQ(med.Zapri(), KODA_NICNEDELA);
  // After closing, the cache has no file: a time reads as unknown and setting one is refused.
  EXPECT_EQ(med.VrniCasSpremembe(), CAS_NEZNAN);
  EXPECT_EQ(med.NastaviCasSpremembe(0), KODA_NIOBJEKTA);
}

TEST(MedFizDatoteka, WriteOnlyOpensWithReadAccessAndReopens) {
  ZacasnaMapa mapa;
  RMedFizDatoteka d(mapa.PotU("a").c_str(), 0x0042, 4096);  // write, create always
  ASSERT_EQ(d.stanje, 0);
  EXPECT_EQ(d.Zapisi("hello", 5), 5u);
  EXPECT_EQ(mapa.Preberi("a"), "");
  EXPECT_EQ(d.Zapri(), 0);
  EXPECT_EQ(mapa.Preberi("a"), "hello");
  // Closing also resets the position; the read from the next file below has to start at its first
  // byte.
  EXPECT_EQ(d.polozaj, 0u);

  mapa.Zapisi("b", "other file");
  // Opening the inner file directly is enough; the cache works on it without being attached again.
  EXPECT_EQ(d.datoteka.Odpri(mapa.PotU("b").c_str(), 0x2205), 0);
  char m[5];
  EXPECT_EQ(d.Preberi(m, 5), 5u);
  EXPECT_EQ(std::string(m, 5), "other");
  EXPECT_EQ(d.VrniVelikost(), 10u);
  EXPECT_EQ(d.Zapri(), 0);
  EXPECT_EQ(d.Zapri(), KODA_NICNEDELA);  // closed already
}

TEST(MedFizDatoteka, DestructionWritesBackAndCloses) {
  ZacasnaMapa mapa;
  {
    // Starts without an open file and never calls Zapri, so only the end of this block can bring
    // the three bytes to disk.
    RMedFizDatoteka d(plat::INVALID_HANDLE_VALUE, 4096);
    ASSERT_EQ(d.datoteka.Odpri(mapa.PotU("c").c_str(), 0x2247), 0);
    d.Zapisi("abc", 3);
  }
  EXPECT_EQ(mapa.Preberi("c"), "abc");
}

}  // namespace
