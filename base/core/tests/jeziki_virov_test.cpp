/*
 * Checks a language and code page pair that owns a C run-time locale, the sorted list that holds
 * such pairs, and the helper that builds a locale from a UTF-16 name. List nodes are created by
 * the list, filled in by the caller, and then either linked or handed back.
 */
#include "base/core/jeziki_virov.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>

namespace {

TEST(JezikiVirovTest, LanguageGetsTheLocaleNamedAfterIt) {
  RJezikVirov privzeti;
  EXPECT_EQ(privzeti.jezik, 127u);
  EXPECT_EQ(privzeti.kodnaStran, -1);
  EXPECT_EQ(privzeti.lokal, nullptr);

  RJezikVirov slovenscina(1060, 1250);
  ASSERT_NE(slovenscina.lokal, nullptr);
  EXPECT_STREQ(slovenscina.lokal->name, "Slovenian_Slovenia.1250");

  RJezikVirov kopija(slovenscina);  // a locale of its own
  ASSERT_NE(kopija.lokal, nullptr);
  EXPECT_NE(kopija.lokal, slovenscina.lokal);
  EXPECT_STREQ(kopija.lokal->name, "Slovenian_Slovenia.1250");

  EXPECT_EQ(RJezikVirov(0x0411, 932).lokal, nullptr);  // a language the run time does not know
  EXPECT_EQ(RJezikVirov(1060, 1200).lokal, nullptr);   // a code page a locale cannot use
}

TEST(JezikiVirovTest, ListKeepsOneEntryPerLanguageInOrder) {
  RJezikiVirov seznam;
  const std::pair<uint32_t, int32_t> prevodi[] = {{1060, 1250}, {0x0409, 1252}, {1060, 1200}};
  for (const auto& [jezik, kodnaStran] : prevodi) {
    auto* n = seznam.Ustvari();
    ASSERT_NE(n, nullptr);
    n->vrednost = RJezikVirov(jezik, kodnaStran);
    // Getting the same pointer back means the node was linked. The third entry repeats 1060, so
    // its node stays outside the list and has to be released here.
    if (seznam.DodajEnolicno(n) != n) seznam.Sprosti(n);
  }
  ASSERT_EQ(seznam.stevilo, 2u);
  EXPECT_EQ(seznam.prvi->vrednost.jezik, 0x0409u);
  EXPECT_EQ(seznam.zadnji->vrednost.jezik, 1060u);
  EXPECT_EQ(seznam.zadnji->vrednost.kodnaStran, 1250);  // the first one stays
  // The key's code page stays -1, yet the 1250 entry is found: matching looks at the language
  // alone.
  RJezikVirov kljuc;
  kljuc.jezik = 1060;
  EXPECT_EQ(seznam.Najdi(seznam.prvi, &kljuc, true), seznam.zadnji);
}

TEST(JezikiVirovTest, LocaleFromAWideName) {
  const plat::CrtLocale* lokal = UstvariPodrocneNastavitve(LC_ALL, u"Slovenian_Slovenia.1250");
  ASSERT_NE(lokal, nullptr);
  EXPECT_EQ(lokal->codePage, 1250u);
  // The caller owns the locale and must free it.
  plat::FreeLocale(lokal);
  EXPECT_EQ(UstvariPodrocneNastavitve(LC_ALL, u"Klingon_Kronos.1250"), nullptr);
}

}  // namespace
