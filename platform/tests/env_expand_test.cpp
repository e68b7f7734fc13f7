/*
 * Checks the replacement of %NAME% by environment values, along with the size and error results of
 * the call. Expand asks for the size, converts and strips the terminator, so most checks compare
 * plain text.
 */
#include "platform/env_expand.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "platform/last_error.h"
#include "platform/win_error.h"

namespace plat {
namespace {

std::u16string Expand(const std::u16string& text) {
  DWORD needed = ExpandEnvironmentStringsW(text.c_str(), nullptr, 0);
  // The size includes the terminator, so even an empty text needs 1 and 0 can only mean failure.
  if (needed == 0) return u"(failed)";
  std::u16string out(needed, u'\0');
  EXPECT_EQ(ExpandEnvironmentStringsW(text.c_str(), out.data(), needed), needed);
  out.resize(needed - 1);
  return out;
}

TEST(ExpandEnvironment, NamesAreExpandedAndUnknownOnesStay) {
  setenv("TAVRIN_X", "/data/č", 1);
  // Two names differing just in case show that an exact match wins over a case-insensitive one.
  setenv("tavrin_mixed", "lower", 1);
  setenv("TAVRIN_MIXED", "upper", 1);
  struct {
    std::u16string in, out;
  } cases[] = {
      {u"%TAVRIN_X%/lex", u"/data/č/lex"},
      {u"%tavrin_x%", u"/data/č"},    // case-insensitive
      {u"%tavrin_mixed%", u"lower"},  // exact match first
      {u"%TAVRIN_MIXED%", u"upper"},
      {u"%TAVRIN_NONE%", u"%TAVRIN_NONE%"},
      {u"100% %TAVRIN_X%", u"100% /data/č"},  // stray % opens nothing
      {u"%%TAVRIN_X%", u"%/data/č"},
      {u"%TAVRIN_X", u"%TAVRIN_X"},
      {u"", u""},
  };
  for (const auto& c : cases) EXPECT_EQ(Expand(c.in), c.out);
  // Texts that look nothing up succeed whatever error an earlier call left.
  for (const auto& c : cases) {
    SetLastError(ERROR_NO_UNICODE_TRANSLATION);
    EXPECT_EQ(Expand(c.in), c.out);
  }
  SetLastError(ERROR_NO_UNICODE_TRANSLATION);
  // A pair of percent signs is not an escape and stays as it is.
  EXPECT_EQ(Expand(u"50%%"), u"50%%");
}

TEST(ExpandEnvironment, ShortBufferGetsTheSizeAndBadValuesFail) {
  setenv("TAVRIN_X", "abc", 1);
  char16_t out[3] = {u'q', u'q', u'q'};
  // "abc" and its terminator need 4 units; with 3 the size is returned and the buffer is left
  // untouched.
  EXPECT_EQ(ExpandEnvironmentStringsW(u"%TAVRIN_X%", out, 3), 4u);
  EXPECT_EQ(out[0], u'q');
  // These bytes are not UTF-8, so the value cannot be converted and the expansion fails.
  setenv("TAVRIN_BAD", "\xFF\xFE", 1);
  EXPECT_EQ(ExpandEnvironmentStringsW(u"%TAVRIN_BAD%", out, 3), 0u);
  EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);
  EXPECT_EQ(ExpandEnvironmentStringsW(nullptr, out, 3), 0u);
}

}  // namespace
}  // namespace plat
