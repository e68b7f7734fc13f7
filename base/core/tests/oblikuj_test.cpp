/*
 * Formats into fixed buffers and checks the three kinds of result: a character count, a larger
 * size to retry with, or -1.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/core/niz_format.h"

namespace {

TEST(OblikujA, CountRetrySizeOrError) {
  char buf[300];
  EXPECT_EQ(OblikujA(buf, 16, "%d-%hs", nullptr, 42, "ab"), 5);
  EXPECT_STREQ(buf, "42-ab");
  const std::string dolgo(200, 'x');
  // 128 exceeds the capacity of 16, which tells a retry size from a count.
  EXPECT_EQ(OblikujA(buf, 16, "%hs", nullptr, dolgo.c_str()), 128);    // 16 + 128, rounded down
  EXPECT_EQ(OblikujA(buf, 1024, "%hs", nullptr, dolgo.c_str()), 200);
  EXPECT_EQ(OblikujA(buf, 16, "%n", nullptr), -1);
  char16_t siroki[16];
  EXPECT_EQ(OblikujU(siroki, 16, u"%u", nullptr, 7u), 1);
  EXPECT_EQ(std::u16string(siroki), u"7");
}

TEST(OblikujKratkoU, AtMost31CharactersAndTheMaximum) {
  char16_t buf[32];
  EXPECT_EQ(OblikujKratkoU(buf, 31, u"%d", 12345), 5);
  EXPECT_EQ(std::u16string(buf), u"12345");
  EXPECT_EQ(OblikujKratkoU(buf, 3, u"%d", 12345), -1);
  EXPECT_EQ(std::u16string(buf), u"123");
  const std::u16string dolgo(40, u'y');
  // A maximum of 100 is still held to 31, so the terminator fits in the 32 units of buf.
  EXPECT_EQ(OblikujKratkoU(buf, 100, u"%s", dolgo.c_str()), -1);
  EXPECT_EQ(std::u16string(buf), dolgo.substr(0, 31));
  EXPECT_EQ(OblikujKratkoU(buf, 31, u"%s", dolgo.substr(0, 31).c_str()), 31);
}

}  // namespace
