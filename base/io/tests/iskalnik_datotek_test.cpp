/*
 * Runs wildcard searches against real files in a temporary folder that the fixture fills with
 * three files and a folder. A search is opened with a pattern, read one entry at a time until a
 * nonzero code comes back, then closed. The tests check which names match, what each found entry
 * holds, and which codes tell an absent match from an absent folder.
 */
#include "base/io/iskalnik_datotek.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "base/core/datum.h"
#include "base/io/fiz_datoteka.h"
#include "tests/support/zacasna_mapa.h"
#include "platform/file.h"

namespace {

// Keeps the low byte of each unit up to the closing 0, which is enough because the names used here
// are plain ASCII.
std::string Ascii(const char16_t* s) {
  std::string r;
  for (; *s; ++s) r.push_back(static_cast<char>(*s));
  return r;
}

class IskalnikTest : public ::testing::Test {
 protected:
  // The mixed case of the names and the folder called sub.dll are deliberate: patterns must ignore
  // case and must return folders as well as files. The one byte in readme.txt is the size checked
  // later.
  void SetUp() override {
    mapa.Zapisi("Tavrin.SL.dll", "12345");
    mapa.Zapisi("tavrin.en.DLL", "");
    mapa.Zapisi("readme.txt", "x");
    std::filesystem::create_directory(mapa.Pot("sub.dll"));
  }
  // The set makes the result independent of the order in which the folder is listed. The loop also
  // runs after a failed Odpri and relies on the first read then returning a nonzero code.
  std::set<std::string> Najdi(const std::u16string& vzorec, T_KODA* koda = nullptr) {
    std::set<std::string> imena;
    RIskalnikDatotek isk;
    const T_KODA r = isk.Odpri(vzorec.c_str());
    if (koda) *koda = r;
    T_NAJDENADATOTEKA z;
    while (isk.PreberiNaslednjo(&z) == 0) imena.insert(Ascii(z.ime));
    isk.Zapri();
    return imena;
  }
  ZacasnaMapa mapa;
};

TEST_F(IskalnikTest, PatternsMatchWithoutRegardToCase) {
  EXPECT_EQ(Najdi(mapa.PotU("*.dll")), (std::set<std::string>{"Tavrin.SL.dll", "tavrin.en.DLL", "sub.dll"}));
  EXPECT_EQ(Najdi(mapa.PotU("TAVRIN.??.dll")), (std::set<std::string>{"Tavrin.SL.dll", "tavrin.en.DLL"}));
  EXPECT_EQ(Najdi(mapa.PotU("*.*")).count("readme.txt"), 1u);
}

TEST_F(IskalnikTest, OneMatchThenNoMore) {
  RIskalnikDatotek isk;
  ASSERT_EQ(isk.Odpri((mapa.PotU("") + u"README.TXT").c_str()), 0);
  T_NAJDENADATOTEKA z;
  ASSERT_EQ(isk.PreberiNaslednjo(&z), 0);
  EXPECT_EQ(Ascii(z.pot), mapa.Pot("readme.txt"));
  EXPECT_EQ(Ascii(z.ime), "readme.txt");
  EXPECT_EQ(z.velikost, 1u);
  // The short name is expected to be empty, not a copy of the long one.
  EXPECT_EQ(z.kratkoIme[0], 0);
  EXPECT_EQ(z.atributi, plat::FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(isk.PreberiNaslednjo(&z), KODA_NIVECELEMENTOV);
  EXPECT_EQ(isk.Zapri(), 0);
  EXPECT_EQ(isk.Zapri(), KODA_NICNEDELA);
}

TEST_F(IskalnikTest, BackslashesAndBareNames) {
  std::u16string vzorec = mapa.PotU("");
  // Swaps the folder's trailing separator for a backslash, so the pattern mixes both kinds.
  vzorec.back() = u'\\';
  vzorec += u"sub.*";
  RIskalnikDatotek isk;
  ASSERT_EQ(isk.Odpri(vzorec.c_str()), 0);
  T_NAJDENADATOTEKA z;
  ASSERT_EQ(isk.PreberiNaslednjo(&z), 0);
  EXPECT_EQ(Ascii(z.pot), mapa.Pot("sub.dll"));  // written with `/`
  EXPECT_TRUE(z.atributi & plat::FILE_ATTRIBUTE_DIRECTORY);
  isk.Zapri();

  // Without a folder the paths are the bare names (relative to the current folder).
  const auto prej = std::filesystem::current_path();
  // The current folder belongs to the whole process, so it is put back at the end for the tests
  // that follow.
  std::filesystem::current_path(mapa.Pot(""));
  EXPECT_EQ(Najdi(u"*.txt"), (std::set<std::string>{"readme.txt"}));
  RIskalnikDatotek gol;
  ASSERT_EQ(gol.Odpri(u"readme.*"), 0);
  gol.PreberiNaslednjo(&z);
  EXPECT_EQ(Ascii(z.pot), "readme.txt");
  gol.Zapri();
  std::filesystem::current_path(prej);
}

TEST_F(IskalnikTest, NothingMatchingOrNoFolder) {
  T_KODA koda = 0;
  EXPECT_TRUE(Najdi(mapa.PotU("*.exe"), &koda).empty());
  EXPECT_EQ(koda, KODA_NIDATOTEKE);
  EXPECT_TRUE(Najdi(mapa.PotU("ni/*.dll"), &koda).empty());
  EXPECT_EQ(koda, KODA_NIPOTI);
  RIskalnikDatotek isk;
  // After an Odpri that found nothing, reading reports no more entries and closing has nothing to
  // do.
  isk.Odpri(mapa.PotU("*.exe").c_str());
  T_NAJDENADATOTEKA z;
  EXPECT_EQ(isk.PreberiNaslednjo(&z), KODA_NIVECELEMENTOV);
  EXPECT_EQ(isk.Zapri(), KODA_NICNEDELA);
}

TEST_F(IskalnikTest, LongNamesAreCutToTheField) {
  std::string dolgo(250, 'd');
  std::filesystem::create_directory(mapa.Pot(dolgo));
  // The folder's 250 characters, a separator and these 200 make at least 451, well beyond the 259
  // that the path field keeps before its closing 0.
  const std::string ime(200, 'n');
  std::ofstream(mapa.Pot(dolgo + "/" + ime)) << "";
  RIskalnikDatotek isk;
  ASSERT_EQ(isk.Odpri(mapa.PotU(dolgo + "/n*").c_str()), 0);
  T_NAJDENADATOTEKA z;
  ASSERT_EQ(isk.PreberiNaslednjo(&z), 0);
  EXPECT_EQ(std::char_traits<char16_t>::length(z.pot), 259u);
  EXPECT_EQ(Ascii(z.pot), mapa.Pot(dolgo + "/" + ime).substr(0, 259));
}

TEST_F(IskalnikTest, TimesAreThoseOfTheFile) {
  const int64_t cas = RDatum(15, 3, 2021, 10, 20, 30, 400).vrednost;
  {
    // The inner block destroys the file object before the search starts. The access time is set
    // 1000 higher than the change time so that swapped fields would show.
    RFizDatoteka d(mapa.PotU("readme.txt").c_str(), 0x0003);
    ASSERT_EQ(d.NastaviCasSpremembe(cas), 0);
    ASSERT_EQ(d.NastaviCasDostopa(cas + 1000), 0);
  }
  RIskalnikDatotek isk;
  ASSERT_EQ(isk.Odpri(mapa.PotU("readme.txt").c_str()), 0);
  T_NAJDENADATOTEKA z;
  ASSERT_EQ(isk.PreberiNaslednjo(&z), 0);
  EXPECT_EQ(z.sprememba, cas);
  EXPECT_EQ(z.dostop, cas + 1000);
  EXPECT_NE(z.ustvarjena, CAS_NEZNAN);
}

}  // namespace
