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

}  // namespace
