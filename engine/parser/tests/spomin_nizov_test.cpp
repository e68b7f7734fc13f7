// The text-keyed memo: answers by exact key bytes, the stamp that empties it,
// and the byte bound.
#include "engine/parser/spomin_nizov.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

TEST(SpominNizov, AnswersByTheExactKey) {
  RSpominNizov<int32_t> s(1 << 20);
  EXPECT_EQ(s.Najdi("(-SFR:[0])"), nullptr);
  s.Shrani("(-SFR:[0])", 7);
  // A key with a NUL inside is its own key, not its prefix.
  s.Shrani(std::string_view("(-SFR:[0])\0x", 12), 9);
  ASSERT_NE(s.Najdi("(-SFR:[0])"), nullptr);
  EXPECT_EQ(*s.Najdi("(-SFR:[0])"), 7);
  EXPECT_EQ(*s.Najdi(std::string_view("(-SFR:[0])\0x", 12)), 9);
  EXPECT_EQ(s.Najdi("(-SFR:[1])"), nullptr);
  EXPECT_EQ(s.Najdi("(-SFR:[0]"), nullptr);
  // The first answer stays.
  s.Shrani("(-SFR:[0])", 8);
  EXPECT_EQ(*s.Najdi("(-SFR:[0])"), 7);
}

TEST(SpominNizov, ANewStampEmptiesIt) {
  RSpominNizov<int32_t> s(1 << 20);
  s.Zig(5);
  s.Shrani("a", 1);
  s.Zig(5);
  EXPECT_NE(s.Najdi("a"), nullptr);
  s.Zig(6);
  EXPECT_EQ(s.Najdi("a"), nullptr);
  EXPECT_EQ(s.Velikost(), 0u);
}

TEST(SpominNizov, StaysWithinItsBytes) {
  RSpominNizov<int32_t> s(4096);
  for (int32_t i = 0; i < 10000; ++i) {
    s.Shrani(std::to_string(i) + std::string(20, 'x'), i);
    ASSERT_LT(s.Velikost(), 4096u / 64);
  }
  // The last answer is kept after the memo emptied itself for it.
  EXPECT_EQ(*s.Najdi("9999" + std::string(20, 'x')), 9999);
  // A key larger than the whole bound is not kept.
  s.Shrani(std::string(8192, 'y'), 1);
  EXPECT_EQ(s.Najdi(std::string(8192, 'y')), nullptr);
}

}  // namespace
