#include "base/core/datoteke.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/core/niz.h"
#include "tests/support/zacasna_mapa.h"

namespace {

TEST(NormalizirajPot, SegmentsAndSeparators) {
  struct {
    std::string vhod, izhod;
  } primeri[] = {
      {"/a/./b/../c", "/a/c"},
      {"c:\\a\\.\\b\\..\\c", "c:/a/c"},  // a drive letter is an ordinary name here
      {"..\\x", "../x"},                 // nothing before it: stays
      {"x\\..\\y", "x/../y"},            // no separator before x to go back to
      {"/x/../y", "/y"},
      {"/../y", "/../y"},                // above the root: stays, as the kernel reads it (/y)
      {"/a/b/../../c", "/c"},
      {"x/../../y", "x/../../y"},        // a ".." never removes a ".." that stayed
      {"../../y", "../../y"},
      {"/a/b/", "/a/b/"},                // a trailing separator stays
      {"/a/b/.", "/a/b/"},
      {"./a", "a"},
      {"a//b", "a//b"},                  // empty segments are kept
      {".", ""},
      {"/", "/"},
  };
  for (const auto& p : primeri) {
    std::string a = p.vhod;
    EXPECT_EQ(NormalizirajPot(a.data(), a.size()), p.izhod.size()) << p.vhod;
    EXPECT_EQ(std::string(a.c_str()), p.izhod) << p.vhod;
    std::u16string u(p.vhod.begin(), p.vhod.end());
    const uint64_t n = NormalizirajPot(u.data(), UINT64_MAX);
    EXPECT_EQ(std::u16string(u.c_str()), std::u16string(p.izhod.begin(), p.izhod.end())) << p.vhod;
    EXPECT_EQ(n, p.izhod.size());
  }
}

TEST(NormalizirajPot, LengthBoundsTheWorkAndEmptyGivesZero) {
  char prazna[] = "";
  EXPECT_EQ(NormalizirajPot(prazna, 10), 0u);
  char pot[] = "a/./b/./c";
  // Only "a/./b" is worked on; the rest of the buffer is behind the new 0.
  EXPECT_EQ(NormalizirajPot(pot, 5), 3u);
  EXPECT_STREQ(pot, "a/b");
  char dolga[] = "a/b";
  EXPECT_EQ(NormalizirajPot(dolga, 0), 0u);
  EXPECT_STREQ(dolga, "a/b");
}

class DatotekeTest : public ::testing::Test, protected ZacasnaMapa {
 protected:
  const std::string imenik_ = Koren();
};

TEST_F(DatotekeTest, ExistsDeleteAndNameLengths) {
  Zapisi("a.txt", "x");
  const std::string ime = Pot("a.txt");
  const std::string zRepom = ime + "GARBAGE";
  EXPECT_TRUE(ObstajaDatoteka(ime.c_str()));
  EXPECT_TRUE(ObstajaDatoteka(zRepom.c_str(), static_cast<int64_t>(ime.size())));
  EXPECT_FALSE(ObstajaDatoteka(zRepom.c_str()));
  EXPECT_TRUE(ObstajaDatoteka(imenik_.c_str()));  // folders too
  EXPECT_TRUE(ObstajaDatoteka(PotU("a.txt").c_str()));

  EXPECT_EQ(IzbrisiDatoteko(PotU("a.txt").c_str()), 0);
  EXPECT_FALSE(ObstajaDatoteka(ime.c_str()));
  EXPECT_EQ(IzbrisiDatoteko(ime.c_str()), KODA_NIDATOTEKE);
  EXPECT_EQ(IzbrisiDatoteko(Pot("ni/a.txt").c_str()), KODA_NIPOTI);
  EXPECT_EQ(IzbrisiDatoteko(imenik_.c_str()), KODA_DOSTOPZAVRNJEN);  // a folder is not a file
}

TEST_F(DatotekeTest, EightBitNamesAreInTheAnsiCodePage) {
  // "č" is 0xE8 in code page 1250 and C4 8D in the UTF-8 name on disk.
  Zapisi("\xC4\x8D.txt", "x");
  const std::string ime = Pot("\xE8.txt");
  EXPECT_TRUE(ObstajaDatoteka(ime.c_str()));
  EXPECT_EQ(IzbrisiDatoteko(ime.c_str()), 0);
  EXPECT_FALSE(std::filesystem::exists(Pot("\xC4\x8D.txt")));
}

TEST_F(DatotekeTest, MoveNeverReplaces) {
  Zapisi("a", "prvi");
  Zapisi("b", "drugi");
  EXPECT_EQ(PremakniDatoteko(Pot("a").c_str(), Pot("b").c_str()), KODA_ZEOBSTAJA);
  EXPECT_EQ(Preberi("a"), "prvi");
  EXPECT_EQ(Preberi("b"), "drugi");
  EXPECT_EQ(PremakniDatoteko(PotU("a").c_str(), PotU("c").c_str()), 0);
  EXPECT_FALSE(ObstajaDatoteka(Pot("a").c_str()));
  EXPECT_EQ(Preberi("c"), "prvi");
  EXPECT_EQ(PremakniDatoteko(Pot("a").c_str(), Pot("d").c_str()), KODA_NIDATOTEKE);
  EXPECT_EQ(PremakniDatoteko(Pot("c").c_str(), Pot("ni/d").c_str()), KODA_NIPOTI);
  // Folders move too.
  ASSERT_EQ(mkdir(Pot("m").c_str(), 0700), 0);
  EXPECT_EQ(PremakniDatoteko(Pot("m").c_str(), Pot("n").c_str()), 0);
  EXPECT_TRUE(std::filesystem::is_directory(Pot("n")));
}

TEST_F(DatotekeTest, CopyOverwritesButNeverOntoItself) {
  Zapisi("a", "vsebina");
  Zapisi("b", "stara, daljsa vsebina");
  EXPECT_EQ(KopirajDatoteko(Pot("a").c_str(), Pot("b").c_str()), 0);
  EXPECT_EQ(Preberi("b"), "vsebina");
  EXPECT_EQ(KopirajDatoteko(PotU("a").c_str(), PotU("c").c_str()), 0);
  EXPECT_EQ(Preberi("c"), "vsebina");
  // A copy onto itself would truncate it: refused, the content kept.
  EXPECT_EQ(KopirajDatoteko(Pot("a").c_str(), (imenik_ + "/./a").c_str()), KODA_KRSITEVSKUPNERABE);
  EXPECT_EQ(Preberi("a"), "vsebina");
  EXPECT_EQ(KopirajDatoteko(Pot("ni").c_str(), Pot("d").c_str()), KODA_NIDATOTEKE);
  EXPECT_FALSE(ObstajaDatoteka(Pot("d").c_str()));
  EXPECT_EQ(KopirajDatoteko(imenik_.c_str(), Pot("d").c_str()), KODA_DOSTOPZAVRNJEN);
}

TEST_F(DatotekeTest, CreateFolderWithEveryMissingParent) {
  const std::u16string globoko = PotU("a\\b/c");
  EXPECT_EQ(UstvariImenik(globoko.c_str()), 0);
  EXPECT_TRUE(std::filesystem::is_directory(Pot("a/b/c")));
  // Every folder exists: the last step's "already exists".
  EXPECT_EQ(UstvariImenik(globoko.c_str()), KODA_ZEOBSTAJA);
  EXPECT_EQ(UstvariImenik(PotU("a/b/c/").c_str()), KODA_ZEOBSTAJA);
  // A file on the way stops the walk with its own failure.
  Zapisi("f", "x");
  EXPECT_EQ(UstvariImenik(PotU("f/g").c_str()), KODA_NIPOTI);
  EXPECT_FALSE(std::filesystem::exists(Pot("f/g")));
  // Doubled separators and a leading double separator make no empty folder.
  EXPECT_EQ(UstvariImenik((u"/" + PotU("d//e")).c_str()), 0);
  EXPECT_TRUE(std::filesystem::is_directory(Pot("d/e")));
  EXPECT_EQ(UstvariImenik(nullptr), KODA_NAPACENPARAMETER);
}

TEST_F(DatotekeTest, CreateFolderPassesOverAFolderItMayNotCreate) {
  if (geteuid() == 0) GTEST_SKIP() << "the superuser may create anything";
  ASSERT_EQ(mkdir(Pot("zaprt").c_str(), 0500), 0);
  // Refused for lack of access: passed over, and as the last step returned.
  EXPECT_EQ(UstvariImenik(PotU("zaprt/x").c_str()), KODA_DOSTOPZAVRNJEN);
  // Passed over on the way down too; the next step then finds no path.
  EXPECT_EQ(UstvariImenik(PotU("zaprt/x/y").c_str()), KODA_NIPOTI);
  chmod(Pot("zaprt").c_str(), 0700);
}

TEST_F(DatotekeTest, CreateFolderTakesTheTemplatePermissions) {
  ASSERT_EQ(mkdir(Pot("predloga").c_str(), 0700), 0);
  ASSERT_EQ(chmod(Pot("predloga").c_str(), 0750), 0);
  EXPECT_EQ(UstvariImenik(PotU("x/y").c_str(), PotU("predloga").c_str()), 0);
  struct stat st;
  ASSERT_EQ(stat(Pot("x/y").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777 & ~0750u, 0u);
  EXPECT_EQ(UstvariImenik(PotU("z").c_str(), PotU("ni").c_str()), KODA_NIDATOTEKE);
}

}  // namespace
