/*
 * Checks the library version, the version and language records of files, and the detection of an
 * interactive station. The running test program serves as the sample file with a version record,
 * and /bin/sh as one without. The station check runs in a forked child, so that changing the
 * session and terminal does not touch the test process.
 */
#include "base/core/sistem.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/module.h"

namespace {

std::u16string PotProgramaU() {
  // The returned length sets the size of the string, so a result of 0 gives an empty path.
  char16_t pot[4096];
  return std::u16string(pot, plat::GetModuleFileNameW(nullptr, pot, 4096));
}

std::string PotPrograma() {
  char pot[4096];
  // readlink adds no terminating zero, so the length has to come from its result.
  ssize_t n = readlink("/proc/self/exe", pot, sizeof pot);
  return n > 0 ? std::string(pot, static_cast<size_t>(n)) : std::string();
}

TEST(SistemTest, LibraryVersion) {
  uint32_t zapakirana = 0, glavna = 0, gradnja = 0;
  const char16_t* besedilo = nullptr;
  EXPECT_EQ(VrniRazlicicoKnjiznice(&zapakirana, &glavna, nullptr, nullptr, &gradnja, &besedilo), 0);
  // Major version 10 (0x0A) sits in the top byte; the build number 15691 is not part of the packed
  // value.
  EXPECT_EQ(zapakirana, 0x0A000000u);
  EXPECT_EQ(glavna, 10u);
  EXPECT_EQ(gradnja, 15691u);
  EXPECT_EQ(std::u16string(besedilo), u"10.0");
}

TEST(SistemTest, FileVersionOfTheProgramAndOfOtherFiles) {
  // Starting from 9 shows that the expected zeros were really written.
  uint64_t v[4] = {9, 9, 9, 9};
  EXPECT_EQ(VrniRazlicicoDatoteke(PotProgramaU().c_str(), &v[0], &v[1], &v[2], &v[3]), 0);
  EXPECT_EQ(v[0], 4u);
  EXPECT_EQ(v[1], 16u);
  EXPECT_EQ(v[2], 0u);
  EXPECT_EQ(v[3], 0u);
  uint64_t glavna = 9;
  EXPECT_EQ(VrniRazlicicoDatoteke(PotPrograma().c_str(), &glavna, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(glavna, 4u);

  glavna = 9;
  EXPECT_EQ(VrniRazlicicoDatoteke("/bin/sh", &glavna, nullptr, nullptr, nullptr),
            KODA_NAPAKARAZLICICEDATOTEKE);
  EXPECT_EQ(VrniRazlicicoDatoteke(u"/nonexistent-file", &glavna, nullptr, nullptr, nullptr),
            KODA_NIDATOTEKE);
  EXPECT_EQ(glavna, 9u);  // untouched
}

TEST(SistemTest, LanguagesOfTheProgramsVersionRecord) {
  RJezikiVirov jeziki;
  // The entry put in beforehand shows that reading replaces the list: appending would give a count
  // of 2.
  jeziki.Dodaj(jeziki.UstvariKopijo(RJezikVirov()));
  EXPECT_EQ(PreberiJezikeDatoteke(PotProgramaU().c_str(), jeziki), 0);
  ASSERT_EQ(jeziki.stevilo, 1u);
  EXPECT_EQ(jeziki.prvi->vrednost.jezik, 1060u);
  EXPECT_EQ(jeziki.prvi->vrednost.kodnaStran, 1250);
  ASSERT_NE(jeziki.prvi->vrednost.lokal, nullptr);
  EXPECT_STREQ(jeziki.prvi->vrednost.lokal->name, "Slovenian_Slovenia.1250");

  EXPECT_EQ(PreberiJezikeDatoteke("/bin/sh", jeziki), 0);
  EXPECT_EQ(jeziki.stevilo, 0u);
}

// Runs JeInteraktivnaPostaja in a child in a session of its own, optionally
// with a pseudo-terminal as its controlling terminal; the child's exit
// status is the answer.
bool InteraktivnaVOtroku(bool sTerminalom) {
  pid_t otrok = fork();
  if (otrok == 0) {
    // The new session starts without a controlling terminal, even if the test itself was started
    // from one.
    setsid();
    if (sTerminalom) {
      int glavni = posix_openpt(O_RDWR | O_NOCTTY);
      if (glavni < 0 || grantpt(glavni) != 0 || unlockpt(glavni) != 0) _exit(3);
      if (open(ptsname(glavni), O_RDWR) < 0) _exit(3);  // becomes the controlling terminal
    }
    // _exit skips the exit handlers and buffered output inherited from the test process. Status 1
    // means interactive, 0 not interactive, and 3 that the pseudo-terminal could not be set up.
    _exit(JeInteraktivnaPostaja() ? 1 : 0);
  }
  int stanje = 0;
  waitpid(otrok, &stanje, 0);
  EXPECT_TRUE(WIFEXITED(stanje));
  EXPECT_NE(WEXITSTATUS(stanje), 3);
  return WEXITSTATUS(stanje) == 1;
}

TEST(SistemTest, InteractiveOnlyWithAControllingTerminal) {
  EXPECT_FALSE(InteraktivnaVOtroku(false));
  EXPECT_TRUE(InteraktivnaVOtroku(true));
  EXPECT_FALSE(JeNizkaRavenCelovitosti(nullptr));
}

}  // namespace
