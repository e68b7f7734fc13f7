#include "base/core/kopica.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(Kopica, CreatedOnceAndShared) {
  EXPECT_NE(VrniKopico(), nullptr);
  EXPECT_EQ(VrniKopico(), VrniKopico());
}

TEST(PrilagodiPomnilnik, NullAndZeroAreNoOpsAndZeroFrees) {
  EXPECT_EQ(PrilagodiPomnilnik(nullptr, 0), nullptr);
  void* b = PrilagodiPomnilnik(nullptr, 10);
  ASSERT_NE(b, nullptr);
  std::memcpy(b, "0123456789", 10);
  b = PrilagodiPomnilnik(b, 100);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(std::memcmp(b, "0123456789", 10), 0);
  EXPECT_EQ(PrilagodiPomnilnik(b, 0), nullptr);  // freed: the sanitizer would see a leak otherwise
}

TEST(Kopica, ATestsRefusalFailsEveryWayOfAllocating) {
  static size_t vprasano = 0;
  NastaviPreskusDodelitve([](size_t bajtov) {
    vprasano = bajtov;
    return bajtov < 1000;
  });
  void* b = PrilagodiPomnilnik(nullptr, 100);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(vprasano, 100u);
  EXPECT_EQ(PrilagodiPomnilnik(b, 5000), nullptr);  // the old block stays valid
  EXPECT_EQ(VelikostBloka(b), 100u);
  EXPECT_EQ(PrilagodiPomnilnik(nullptr, 1000), nullptr);
  EXPECT_EQ(DodeliPocisceno(4096), nullptr);
  EXPECT_EQ(ZagotoviBlok(b, 2000, true), nullptr);  // replaced, so the old one is freed
  NastaviPreskusDodelitve(nullptr);
  b = PrilagodiPomnilnik(nullptr, 5000);
  EXPECT_NE(b, nullptr);
  SprostiPomnilnik(b);
}

TEST(ZagotoviBlok, KeepsShrinksOrReplaces) {
  void* b = ZagotoviBlok(nullptr, 64, true);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(VelikostBloka(b), 64u);
  EXPECT_EQ(ZagotoviBlok(b, 32, true), b);  // large enough, kept as it is
  EXPECT_EQ(VelikostBloka(b), 64u);
  b = ZagotoviBlok(b, 32, false);  // shrunk to exactly the size
  EXPECT_EQ(VelikostBloka(b), 32u);
  b = ZagotoviBlok(b, 4096, true);  // replaced: content not kept
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(VelikostBloka(b), 4096u);
  SprostiPomnilnik(b);
}

}  // namespace
