/*
 * Checks that attribute bits set through a mask read back the same by path and by open handle, and
 * that the read-only bit also drives the file's permission bits. The tests need a file system with
 * user extended attributes and are skipped elsewhere.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include "base/io/sis_tok.h"
#include "platform/file.h"
#include "tests/support/zacasna_mapa.h"

namespace {

constexpr uint32_t RO = plat::FILE_ATTRIBUTE_READONLY, SKRITA = plat::FILE_ATTRIBUTE_HIDDEN,
                   SISTEM = plat::FILE_ATTRIBUTE_SYSTEM, MAPA = plat::FILE_ATTRIBUTE_DIRECTORY,
                   ARHIV = plat::FILE_ATTRIBUTE_ARCHIVE, NORMALNA = plat::FILE_ATTRIBUTE_NORMAL;

class AtributiDatoteke : public ::testing::Test {
 protected:
  void SetUp() override {
    mapa.Zapisi("f", "abc");
    // A fixed mode makes the expected permissions independent of the process's umask.
    chmod(mapa.Pot("f").c_str(), 0644);
    if (setxattr(mapa.Pot("f").c_str(), "user.preskus", "1", 1, 0) != 0)
      GTEST_SKIP() << "the file system keeps no user extended attributes";
  }
  mode_t Nacin(const std::string& ime) {
    struct stat st;
    EXPECT_EQ(stat(mapa.Pot(ime).c_str(), &st), 0);
    return st.st_mode & 07777;
  }
  ZacasnaMapa mapa;
};

// Each step changes the bits of the mask and reads them back; the folder and
// system bits never change, whatever the mask.
TEST_F(AtributiDatoteke, BitiSeOhranijo) {
  const std::u16string f = mapa.PotU("f");
  struct Korak {
    uint32_t maska, vrednosti, pricakovano;
    mode_t nacin;
  } koraki[] = {
      {SKRITA | ARHIV, SKRITA | ARHIV | SISTEM, SKRITA | ARHIV, 0644},
      {RO, RO, RO | SKRITA | ARHIV, 0444},
      {SKRITA, 0, RO | ARHIV, 0444},
      {0xFFFFFFFF, SISTEM | MAPA, NORMALNA, 0644},  // the owner may write again
      {0xFFFFFFFF, 0xFFFFFFFF, RO | SKRITA | ARHIV | 0x100 | 0x1000 | 0x2000, 0444},
      {0, 0, RO | SKRITA | ARHIV | 0x100 | 0x1000 | 0x2000, 0444},
  };
  // The steps share one file and each starts from the bits the last one left, so their order
  // matters. In the first, the system bit lies outside the mask and is dropped. In the fourth,
  // nothing is left to set, and the file reads back as NORMALNA.
  for (const Korak& k : koraki) {
    SCOPED_TRACE(testing::Message() << std::hex << "mask " << k.maska << " values " << k.vrednosti);
    ASSERT_EQ(NastaviAtributeDatoteke(f.c_str(), k.maska, k.vrednosti), 0);
    EXPECT_EQ(VrniAtributeDatoteke(f.c_str()), k.pricakovano);
    EXPECT_EQ(Nacin("f"), k.nacin);
  }
  // The open file reports the same.
  plat::HANDLE h = plat::CreateFileW(f.c_str(), plat::GENERIC_READ, plat::FILE_SHARE_READ, nullptr,
                                     plat::OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(h, plat::INVALID_HANDLE_VALUE);
  RSisTokPodatkov tok(h);
  EXPECT_EQ(tok.VrniAtribute(), RO | SKRITA | ARHIV | 0x100 | 0x1000 | 0x2000);
  // Needed because the stream's destructor leaves the handle open.
  tok.Zapri();
}

TEST_F(AtributiDatoteke, MapaInManjkajocaDatoteka) {
  // The mask selects the folder bit and the values clear it, so this would fail the next check if
  // that bit were not filtered out.
  EXPECT_EQ(NastaviAtributeDatoteke(mapa.PotU("").c_str(), SKRITA | MAPA, SKRITA), 0);
  EXPECT_EQ(VrniAtributeDatoteke(mapa.PotU("").c_str()), MAPA | SKRITA) << "still a folder";
  // A missing file in an existing folder and a missing folder on the way give different codes.
  EXPECT_EQ(NastaviAtributeDatoteke(mapa.PotU("ni").c_str(), SKRITA, SKRITA), KODA_NIDATOTEKE);
  EXPECT_EQ(NastaviAtributeDatoteke(mapa.PotU("ni/ni").c_str(), SKRITA, SKRITA), KODA_NIPOTI);
}

}  // namespace
