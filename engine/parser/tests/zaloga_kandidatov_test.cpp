// The free list of candidate copies: copies alive at the same time are
// distinct blocks, a copy given back is taken again (last back, first out),
// and one kept across nested takes keeps what was written into it.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/parser/zaloga_kandidatov.h"

namespace {

TEST(ZalogaKandidatov, NestedCopiesAreDistinctAndReused) {
  RZalogaKandidatov zaloga;
  const T_STANJE_ANALIZE* prva = nullptr;
  const T_STANJE_ANALIZE* druga = nullptr;
  {
    RKandidat zunanji(zaloga);
    ASSERT_NE(zunanji.get(), nullptr);
    std::memset(static_cast<void*>(zunanji.get()), 0, sizeof(T_STANJE_ANALIZE));
    zunanji.get()->Ocena = 42;
    prva = zunanji.get();
    {
      RKandidat notranji(zaloga);
      ASSERT_NE(notranji.get(), nullptr);
      EXPECT_NE(notranji.get(), zunanji.get());
      notranji.get()->Ocena = 7;
      druga = notranji.get();
    }
    // The inner level's block comes back at the next take of that level.
    RKandidat ponovno(zaloga);
    EXPECT_EQ(ponovno.get(), druga);
    EXPECT_EQ(zunanji.get()->Ocena, 42);
  }
  // Both blocks are free again: the last one given back comes out first.
  RKandidat a(zaloga);
  RKandidat b(zaloga);
  EXPECT_EQ(a.get(), prva);
  EXPECT_EQ(b.get(), druga);
}

}  // namespace
