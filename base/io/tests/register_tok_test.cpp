/*
 * Checks that the raw bytes of a registry value reach a stream in one write, together with the
 * value's type, and that write and lookup failures come back as codes.
 */
#include <gtest/gtest.h>

#include "base/core/register.h"
#include "base/io/tests/preskusni_tok.h"
#include "platform/tests/registry_test_fixture.h"

using namespace plat;

namespace {

using RegisterVTok = RegistryFixture;

TEST_F(RegisterVTok, RawBytesOfAnyTypeGoToTheStreamInOneWrite) {
  RRegister r;
  ASSERT_EQ(r.Ustvari(HKEY_CURRENT_USER, u"Tok", KEY_ALL_ACCESS), 0);
  ASSERT_EQ(r.ZapisiNiz(u"besedilo", u"ab", true), 0);
  RPreskusniTok tok;
  uint32_t tip = 0;
  EXPECT_EQ(r.PreberiVTok(u"besedilo", &tip, &tok), 0);
  EXPECT_EQ(tip, REG_EXPAND_SZ);
  // Two UTF-16 characters and the terminator: 61 00 62 00 00 00.
  EXPECT_EQ(tok.zapisano, std::string("a\0b\0\0\0", 6));
  EXPECT_EQ(tok.zapisi, std::vector<uint64_t>{6});

  RPreskusniTok polno;
  polno.pisanjeNapakaPri = 0;
  EXPECT_EQ(r.PreberiVTok(u"besedilo", nullptr, &polno), KODA_NAPAKAPISANJA);
  EXPECT_EQ(r.PreberiVTok(u"missing", &tip, &tok), KODA_NIDATOTEKE);
  EXPECT_EQ(r.Zapri(), 0);
}

}  // namespace
