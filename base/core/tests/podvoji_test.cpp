/*
 * Copies wide text into new heap blocks, which the caller frees with SprostiPomnilnik, and checks
 * their exact size.
 */
#include "base/core/podvoji.h"

#include <gtest/gtest.h>

#include "base/core/kopica.h"

namespace {

TEST(PodvojiU, CopiesWithAndWithoutTerminator) {
  char16_t* a = PodvojiU(u"\u010Dasa");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(std::u16string(a), u"\u010Dasa");
  EXPECT_EQ(VelikostBloka(a), 5 * sizeof(char16_t));
  SprostiPomnilnik(a);

  char16_t* b = PodvojiU(u"abcdef", 3);
  ASSERT_NE(b, nullptr);
  // With a count the block holds just those units and no terminator.
  EXPECT_EQ(VelikostBloka(b), 3 * sizeof(char16_t));
  EXPECT_EQ(std::u16string(b, 3), u"abc");
  SprostiPomnilnik(b);

  EXPECT_EQ(PodvojiU(nullptr), nullptr);
}

}  // namespace
