#include "service/tavrin_servis.h"

#include <gtest/gtest.h>

#include <string>

#include "service/tavrin_odjemalec.h"
#include "service/tavrin_sprejemnik.h"

namespace {

TEST(TavrinServis, NameControlsAndInstallationValues) {
  RTavrinServis s;
  EXPECT_EQ(std::u16string(s.VrniIme()), u"Tavrin");
  s.NastaviSprejeteUkaze();
  EXPECT_EQ(s.stanje.dwControlsAccepted, 5u);  // stop and shutdown; no pause
  T_NASTAVITVESERVISA n{};
  s.VrniNastavitveNamestitve(&n);
  EXPECT_EQ(std::u16string(n.prikaznoIme), u"Pravopisni stre\u017enik Korvel Tarvek");
  EXPECT_EQ(std::u16string(n.racun), u"NT AUTHORITY\\NetworkService");
  EXPECT_EQ(std::u16string(n.geslo), u"");
  EXPECT_EQ(n.obdobjePonastavitve, 3600000u);
  ASSERT_EQ(n.steviloUkrepov, 1u);
  EXPECT_EQ(n.ukrepi[0].vrsta, 1u);
  EXPECT_EQ(n.ukrepi[0].zakasnitev, 10000u);
}

TEST(TavrinServis, WhileStoppingNewThreadsAreNotStarted) {
  RTavrinServis s;
  EXPECT_FALSE(s.PreveriKonec());
  s.dogodekUstavi.Sprosti();
  EXPECT_TRUE(s.PreveriKonec());
  // A connection or an acceptor handed over now is disposed of at once
  // (the sanitizer sees that it is freed) and never listed.
  EXPECT_EQ(s.DodajOdjemalca(new RTavrinOdjemalecVtic(&s)), 0);
  EXPECT_EQ(s.DodajSprejemnik(new RTavrinSprejemnikVtic(&s)), 0);
  EXPECT_EQ(s.odjemalci.stevilo, 0u);
  EXPECT_EQ(s.sprejemniki.stevilo, 0u);
}

}  // namespace
