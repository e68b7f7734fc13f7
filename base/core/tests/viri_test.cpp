/*
 * Checks string-table look-ups, copies of the texts into caller buffers, raw resources by type and
 * id, and the choice of an icon image. The text checks read the module that a null handle selects,
 * so ids and lengths here are tied to its string table. Niz turns the pointer and length from
 * PoisciNizVira into a comparable string, while SkupinaIkon builds icon groups in memory. The
 * tests also pin down what must stay untouched, such as buffer units past the copied text.
 */
#include "base/core/viri.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/last_error.h"

namespace {

constexpr plat::LANGID kSlovenscina = 1060;

// An absent entry becomes an empty string. The look-up promises no terminator, so the text is
// built from the returned length.
std::u16string Niz(uint32_t id, plat::LANGID jezik = kSlovenscina) {
  const char16_t* besedilo = nullptr;
  uint32_t dolzina = PoisciNizVira(nullptr, id, &besedilo, jezik);
  return dolzina ? std::u16string(besedilo, dolzina) : std::u16string();
}

TEST(ViriTest, GivenTextsComeBackExactly) {
  const char16_t* besedilo = nullptr;
  // 27910 >> 4 is 1744 and 27910 & 15 is 6, so this is entry 6 of block 1745.
  EXPECT_EQ(PoisciNizVira(nullptr, 27910, &besedilo, kSlovenscina), 14u);
  EXPECT_EQ(std::u16string(besedilo, 14), u"Neznana napaka");
  EXPECT_EQ(besedilo[14], 0);  // stored with its closing 0
  EXPECT_EQ(Niz(27908), u"sloven\u0161\u010Dina");
  EXPECT_EQ(Niz(2), u"Pravopisni stre\u017Enik Korvel Tarvek");
  EXPECT_EQ(Niz(28656), u"sl");
  EXPECT_EQ(Niz(27910 + 71), u"Nadomestljiva (morda tujkasta) uporaba  v stavku");
  EXPECT_EQ(Niz(27910 + 133), u"Napa\u010Den prihodnjik");
  EXPECT_EQ(Niz(28044), u"<ni razlage>");
  EXPECT_EQ(Niz(28044 + 101),
            u"Ta datum ni mogo\u010D, ustrezno popravite datum.\r\n\r\n"
            u"\u2022 Namesto: Pri\u0161el bo 31. aprila.\r\n"
            u"\u2022 Poskusite: Pri\u0161el bo 1. maja.");
  EXPECT_EQ(Niz(28661), u"Program je tehni\u010Dno poro\u010Dilo o napaki poslal Korvelovemu "
                        u"stre\u017Eniku, ki je vrnil naslednji odgovor:\n\n%.*ls");
}

TEST(ViriTest, EveryErrorTypeHasANameAndAnExplanation) {
  // Names take ids 27910 to 28043 and explanations 28044 to 28177; the ranges touch, so a further
  // name would run into the first explanation.
  for (uint32_t vrsta = 0; vrsta < 134; ++vrsta) {
    EXPECT_FALSE(Niz(27910 + vrsta).empty()) << vrsta;
    const std::u16string razlaga = Niz(28044 + vrsta);
    // Types 0 and 39 to 48 have no explanation; every other one closes with
    // an example pair.
    if (vrsta == 0 || (vrsta >= 39 && vrsta <= 48)) {
      EXPECT_EQ(razlaga, u"<ni razlage>") << vrsta;
    } else if (vrsta != 35) {
      EXPECT_NE(razlaga.find(u"\r\n\r\n\u2022 Namesto: "), std::u16string::npos) << vrsta;
    }
  }
  // Nothing follows type 133's explanation.
  EXPECT_TRUE(Niz(28044 + 134).empty());
  EXPECT_EQ(Niz(27910 + 104), u"Najbr\u017e manjka velika za\u010detnica na za\u010detku odstavka");
}

TEST(ViriTest, AbsentEntriesGiveZeroNullAndTheResourceCode) {
  // 27905 and 27909 are entries 1 and 5 of the block that also holds 27910, 40000 belongs to block
  // 2501, and 0x10000 exceeds 16 bits and is turned away before a resource is searched.
  for (uint32_t id : {27905u, 27909u, 40000u, 0x10000u}) {
    // Starts non-null so that the check below proves the look-up wrote the null.
    const char16_t* besedilo = u"x";
    EXPECT_EQ(PoisciNizVira(nullptr, id, &besedilo, kSlovenscina), 0u) << id;
    EXPECT_EQ(besedilo, nullptr);
    besedilo = u"x";
    EXPECT_EQ(VrniNizVira(nullptr, id, &besedilo, kSlovenscina), KODA_NIVIRA) << id;
    EXPECT_EQ(besedilo, nullptr);
  }
  const char16_t* besedilo = nullptr;
  EXPECT_EQ(VrniNizVira(nullptr, 27910, &besedilo, kSlovenscina), 0);
  EXPECT_EQ(std::u16string(besedilo), u"Neznana napaka");
}

TEST(ViriTest, ClientsWithoutATableGetTheSlovenianTexts) {
  // 0x0024 and 0x7C24 share primary language 0x24 with Slovenian (1060 is 0x0424); 0x0409 and
  // 0x0407 do not and depend on the later fallbacks.
  for (plat::LANGID jezik : {0x0000, 0x0400, 0x0800, 0x0409, 0x0407, 0x0024, 0x7C24})
    EXPECT_EQ(Niz(27910, jezik), u"Neznana napaka") << std::hex << jezik;
}

TEST(ViriTest, ReadIntoAStringAndCopyIntoABuffer) {
  RNizU niz(u"prej");
  EXPECT_EQ(PreberiNizVira(nullptr, 27910, niz, kSlovenscina), 0);
  EXPECT_EQ(std::u16string(niz.Besedilo(), niz.Dolzina()), u"Neznana napaka");
  EXPECT_EQ(PreberiNizVira(nullptr, 27905, niz, kSlovenscina), KODA_NIVIRA);
  EXPECT_EQ(niz.Dolzina(), 14u);  // unchanged

  char16_t medpomnilnik[8];
  // The fill shows which units a copy wrote: five give "Nezna", then the two of "sl" replace only
  // the start and leave "zna" standing.
  std::fill(std::begin(medpomnilnik), std::end(medpomnilnik), u'#');
  EXPECT_EQ(KopirajNizVira(nullptr, 27910, medpomnilnik, 5, kSlovenscina), 0);
  EXPECT_EQ(std::u16string(medpomnilnik, 8), u"Nezna###");
  EXPECT_EQ(KopirajNizVira(nullptr, 28656, medpomnilnik, 8, kSlovenscina), 0);
  EXPECT_EQ(std::u16string(medpomnilnik, 8), u"slzna###");
  EXPECT_EQ(KopirajNizVira(nullptr, 27905, medpomnilnik, 8, kSlovenscina), KODA_NIVIRA);
}

TEST(ViriTest, CopyIntoAnEightBitBufferInACodePage) {
  char medpomnilnik[16];
  std::fill(std::begin(medpomnilnik), std::end(medpomnilnik), '#');
  // In code page 1250 the 11 letters take 11 bytes, so the twelfth is still the fill; in UTF-8 the
  // two caron letters take two bytes each, 13 in all.
  EXPECT_EQ(KopirajNizViraOzki(nullptr, 27908, medpomnilnik, 16, kSlovenscina, 1250), 0);
  EXPECT_EQ(std::string(medpomnilnik, 12), "sloven\x9A\xE8ina#");  // no terminator
  EXPECT_EQ(KopirajNizViraOzki(nullptr, 27908, medpomnilnik, 16, kSlovenscina, 65001), 0);
  EXPECT_EQ(std::string(medpomnilnik, 13), "sloven\xC5\xA1\xC4\x8Dina");
  EXPECT_LT(KopirajNizViraOzki(nullptr, 27908, medpomnilnik, 5, kSlovenscina, 1250), 0);  // too small
  EXPECT_EQ(KopirajNizViraOzki(nullptr, 27905, medpomnilnik, 16, kSlovenscina, 1250), KODA_NIVIRA);
}

TEST(ViriTest, OtherResourcesByTypeAndId) {
  const void* podatki = nullptr;
  plat::DWORD velikost = 0;
  EXPECT_EQ(NaloziVir(nullptr, plat::RT_VERSION, 1, &podatki, &velikost, kSlovenscina), 0);
  EXPECT_NE(podatki, nullptr);
  EXPECT_GT(velikost, 52u);
  // The program carries no icon images.
  EXPECT_EQ(NaloziVir(nullptr, plat::RT_GROUP_ICON, 27904, &podatki, &velikost, 0),
            KODA_NAPAKAISKANJA);
}

// An icon group with the given images (width = height, bit count, id).
std::vector<uint8_t> SkupinaIkon(std::initializer_list<std::array<int, 3>> slike) {
  std::vector<uint8_t> g = {0, 0, 1, 0, static_cast<uint8_t>(slike.size()), 0};
  for (const auto& [velikost, bitov, id] : slike) {
    // A width of 256 does not fit the byte and is stored as 0. The image size in bytes 8 to 11 is
    // not read by the choice.
    const uint8_t vnos[14] = {static_cast<uint8_t>(velikost), static_cast<uint8_t>(velikost), 0, 0, 1, 0,
                              static_cast<uint8_t>(bitov), 0, 0, 1, 0, 0,
                              static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8)};
    g.insert(g.end(), vnos, vnos + 14);
  }
  return g;
}

TEST(ViriTest, IconImageChoicePrefersDepthThenSize) {
  const auto g = SkupinaIkon({{16, 8, 1}, {32, 32, 2}});
  // Image 1 has the exact size but only 8 bits, so image 2 wins despite its distance of 32.
  EXPECT_EQ(IzberiSlikoIkone(g.data(), 16, 16, 32), 2);  // same depth first
  EXPECT_EQ(IzberiSlikoIkone(g.data(), 16, 16, 24), 2);  // depth at least 24
  EXPECT_EQ(IzberiSlikoIkone(g.data(), 16, 16, 48), 1);  // all images, nearest size
  EXPECT_EQ(IzberiSlikoIkone(g.data(), 16, 16, 0), 2);   // no display: 24

  const auto siroka = SkupinaIkon({{0, 32, 7}, {48, 32, 8}, {20, 32, 9}});
  // Width and height differences are added: 64 for the 48-pixel image, 8 for the 20-pixel one.
  EXPECT_EQ(IzberiSlikoIkone(siroka.data(), 16, 16, 32), 9);  // 256 wide is never chosen
  const auto enaki = SkupinaIkon({{20, 32, 3}, {12, 32, 4}});
  // 20 and 12 are both 8 away, and only a smaller distance replaces an earlier choice.
  EXPECT_EQ(IzberiSlikoIkone(enaki.data(), 16, 16, 32), 3);  // first on ties
  EXPECT_EQ(IzberiSlikoIkone(SkupinaIkon({}).data(), 16, 16, 32), 0);
}

}  // namespace
