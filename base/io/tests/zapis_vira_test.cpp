/*
 * Writes a resource to a test stream and checks the length, a short write and a resource that
 * cannot be found.
 */
#include "base/io/zapis_vira.h"

#include <gtest/gtest.h>

#include "base/io/tests/preskusni_tok.h"

namespace {

TEST(ZapisViraTest, WritesTheWholeResourceOrReportsAShortWrite) {
  RPreskusniTok tok;
  EXPECT_EQ(ZapisiVir(nullptr, plat::RT_VERSION, 1, &tok, 1060), 0);
  ASSERT_GT(tok.zapisano.size(), 52u);
  // The record begins with its length, low byte first; the casts stop bytes from 0x80 up turning
  // negative.
  EXPECT_EQ(static_cast<unsigned char>(tok.zapisano[0]) | (static_cast<unsigned char>(tok.zapisano[1]) << 8),
            static_cast<int>(tok.zapisano.size()));  // the record's own length

  RPreskusniTok kratek;
  kratek.sprejmeNaKlic = 10;
  EXPECT_EQ(ZapisiVir(nullptr, plat::RT_VERSION, 1, &kratek, 1060), KODA_NIPOMNILNIKA);
  EXPECT_EQ(ZapisiVir(nullptr, plat::RT_GROUP_ICON, 27904, &tok, 1060), KODA_NAPAKAISKANJA);
}

}  // namespace
