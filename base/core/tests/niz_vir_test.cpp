/*
 * Loads string table entries of the running program into 16-bit and 8-bit strings, checks the
 * text, length and capacity left behind, and then lets one entry serve as a format.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/core/niz_format.h"
#include "platform/module.h"

namespace {

const plat::HMODULE kModul = plat::GetModuleHandleW(nullptr);

TEST(RNizUVir, LoadsEntriesWithExactCapacity) {
  RNizU s(kModul, 27910, 1060);
  EXPECT_EQ(std::u16string(s.podatki), u"Neznana napaka");
  // The text has 14 characters, and one more unit holds the terminator.
  EXPECT_EQ(s.kapaciteta, 15u);
  RNizU angleski(kModul, 27910, 0x0409);  // no English table: the Slovenian text
  EXPECT_EQ(std::u16string(angleski.podatki), u"Neznana napaka");
}

TEST(RNizAVir, LoadsEntriesInTheAnsiCodePage) {
  RNizA s(kModul, 27908, 1060);
  EXPECT_STREQ(s.podatki, "sloven\x9A\xE8ina");  // "slovenščina" in code page 1250
  RNizA prazen(kModul, 4, 1060);
  EXPECT_EQ(prazen.dolzina, 0u);
}

TEST(RNizUVir, AbsentEntryGivesEmptyString) {
  // The string starts with other text, so a failed load that left it unchanged would show.
  RNizU s(u"staro besedilo");
  EXPECT_EQ(s.NaloziVir(kModul, 4, 1060), 0u);  // id 4 has no text
  EXPECT_EQ(s.dolzina, 0u);
  EXPECT_TRUE(s.JeVrstici());
}

TEST(OblikujNizVira, UsesTheEntryAsFormat) {
  RNizU s;
  const uint64_t n = OblikujNizVira(s, kModul, 28661, 1060, nullptr, 2, u"OK");
  const std::u16string besedilo(s.podatki, n);
  EXPECT_NE(besedilo.find(u"odgovor:\n\nOK"), std::u16string::npos);
  EXPECT_EQ(besedilo.back(), u'K');
}

}  // namespace
