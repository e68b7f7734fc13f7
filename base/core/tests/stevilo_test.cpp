/*
 * Checks the integer parser with a table of texts, run as UTF-16 and then as narrow characters. A
 * call gives the value, the index where parsing stopped, and flags for a minus sign and for
 * overflow. The minus is only flagged; the value stays the magnitude.
 */
#include "base/core/stevilo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Primer {
  std::u16string besedilo;
  uint32_t osnova;
  uint64_t vrednost;
  uint64_t konec;
  uint8_t zastavice;
};

TEST(RazcleniStevilo, CasesInBothWidths) {
  // Base 0 takes the base from the prefix: 0x1F gives 31 and 017 gives 15. On overflow the value
  // keeps the digits that still fitted, while the end moves past the rest: 18446744073709551616
  // gives 1844674407370955161 with end 20.
  const Primer primeri[] = {
      {u"  -42", 10, 42, 5, RAZCLENI_MINUS},
      {u"+7", 10, 7, 2, 0},
      {u"0x1F", 0, 31, 4, 0},
      {u"017", 0, 15, 3, 0},
      {u"0", 0, 0, 1, 0},
      {u"0x", 0, 0, 2, 0},
      {u"0X1f", 16, 31, 4, 0},
      {u"0x", 16, 0, 2, 0},
      {u"ff", 16, 255, 2, 0},
      {u"zz", 36, 1295, 2, 0},
      {u"101", 2, 5, 3, 0},
      {u"12z", 10, 12, 2, 0},
      {u"z", 10, 0, 0, 0},
      {u"", 10, 0, 0, 0},
      {u"   ", 10, 0, 3, 0},
      {u"-", 10, 0, 1, RAZCLENI_MINUS},
      {u"\u00A0" u"5", 10, 5, 2, 0},   // no-break space is white space
      {u"99999999999999999999", 10, 9999999999999999999u, 20, RAZCLENI_PRELIV},
      {u"18446744073709551615", 10, UINT64_MAX, 20, 0},
      {u"18446744073709551616", 10, 1844674407370955161u, 20, RAZCLENI_PRELIV},
      {u"12\0" u"34", 10, 12, 2, 0},
  };
  for (const auto& p : primeri) {
    uint64_t konec = 99;
    uint8_t z = 99;
    EXPECT_EQ(RazcleniStevilo(p.besedilo.data(), p.besedilo.size(), &konec, p.osnova, &z),
              p.vrednost);
    EXPECT_EQ(konec, p.konec);
    EXPECT_EQ(z, p.zastavice);

    const std::string ozko(p.besedilo.begin(), p.besedilo.end());
    // The narrow copy keeps one byte per character, so the comparison is made only for the ASCII
    // texts.
    if (p.besedilo.find(u'\u00A0') != std::u16string::npos) continue;
    konec = 99;
    z = 99;
    EXPECT_EQ(RazcleniStevilo(ozko.data(), ozko.size(), &konec, p.osnova, &z), p.vrednost);
    EXPECT_EQ(konec, p.konec);
    EXPECT_EQ(z, p.zastavice);
  }
}

TEST(RazcleniStevilo32, OverflowAt32Bits) {
  uint64_t konec;
  uint8_t z;
  EXPECT_EQ(RazcleniStevilo32(u"4294967295", 10, &konec, 10, &z), UINT32_MAX);
  EXPECT_EQ(z, 0);
  // The last digit, 6, no longer fits in 32 bits: it is dropped from the value but still passed
  // over, so the end is 10, at the x.
  EXPECT_EQ(RazcleniStevilo32(u"4294967296x", 11, &konec, 10, &z), 429496729u);
  EXPECT_EQ(z, RAZCLENI_PRELIV);
  EXPECT_EQ(konec, 10u);
  // With this length only the terminating zero stops the parse. The eight f digits fill 32 bits
  // exactly, so there is no overflow.
  EXPECT_EQ(RazcleniStevilo32(u"-ffffffff", UINT64_MAX, nullptr, 16, &z), UINT32_MAX);
  EXPECT_EQ(z, RAZCLENI_MINUS);
}

TEST(RazcleniStevilo, LengthEndsTheTextAndNullIsSafe) {
  uint64_t konec;
  EXPECT_EQ(RazcleniStevilo("12345", 3, &konec, 10, nullptr), 123u);
  EXPECT_EQ(konec, 3u);
  EXPECT_EQ(RazcleniStevilo(static_cast<const char*>(nullptr), 5, &konec, 10, nullptr), 0u);
  EXPECT_EQ(RazcleniStevilo("0x", 1, &konec, 16, nullptr), 0u);  // "0" then the end
  EXPECT_EQ(konec, 1u);
}

}  // namespace
