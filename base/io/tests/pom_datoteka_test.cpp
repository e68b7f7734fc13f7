/*
 * Exercises a file kept in a memory block and a window that shows a range of another file. The
 * memory file is tested with a block of its own, which grows as needed, and with blocks that
 * belong to a caller or an automation array, which it may fill but not enlarge. Public fields are
 * read directly to follow capacity, size, position and ownership. The fixture at the end lays a
 * window over a memory file; the two share the position of the underlying file, so moving one
 * shows in the other.
 */
#include "base/io/pom_datoteka.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/core/kopica.h"
#include "base/io/omejena_datoteka.h"
#include "base/io/tests/preskusni_tok.h"

namespace {

// Takes the data from the start of the block whatever the position is. The explicit length keeps
// the zero bytes that the gap test looks for.
std::string Vsebina(const RPomDatoteka& d) {
  return std::string(reinterpret_cast<const char*>(d.pomnilnik), d.velikost);
}

TEST(PomDatoteka, GrowsIn64KiBStepsAndReadsBack) {
  RPomDatoteka d;
  EXPECT_EQ(d.Zapisi("0123456789", 10), 10u);
  EXPECT_EQ(d.kapaciteta, 65536u);
  EXPECT_EQ(d.velikost, 10u);
  EXPECT_EQ(d.polozaj, 10u);
  EXPECT_EQ(d.Premakni(0, IZHODISCE_ZACETEK), 0u);
  char m[100];
  EXPECT_EQ(d.Preberi(m, 100), 10u);
  EXPECT_EQ(d.Preberi(m, 100), 0u);
  EXPECT_EQ(d.stanje, KODA_KONECPODATKOV);

  RPomDatoteka velik;
  // One byte more than a step takes a whole second step: 65537 rounds up to 2 * 65536 = 131072.
  std::string podatki(65537, 'x');
  EXPECT_EQ(velik.Zapisi(podatki.data(), podatki.size()), 65537u);
  EXPECT_EQ(velik.kapaciteta, 131072u);
}

TEST(PomDatoteka, ExactReserveShrinksCapacityAndSize) {
  RPomDatoteka d;
  std::string podatki(200, 'a');
  d.Zapisi(podatki.data(), 200);
  // With true the capacity becomes exactly the number given, even below the size, so the data is
  // cut from 200 to 100 bytes. An exact 0 gives the block up.
  EXPECT_EQ(d.Rezerviraj(100, true), 0);
  EXPECT_EQ(d.kapaciteta, 100u);
  EXPECT_EQ(d.velikost, 100u);
  EXPECT_EQ(VelikostBloka(d.pomnilnik), 100u);
  EXPECT_EQ(d.Rezerviraj(0, true), 0);
  EXPECT_EQ(d.pomnilnik, nullptr);
}

TEST(PomDatoteka, ACallersBlockNeverGrowsAndIsNeverFreed) {
  char blok[50] = {};
  {
    RPomDatoteka d(blok, 50, false);
    d.Premakni(45, IZHODISCE_ZACETEK);
    // 45 + 10 = 55 exceeds the 50 bytes, and the write is refused whole instead of being cut to
    // the 5 that fit. From 40 the same write ends exactly at 50.
    EXPECT_EQ(d.Zapisi("0123456789", 10), 0u);
    EXPECT_EQ(d.stanje, KODA_NAPAKARASTIPOMNILNIKA);
    EXPECT_EQ(blok[45], 0);  // nothing written
    d.Premakni(40, IZHODISCE_ZACETEK);
    EXPECT_EQ(d.Zapisi("0123456789", 10), 10u);
    EXPECT_EQ(d.velikost, 50u);
    EXPECT_EQ(d.Zapri(), 0);
    EXPECT_EQ(d.pomnilnik, nullptr);
    // After closing, the object is back in its owning state, ready for a block of its own.
    EXPECT_EQ(d.lastnik, 1);
  }
  EXPECT_EQ(std::string(blok + 40, 10), "0123456789");
}

TEST(PomDatoteka, GapsAfterTheEndReadAsZeros) {
  RPomDatoteka d;
  // The filler makes a missing zero-fill visible; in a fresh block the gap might hold zeros by
  // chance.
  std::string smeti(300, '#');
  d.Zapisi(smeti.data(), smeti.size());
  d.Premakni(0, IZHODISCE_ZACETEK);
  EXPECT_EQ(d.NastaviKonec(), 0);  // size 0; the old bytes stay in the block
  // Moving past the end is allowed and does not change the size. Only the write at 100 fills bytes
  // 0 to 99 and makes the size 102.
  EXPECT_EQ(d.Premakni(100, IZHODISCE_ZACETEK), 100u);
  char m[4];
  EXPECT_EQ(d.Preberi(m, 4), 0u);
  EXPECT_EQ(d.stanje, KODA_KONECPODATKOV);
  EXPECT_EQ(d.Zapisi("ab", 2), 2u);
  EXPECT_EQ(Vsebina(d), std::string(100, '\0') + "ab");
  d.Premakni(150, IZHODISCE_ZACETEK);
  EXPECT_EQ(d.NastaviKonec(), 0);  // extending the end zero-fills too
  EXPECT_EQ(Vsebina(d), std::string(100, '\0') + "ab" + std::string(48, '\0'));
}

TEST(PomDatoteka, OverflowingPositionsAndCountsAreRefused) {
  RPomDatoteka d;
  d.Zapisi("abc", 3);
  // From position 3 a step of -4 would land before the start. UINT64_MAX reports the failure, and
  // the position stays as it was.
  EXPECT_EQ(d.Premakni(-4, IZHODISCE_TRENUTNI), UINT64_MAX);
  EXPECT_EQ(d.stanje, KODA_NAPAKAPOMIKA);
  EXPECT_EQ(d.polozaj, 3u);
  EXPECT_EQ(d.Premakni(-3, IZHODISCE_KONEC), 0u);
  EXPECT_EQ(d.Premakni(INT64_MAX, IZHODISCE_ZACETEK), static_cast<uint64_t>(INT64_MAX));
  // Twice INT64_MAX is 2^64 - 2, which is still a valid position. Adding 2 more would wrap to 0,
  // so that move is refused.
  EXPECT_EQ(d.Premakni(INT64_MAX, IZHODISCE_TRENUTNI), UINT64_MAX - 1);
  EXPECT_EQ(d.Premakni(2, IZHODISCE_TRENUTNI), UINT64_MAX);
  EXPECT_EQ(d.stanje, KODA_NAPAKAPOMIKA);
  EXPECT_EQ(d.Zapisi("xyz", 3), 0u);  // position + count overflows
  EXPECT_EQ(d.stanje, KODA_NIPOMNILNIKA);
  d.Premakni(INT64_MAX, IZHODISCE_ZACETEK);
  EXPECT_EQ(d.Zapisi("xyz", 3), 0u);  // larger than any block can be
  EXPECT_EQ(d.stanje, KODA_NIPOMNILNIKA);
  EXPECT_EQ(d.velikost, 3u);
  EXPECT_EQ(d.kapaciteta, 65536u);
  RPreskusniTok tok("data");
  // The position is still INT64_MAX, so reading from a stream would need the same impossible
  // block.
  EXPECT_EQ(d.PreberiIzToka(&tok, 4), 0u);
  EXPECT_EQ(d.stanje, KODA_NIPOMNILNIKA);
  EXPECT_EQ(d.Premakni(7, IZHODISCE_ZACETEK + 9), UINT64_MAX);
}

TEST(PomDatoteka, ReadsFromAStream) {
  std::string podatki(150000, 0);
  for (size_t i = 0; i < podatki.size(); ++i) podatki[i] = static_cast<char>(i % 253);
  RPreskusniTok tok(podatki);
  tok.najvecNaKlic = 20000;
  RPomDatoteka d;
  d.Zapisi("head", 4);
  // UINT64_MAX means "until the end", so reaching the end is success and leaves the state 0. At
  // 20000 bytes a call this takes at least eight reads.
  EXPECT_EQ(d.PreberiIzToka(&tok, UINT64_MAX), 150000u);
  EXPECT_EQ(d.stanje, 0);
  EXPECT_EQ(Vsebina(d), "head" + podatki);

  RPreskusniTok kratek("0123456789");
  kratek.najvecNaKlic = 3;
  RPomDatoteka e;
  EXPECT_EQ(e.PreberiIzToka(&kratek, 8), 8u);
  EXPECT_EQ(Vsebina(e), "01234567");
  RPreskusniTok napacen("0123456789");
  napacen.napakaPri = 5;
  // The 5 bytes that came before the error are kept: 8 + 5 = 13.
  EXPECT_EQ(e.PreberiIzToka(&napacen, UINT64_MAX), 5u);
  EXPECT_EQ(e.stanje, KODA_NAPAKABRANJA);
  EXPECT_EQ(e.velikost, 13u);
}

TEST(PomDatoteka, ReadAllAndSkipUseTheFile) {
  RPomDatoteka d;
  d.Zapisi("0123456789", 10);
  d.Premakni(3, IZHODISCE_ZACETEK);
  void* blok;
  // Reads from the position, not from the start: 10 - 3 = 7 bytes. The new block belongs to the
  // caller, who frees it.
  EXPECT_EQ(d.PreberiVse(&blok, UINT64_MAX), 7u);
  EXPECT_EQ(VelikostBloka(blok), 7u);
  EXPECT_EQ(std::string(static_cast<char*>(blok), 7), "3456789");
  SprostiPomnilnik(blok);
  EXPECT_EQ(d.PreberiVse(&blok, UINT64_MAX), 0u);  // at the end: an empty block
  ASSERT_NE(blok, nullptr);
  EXPECT_EQ(VelikostBloka(blok), 0u);
  SprostiPomnilnik(blok);
  EXPECT_EQ(d.Preskoci(1000), 0);
  EXPECT_EQ(d.polozaj, 1010u);
  // 1010 + UINT64_MAX would wrap to 1009, one byte back, so the sum must be checked.
  EXPECT_EQ(d.Preskoci(UINT64_MAX), KODA_NAPAKAPOMIKA);  // never backwards
  EXPECT_EQ(d.polozaj, 1010u);
  d.Premakni(0, IZHODISCE_ZACETEK);
  uint32_t v = 0;
  EXPECT_EQ(d.Preberi32(&v).stanje, 0);
  // The characters '0' to '3' are 0x30 to 0x33, and the first byte read is the lowest.
  EXPECT_EQ(v, 0x33323130u);
  EXPECT_EQ(d.Zakleni(0, 1), KODA_NAPAKAZAKLEPANJA);
  EXPECT_EQ(d.VrniCasSpremembe(), CAS_NEZNAN);
  EXPECT_EQ(d.NastaviCasDostopa(0), KODA_NIPODPRTO);
}

TEST(PomDatoteka, HandsTheBlockOver) {
  RPomDatoteka d(1000);
  EXPECT_EQ(d.kapaciteta, 1000u);
  // Ownership passes to the caller, so the object forgets the block and the test frees it.
  void* blok = d.OdpniPomnilnik();
  EXPECT_EQ(d.pomnilnik, nullptr);
  EXPECT_EQ(d.kapaciteta, 0u);
  SprostiPomnilnik(blok);
}

// An automation array's data becomes a caller's block: readable and
// writable in place, never grown, and unlocked again on detaching.
TEST(PomDatoteka, AttachesAndDetachesAnAutomationArray) {
  plat::SAFEARRAY* polje = plat::SafeArrayCreateVector(plat::VT_UI1, 0, 16);
  ASSERT_NE(polje, nullptr);
  static_cast<unsigned char*>(polje->data)[1] = 2;
  RPomDatoteka d;
  ASSERT_EQ(d.PripniSafeArray(polje), 0);
  EXPECT_EQ(d.velikost, 16u);
  EXPECT_EQ(d.kapaciteta, 16u);
  EXPECT_EQ(d.lastnik, 0);
  // The lock keeps the array's data in place while the file points into it. Detach first, then
  // destroy.
  EXPECT_TRUE(plat::FAILED(plat::SafeArrayDestroy(polje))) << "locked while attached";
  unsigned char b[2] = {};
  EXPECT_EQ(d.Preberi(b, 2), 2u);
  EXPECT_EQ(b[1], 2);
  d.Premakni(12, 0);
  EXPECT_EQ(d.Zapisi("wxyz", 4), 4u);
  EXPECT_EQ(d.Zapisi("!", 1), 0u) << "the array's block never grows";
  EXPECT_EQ(d.stanje, KODA_NAPAKARASTIPOMNILNIKA);
  EXPECT_EQ(d.OdpniSafeArray(polje), plat::S_OK);
  EXPECT_EQ(d.pomnilnik, nullptr);
  EXPECT_EQ(d.lastnik, 1);
  EXPECT_EQ(memcmp(static_cast<char*>(polje->data) + 12, "wxyz", 4), 0);
  EXPECT_TRUE(plat::FAILED(d.OdpniSafeArray(polje))) << "not locked any more";
  EXPECT_EQ(plat::SafeArrayDestroy(polje), plat::S_OK);
}

TEST(PomDatoteka, ANullArrayLeavesNoBlock) {
  RPomDatoteka d(100);
  // The failed attach still drops the old block without freeing it, so the pointer is kept here
  // and freed at the end.
  void* star = d.pomnilnik;
  EXPECT_EQ(d.PripniSafeArray(nullptr), KODA_NAPACENPARAMETER);
  EXPECT_EQ(d.stanje, KODA_NAPACENPARAMETER);
  EXPECT_EQ(d.pomnilnik, nullptr);
  EXPECT_EQ(d.kapaciteta, 0u);
  SprostiPomnilnik(star);
}

// Each byte of the base file holds its own offset modulo 256, so window offset 0 reads 100 and
// offset 99 reads 199. The window is declared after the file and is therefore destroyed first.
class OknoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string podatki(300, 0);
    for (int i = 0; i < 300; ++i) podatki[i] = static_cast<char>(i);
    osnova.Zapisi(podatki.data(), podatki.size());
    okno.NastaviDatoteko(&osnova, 100, 100);
  }
  RPomDatoteka osnova;
  ROmejenaDatoteka okno;
};

TEST_F(OknoTest, ShowsOnlyItsRange) {
  EXPECT_EQ(okno.VrniVelikost(), 100u);
  EXPECT_EQ(okno.Premakni(0, IZHODISCE_ZACETEK), 0u);
  EXPECT_EQ(osnova.polozaj, 100u);
  unsigned char m[500];
  EXPECT_EQ(okno.Preberi(m, 500), 100u);
  EXPECT_EQ(m[0], 100);
  EXPECT_EQ(m[99], 199);
  EXPECT_EQ(okno.VrniPolozaj(), 100u);  // the end counts as inside
  EXPECT_EQ(okno.Preberi(m, 1), 0u);
  EXPECT_EQ(okno.stanje, KODA_KONECPODATKOV);
  EXPECT_EQ(okno.Zapisi("x", 1), 0u);
  EXPECT_EQ(okno.stanje, KODA_IZVENOKNA);
  // Offset 98 leaves 2 bytes of the window, so a write of 4 is cut to 2. A memory file on a
  // caller's block would refuse it whole.
  EXPECT_EQ(okno.Premakni(-2, IZHODISCE_KONEC), 98u);
  EXPECT_EQ(okno.Zapisi("abcd", 4), 2u);  // a window never grows
  EXPECT_EQ(osnova.velikost, 300u);
  EXPECT_EQ(okno.NastaviKonec(), KODA_NIPODPRTO);
  EXPECT_EQ(okno.Premakni(0, 7), UINT64_MAX);
  EXPECT_EQ(okno.stanje, KODA_NIPODPRTO);
  // Valid offsets are 0 to 99. The window checks the range first and only then asks the file,
  // hence the two different codes.
  EXPECT_EQ(okno.Zakleni(100, 1), KODA_IZVENOKNA);
  EXPECT_EQ(okno.Zakleni(5, 1), KODA_NAPAKAZAKLEPANJA);  // in range: the memory file has no locks
  // Base position 50 lies before the window. The 0 returned looks like a real position, and only
  // the state tells them apart.
  osnova.Premakni(50, IZHODISCE_ZACETEK);
  EXPECT_EQ(okno.VrniPolozaj(), 0u);
  EXPECT_EQ(okno.stanje, KODA_IZVENOKNA);
}

TEST_F(OknoTest, CloseDetachesAndClosesTheFile) {
  EXPECT_EQ(okno.Zapri(), 0);
  EXPECT_EQ(okno.datoteka, nullptr);
  EXPECT_EQ(osnova.pomnilnik, nullptr);
  EXPECT_EQ(okno.Zapri(), KODA_NICNEDELA);
}

}  // namespace
