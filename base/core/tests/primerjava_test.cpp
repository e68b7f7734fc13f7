#include "base/core/primerjava.h"

#include <gtest/gtest.h>

namespace {

TEST(PrimerjajBinarno, PositionOfFirstDifference) {
  const struct { const char16_t* a; uint64_t la; const char16_t* b; uint64_t lb; int64_t r; } primeri[] = {
      {u"ab", 2, u"abc", 3, -3},
      {u"abc", 3, u"ab", 2, 3},
      {u"abc", 3, u"abc", 3, 0},
      {u"abx", 3, u"abc", 3, 3},
      {u"\uFFFF", 1, u"a", 1, 1},       // units are unsigned
      {u"abc", 2, u"abd", 2, 0},         // lengths end the texts
      {u"ab\0c", 4, u"ab", 2, 0},        // so does a 0
      {u"", 0, u"", 0, 0},
      {u"a", UINT64_MAX, u"b", UINT64_MAX, -1},
  };
  for (const auto& p : primeri) EXPECT_EQ(PrimerjajBinarno(p.a, p.la, p.b, p.lb), p.r);
}

TEST(PrimerjajBrezVelikosti, EightBit) {
  const struct { const char* a; uint64_t la; const char* b; uint64_t lb; int64_t r; } primeri[] = {
      {"POST", 4, "post", 4, 0},
      {"GET", 3, "GETX", 4, -4},
      {"abd", 3, "abc", 3, 3},
      {"ABC", UINT64_MAX, "abc", UINT64_MAX, 0},
      {"abcX", 3, "ABCY", 3, 0},
      {"a\xE8", 2, "A\xC8", 2, 0},     // c with caron in 1250, both cases
      {"\x80", 1, "a", 1, -1},          // bytes compare as signed values
      {"", 0, "a", 1, -1},
  };
  for (const auto& p : primeri)
    EXPECT_EQ(PrimerjajBrezVelikosti(p.a, p.la, p.b, p.lb, 0), p.r) << p.a << " " << p.b;
}

TEST(PrimerjajBrezVelikosti, WideForms) {
  EXPECT_EQ(PrimerjajBrezVelikosti(u"Content-Length", u"content-length", 0), 0);
  EXPECT_EQ(PrimerjajBrezVelikosti(u"\u010Cas", u"\u010Dasx", 0), -4);
  EXPECT_EQ(PrimerjajBrezVelikosti(u"\u01D1", u"\u01D2", 0), 0);
  EXPECT_EQ(PrimerjajBrezVelikosti(u"\u01D2", 1, u"\u01D1", 1, 0x0409), 0);
  EXPECT_EQ(PrimerjajBrezVelikosti(u"\u01D1x", u"\u01D2y", 1, 0), 0);
  // One count: stops there even when both go on.
  EXPECT_EQ(PrimerjajBrezVelikosti(u"abcX", u"ABCY", 3, 0), 0);
  EXPECT_EQ(PrimerjajBrezVelikosti(u"ab", u"abc", 3, 0), -3);
  EXPECT_EQ(PrimerjajBrezVelikosti(u"b", 1, u"ABC", 3, 0), 1);
  EXPECT_EQ(PrimerjajBrezVelikosti(u"\uFFFF", 1, u"a", 1, 0), 1);
}

TEST(PrimerjajBrezVelikosti, MixedWidths) {
  EXPECT_EQ(PrimerjajBrezVelikosti("Accept", 6, u"ACCEPT", 6, 0), 0);
  EXPECT_EQ(PrimerjajBrezVelikosti("Accep", 5, u"ACCEPT", 6, 0), -6);
  // A byte from 0x80 is smaller than every wide character, even its own.
  EXPECT_EQ(PrimerjajBrezVelikosti("\xE8", 1, u"\u010D", 1, 0), -1);
  EXPECT_EQ(PrimerjajBrezVelikosti("\xE8", 1, u"\x01", 1, 0), -1);
}

}  // namespace
