/*
 * Exercises the file stream on real files in a temporary folder: how the flag word decides
 * opening, then moving, reading, cutting, sharing, locking, times and handle ownership. The last
 * test loads a file whole into the memory stream. Most checks look at both the return value and
 * stanje, because some calls report failure through only one of them. Contents are compared after
 * the stream is closed, by reading the file again through the folder helper.
 */
#include "base/io/fiz_datoteka.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/core/datum.h"
#include "base/core/kopica.h"
#include "base/io/pom_datoteka.h"
#include "tests/support/zacasna_mapa.h"
#include "platform/file.h"
#include "platform/handles.h"
#include "platform/last_error.h"

namespace {

class FizDatotekaTest : public ::testing::Test {
 protected:
  ZacasnaMapa mapa;
};

TEST_F(FizDatotekaTest, FlagWordsDecideCreationAndTruncation) {
  // The rows show the creation bits at work: 0x0040 creates and empties the file, 0x0040 with
  // 0x0080 creates it but keeps what is there, and without 0x0040 the file has to exist.
  struct Primer { uint32_t zastavice; bool obstaja; T_KODA koda; std::string vsebinaPotem; };
  const Primer primeri[] = {
      {0x2205, false, KODA_NIDATOTEKE, ""},   // read: a missing file stays missing
      {0x1285, false, KODA_NIDATOTEKE, ""},   // 0x0080 alone does not create
      {0x2247, false, 0, ""},                 // create always
      {0x2247, true, 0, ""},                  // ... truncates
      {0x02C3, true, 0, "staro"},             // open always keeps the content
      {0x02C3, false, 0, ""},
      {0x1285, true, 0, "staro"},
  };
  for (const Primer& p : primeri) {
    // Each row starts from a known state, whatever the row before it left behind.
    std::filesystem::remove(mapa.Pot("f"));
    if (p.obstaja) mapa.Zapisi("f", "staro");
    RFizDatoteka d(mapa.PotU("f").c_str(), p.zastavice);
    EXPECT_EQ(d.stanje, p.koda) << std::hex << p.zastavice;
    EXPECT_EQ(d.ImaRocaj(), p.koda == 0);
    d.Zapri();
    // A refused open must not leave a new file behind.
    EXPECT_EQ(mapa.Obstaja("f"), p.koda == 0);
    if (p.koda == 0) {
      EXPECT_EQ(mapa.Preberi("f"), p.vsebinaPotem) << std::hex << p.zastavice;
    }
  }
}

TEST_F(FizDatotekaTest, AMissingFolderIsAMissingPath) {
  RFizDatoteka d(mapa.PotU("ni/f").c_str(), 0x2205);
  EXPECT_EQ(d.stanje, KODA_NIPOTI);
  // Creating a file does not create its folder, so the missing folder gives the same code as for
  // reading.
  RFizDatoteka e(mapa.PotU("ni/f").c_str(), 0x2247);
  EXPECT_EQ(e.stanje, KODA_NIPOTI);
}

TEST_F(FizDatotekaTest, BackslashesSeparateFolders) {
  std::filesystem::create_directory(mapa.Pot("sub"));
  const std::u16string pot = mapa.PotU("sub") + u"\\f.txt";
  RFizDatoteka d(pot.c_str(), 0x2247);
  ASSERT_EQ(d.stanje, 0);
  EXPECT_EQ(d.Zapisi("abc", 3), 3u);
  d.Zapri();
  EXPECT_EQ(mapa.Preberi("sub/f.txt"), "abc");
}

TEST_F(FizDatotekaTest, ReadWriteSeekAndSize) {
  RFizDatoteka d(mapa.PotU("f").c_str(), 0x0003 | 0x0040);
  ASSERT_EQ(d.stanje, 0);
  EXPECT_EQ(d.Zapisi("0123456789", 10), 10u);
  EXPECT_EQ(d.VrniVelikost(), 10u);
  EXPECT_EQ(d.Premakni(0, IZHODISCE_KONEC), 10u);
  // A target before the start of the file fails with UINT64_MAX.
  EXPECT_EQ(d.Premakni(-1, IZHODISCE_ZACETEK), UINT64_MAX);
  EXPECT_EQ(d.stanje, KODA_NAPAKAPOMIKA);
  EXPECT_EQ(d.Premakni(3, IZHODISCE_ZACETEK), 3u);
  void* blok;
  // Reads from the current position, not from the start: 10 bytes less the 3 already passed are 7.
  // The block is the caller's to release.
  EXPECT_EQ(d.PreberiVse(&blok, UINT64_MAX), 7u);
  EXPECT_EQ(VelikostBloka(blok), 7u);
  EXPECT_EQ(std::string(static_cast<char*>(blok), 7), "3456789");
  SprostiPomnilnik(blok);
  // At the end of the file there is still a block, of size 0, and it has to be released like the
  // others.
  EXPECT_EQ(d.PreberiVse(&blok, UINT64_MAX), 0u);
  EXPECT_EQ(VelikostBloka(blok), 0u);
  SprostiPomnilnik(blok);
  char m[4];
  EXPECT_EQ(d.Preberi(m, 4), 0u);
  EXPECT_EQ(d.stanje, KODA_KONECPODATKOV);
  d.Premakni(0, IZHODISCE_ZACETEK);
  EXPECT_EQ(d.Preskoci(1000), 0);  // past the end is allowed
  EXPECT_EQ(d.VrniPolozaj(), 1000u);
  d.Premakni(4, IZHODISCE_ZACETEK);
  // Cuts the file at the current position, so the move to 4 before it decides the new size.
  EXPECT_EQ(d.NastaviKonec(), 0);
  EXPECT_EQ(d.VrniVelikost(), 4u);
  d.Premakni(0, IZHODISCE_ZACETEK);
  uint32_t v;
  EXPECT_EQ(d.Preberi32(&v).stanje, 0);
  // The characters 0 to 3 are the bytes 0x30 to 0x33, and the first one read is the lowest byte.
  EXPECT_EQ(v, 0x33323130u);
  EXPECT_EQ(d.Izplakni(), 0);
}

TEST_F(FizDatotekaTest, StartAtTheEndAppends) {
  mapa.Zapisi("f", "abc");
  // 0x0100 puts the position at the end on opening, here at 3. Without 0x0040 the file has to
  // exist beforehand.
  RFizDatoteka d(mapa.PotU("f").c_str(), 0x0002 | 0x0100);
  ASSERT_EQ(d.stanje, 0);
  EXPECT_EQ(d.Zapisi("de", 2), 2u);
  d.Zapri();
  EXPECT_EQ(mapa.Preberi("f"), "abcde");
}

TEST_F(FizDatotekaTest, WithoutAHandle) {
  RFizDatoteka d;
  // Without a handle the result is 0, which also looks like a valid position; only stanje shows
  // the failure.
  EXPECT_EQ(d.Premakni(5, IZHODISCE_ZACETEK), 0u);
  EXPECT_EQ(d.stanje, KODA_NEVELJAVNAROCICA);
  EXPECT_EQ(d.VrniVelikost(), UINT64_MAX);
  EXPECT_EQ(d.Zapri(), KODA_NICNEDELA);
  char c;
  EXPECT_EQ(d.Preberi(&c, 1), 0u);
  EXPECT_EQ(d.stanje, KODA_NEVELJAVNAROCICA);
}

TEST_F(FizDatotekaTest, ClosingOnDestructionButNotForTheHandleStream) {
  plat::HANDLE h;
  {
    RFizDatoteka d(mapa.PotU("f").c_str(), 0x2247);
    h = d.rocaj;
  }
  EXPECT_FALSE(plat::CloseHandle(h));  // already closed
  {
    RFizDatoteka d(mapa.PotU("f").c_str(), 0x2205);
    // Odpni hands the handle over, so the destructor of d no longer closes it and the caller has
    // to.
    h = d.Odpni();
  }
  {
    // This stream only borrows the handle: its destructor leaves it open, while an explicit Zapri
    // closes it.
    RSisTokPodatkov tok(h);
  }
  RSisTokPodatkov tok(h);
  EXPECT_EQ(tok.Zapri(), 0);  // still open until closed here
  EXPECT_EQ(tok.Zapri(), KODA_NICNEDELA);
}

TEST_F(FizDatotekaTest, ShareBitsAreHonoured) {
  RFizDatoteka pisec(mapa.PotU("f").c_str(), 0x02C3);  // read and write, no sharing
  ASSERT_EQ(pisec.stanje, 0);
  pisec.Zapisi("data", 4);
  RFizDatoteka bralec(mapa.PotU("f").c_str(), 0x2205);
  EXPECT_EQ(bralec.stanje, KODA_KRSITEVSKUPNERABE);
  RFizDatoteka brisalec(mapa.PotU("f").c_str(), 0x2247);  // must not truncate on refusal
  EXPECT_EQ(brisalec.stanje, KODA_KRSITEVSKUPNERABE);
  pisec.Zapri();
  // Shows that the refused 0x2247 above did not empty the file: sharing has to be settled before
  // anything is cut.
  EXPECT_EQ(mapa.Preberi("f"), "data");
  RFizDatoteka a(mapa.PotU("f").c_str(), 0x2205), b(mapa.PotU("f").c_str(), 0x2205);
  EXPECT_EQ(a.stanje, 0);
  EXPECT_EQ(b.stanje, 0);
}

TEST_F(FizDatotekaTest, LocksConflictBetweenHandlesAndProcesses) {
  mapa.Zapisi("f", "0123456789");
  RFizDatoteka a(mapa.PotU("f").c_str(), 0x029F);  // read/write, all sharing
  RFizDatoteka b(mapa.PotU("f").c_str(), 0x001F);
  ASSERT_EQ(a.stanje, 0);
  ASSERT_EQ(b.stanje, 0);
  // The arguments are offset and length, so this covers bytes 2 to 5. A lock from 5 on meets it in
  // one byte, one from 6 on does not, and it may reach past the end of the 10 bytes.
  EXPECT_EQ(a.Zakleni(2, 4), 0);
  EXPECT_EQ(b.Zakleni(5, 10), KODA_NAPAKAZAKLEPANJA);
  EXPECT_EQ(b.Zakleni(6, 10), 0);  // no overlap

  const pid_t otrok = fork();
  ASSERT_GE(otrok, 0);
  if (otrok == 0) {
    RFizDatoteka c(mapa.PotU("f").c_str(), 0x001F);
    // Bytes 0 to 2 touch the parent's lock at 2, bytes 0 and 1 do not.
    const bool zaklenjeno = c.Zakleni(0, 3) == KODA_NAPAKAZAKLEPANJA;
    const bool prosto = c.Zakleni(0, 2) == 0;
    // Leaves without running destructors or the rest of the test run in the child. The exit code
    // carries the outcome, since a failed check in the child would not reach the parent.
    _exit(zaklenjeno && prosto ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(otrok, &status, 0), otrok);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  EXPECT_EQ(a.Odkleni(2, 4), 0);
  EXPECT_EQ(b.Zakleni(2, 4), 0);
  a.Zapri();
}

TEST_F(FizDatotekaTest, TimesAndFileInformation) {
  RFizDatoteka d(mapa.PotU("f").c_str(), 0x2247);
  ASSERT_EQ(d.stanje, 0);
  d.Zapisi("12345", 5);
  const int64_t cas = RDatum(1, 2, 2003, 4, 5, 6, 7).vrednost;
  EXPECT_EQ(d.NastaviCasSpremembe(cas), 0);
  EXPECT_EQ(d.VrniCasSpremembe(), cas);
  EXPECT_EQ(d.NastaviCasDostopa(cas), 0);
  EXPECT_EQ(d.VrniCasDostopa(), cas);
  EXPECT_NE(d.VrniCasUstvarjanja(), CAS_NEZNAN);
  EXPECT_EQ(d.NastaviCasUstvarjanja(cas), KODA_NIPODPRTO);  // no creation times to set here
  // A time before the zero of FILETIME cannot be expressed in it and is refused.
  EXPECT_EQ(d.NastaviCasSpremembe(DATUM_FILETIME_IZHODISCE - 1), KODA_NAPAKACASADATOTEKE);
  EXPECT_EQ(d.stanje, 0);  // the time calls leave the status alone
  uint32_t atributi;
  int64_t sprememba;
  uint64_t velikost;
  // Values that are not wanted are passed as null.
  EXPECT_EQ(d.VrniPodatke(&atributi, nullptr, nullptr, &sprememba, &velikost), 0);
  EXPECT_EQ(atributi, plat::FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(sprememba, cas);
  EXPECT_EQ(velikost, 5u);
  EXPECT_EQ(d.VrniAtribute(), plat::FILE_ATTRIBUTE_NORMAL);
  d.Zapri();
  EXPECT_EQ(d.VrniCasSpremembe(), CAS_NEZNAN);  // no handle
  EXPECT_EQ(VrniPodatkeDatoteke(mapa.PotU("f").c_str(), nullptr, nullptr, nullptr, &sprememba, &velikost), 0);
  EXPECT_EQ(sprememba, cas);
  EXPECT_EQ(VrniAtributeDatoteke(mapa.PotU("").c_str()), plat::FILE_ATTRIBUTE_DIRECTORY);
  EXPECT_EQ(VrniPodatkeDatoteke(mapa.PotU("ni").c_str(), &atributi, nullptr, nullptr, nullptr, &velikost),
            KODA_NIDATOTEKE);
  // The earlier call had set both values, so the zeros show that a failed query clears its
  // outputs.
  EXPECT_EQ(atributi, 0u);
  EXPECT_EQ(velikost, 0u);
  EXPECT_EQ(VrniAtributeDatoteke(mapa.PotU("ni/ni").c_str()), 0u);
}

TEST(CasDatoteke, FiletimeZeroIsTheStartOf1601) {
  // Ties the scale of RDatum to the epoch of FILETIME; a shift here would move the converted file
  // times with it.
  EXPECT_EQ(RDatum(plat::U64ToFileTime(0)).vrednost, 199222329600000);
}

TEST_F(FizDatotekaTest, MemoryFileLoadsAWholeFile) {
  std::string vsebina(100000, 0);
  // 13 and 256 share no factor, so the low byte runs through all 256 values, zero included, before
  // it repeats. A load that stops at a zero byte or slips by a few bytes would show.
  for (size_t i = 0; i < vsebina.size(); ++i) vsebina[i] = static_cast<char>(i * 13);
  mapa.Zapisi("velika", vsebina);
  RPomDatoteka d(mapa.PotU("velika").c_str(), 0x0004);
  EXPECT_EQ(d.stanje, 0);
  EXPECT_EQ(d.velikost, 100000u);
  EXPECT_EQ(d.polozaj, 0u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(d.pomnilnik), d.velikost), vsebina);

  mapa.Zapisi("izginja", "x");
  std::filesystem::remove(mapa.Pot("izginja"));
  RPomDatoteka e;
  EXPECT_EQ(e.NaloziDatoteko(mapa.PotU("izginja").c_str(), 0), KODA_NIDATOTEKE);
  // A failed load leaves the object empty, with no block and size 0.
  EXPECT_EQ(e.pomnilnik, nullptr);
  EXPECT_EQ(e.velikost, 0u);
}

}  // namespace
