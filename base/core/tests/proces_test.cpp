/*
 * Asks for facts about the running process and compares them with what the system calls give:
 * program path, working directory, environment variables, and host with user name. Each getter is
 * called with a wide and an 8-bit string. The working directory and the environment belong to the
 * whole process, so the tests that change them put them back.
 */
#include "base/core/proces.h"
#include "tests/support/zacasna_mapa.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>

namespace {

// Widens byte by byte, which is right for ASCII alone.
std::u16string U(const std::string& s) { return std::u16string(s.begin(), s.end()); }

TEST(VrniPotModula, IsTheProgramFileInBothWidths) {
  char pot[PATH_MAX];
  // readlink writes no terminator, so its result is the sole source of the length.
  const ssize_t n = readlink("/proc/self/exe", pot, sizeof pot);
  ASSERT_GT(n, 0);
  const std::string pricakovana(pot, static_cast<size_t>(n));
  RNizU siroka;
  EXPECT_EQ(VrniPotModula(nullptr, siroka), 0);
  EXPECT_EQ(std::u16string(siroka.Besedilo()), U(pricakovana));
  RNizA ozka;
  EXPECT_EQ(VrniPotModula(plat::GetModuleHandleW(nullptr), ozka), 0);
  EXPECT_EQ(std::string(ozka.Besedilo()), pricakovana);
  // Another module: the mapped failure, the string empty.
  int tuj = 0;
  // The address of a local variable serves as a handle that belongs to no module. The failed call
  // must also empty the string that held the path.
  EXPECT_EQ(VrniPotModula(&tuj, siroka), KODA_NAPAKAPOTIMODULA);
  EXPECT_EQ(siroka.Dolzina(), 0u);
}

TEST(VrniPotModula, BufferGrowth) {
  struct {
    // The rows fit the size plus the larger of 128 and an eighth of it, rounded down to a multiple
    // of 128: 2000 + 250 = 2250 gives 2176.
    uint32_t velikost, naslednja;
  } primeri[] = {{260, 384}, {384, 512}, {896, 1024}, {1000, 1024}, {1024, 1152}, {2000, 2176}, {8192, 9216}};
  for (const auto& p : primeri) EXPECT_EQ(NaslednjaVelikostPoti(p.velikost), p.naslednja) << p.velikost;
}

class TrenutniImenikTest : public ::testing::Test {
 protected:
  // Saved before and restored after each test, so a test that stops early does not leave later
  // ones in another folder.
  void SetUp() override { staro_ = std::filesystem::current_path(); }
  void TearDown() override { std::filesystem::current_path(staro_); }
  std::filesystem::path staro_;
};

TEST_F(TrenutniImenikTest, GetAndSet) {
  const ZacasnaMapa mapa;
  // The system reports the working directory with links resolved, so the expected path is resolved
  // as well.
  const std::string imenik = std::filesystem::canonical(mapa.Koren()).string();
  EXPECT_EQ(NastaviTrenutniImenik(U(imenik).c_str()), 0);
  RNizU siroka;
  EXPECT_EQ(VrniTrenutniImenik(siroka), 0);
  EXPECT_EQ(std::u16string(siroka.Besedilo()), U(imenik));
  EXPECT_EQ(NastaviTrenutniImenik("/"), 0);
  RNizA ozka;
  EXPECT_EQ(VrniTrenutniImenik(ozka), 0);
  EXPECT_STREQ(ozka.Besedilo(), "/");
  EXPECT_EQ(NastaviTrenutniImenik((imenik + "/ni").c_str()), KODA_NIDATOTEKE);
}

TEST(VrniSpremenljivkoOkolja, ExactThenCaseInsensitiveAndFailures) {
  setenv("TAVRIN_PROC_A", "/data/\xC4\x8D", 1);
  // The two names differ just in case, which shows that an exact match wins over the first match
  // without regard to case.
  setenv("tavrin_proc_b", "spodaj", 1);
  setenv("TAVRIN_PROC_B", "zgoraj", 1);
  setenv("TAVRIN_PROC_PRAZNA", "", 1);
  setenv("TAVRIN_PROC_SLABA", "\xFF\xFE", 1);
  struct {
    const char* ime;
    T_KODA koda;
    std::u16string vrednost;
  } primeri[] = {
      {"TAVRIN_PROC_A", 0, u"/data/\u010D"},
      {"tavrin_proc_a", 0, u"/data/\u010D"},  // without regard to case
      {"tavrin_proc_b", 0, u"spodaj"},         // an exact match first
      {"TAVRIN_PROC_B", 0, u"zgoraj"},
      {"TAVRIN_PROC_PRAZNA", 0, u""},
      {"TAVRIN_PROC_NI", KODA_NAPAKAOKOLJA, u""},
      {"TAVRIN_PROC_SLABA", KODA_NAPAKAOKOLJA, u""},  // not UTF-8: a failure, not mangled text
      {"", KODA_NAPAKAOKOLJA, u""},
  };
  for (const auto& p : primeri) {
    // The old text shows that a failed read empties the string. An empty variable gives the same
    // text, so the code alone tells the two apart.
    RNizU siroka(u"prej");
    EXPECT_EQ(VrniSpremenljivkoOkolja(U(p.ime).c_str(), siroka), p.koda) << p.ime;
    EXPECT_EQ(std::u16string(siroka.Besedilo()), p.vrednost) << p.ime;
    RNizA ozka("prej");
    EXPECT_EQ(VrniSpremenljivkoOkolja(p.ime, ozka), p.koda) << p.ime;
  }
  RNizA ozka;
  ASSERT_EQ(VrniSpremenljivkoOkolja("TAVRIN_PROC_A", ozka), 0);
  // The variable is stored as UTF-8, and its two bytes C4 8D become the single byte E8.
  EXPECT_STREQ(ozka.Besedilo(), "/data/\xE8");  // code page 1250
  unsetenv("TAVRIN_PROC_A");
  unsetenv("tavrin_proc_b");
  unsetenv("TAVRIN_PROC_B");
  unsetenv("TAVRIN_PROC_PRAZNA");
  unsetenv("TAVRIN_PROC_SLABA");
}

TEST(VrniImeUporabnika, HostBackslashEffectiveUser) {
  char gostitelj[256] = {};
  // One byte is held back, so the zeroed buffer stays terminated even if the name is cut.
  ASSERT_EQ(gethostname(gostitelj, sizeof gostitelj - 1), 0);
  std::string pricakovano(gostitelj);
  // Without a dot find gives npos, and substr then keeps the whole name.
  pricakovano = pricakovano.substr(0, pricakovano.find('.'));
  const passwd* uporabnik = getpwuid(geteuid());
  ASSERT_NE(uporabnik, nullptr);
  pricakovano += "\\";
  pricakovano += uporabnik->pw_name;
  RNizU siroko;
  EXPECT_EQ(VrniImeUporabnika(siroko), 0);
  EXPECT_EQ(std::u16string(siroko.Besedilo()), U(pricakovano));
  RNizA ozko;
  EXPECT_EQ(VrniImeUporabnika(ozko), 0);
  EXPECT_EQ(std::string(ozko.Besedilo()), pricakovano);
}

}  // namespace
