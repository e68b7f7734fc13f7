/*
 * Checks GetLocaleInfoW against a table of locales and fields, then its size query and its error
 * codes. Info wraps the call for the table test and turns a failure into a text that matches no
 * expected entry.
 */
#include "platform/locale_info.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/last_error.h"
#include "platform/win_error.h"

namespace plat {
namespace {

std::u16string Info(LCID locale, LCTYPE type) {
  WCHAR buffer[64];
  int n = GetLocaleInfoW(locale, type, buffer, 64);
  // The returned count includes the terminating zero, so it is dropped: "sl" comes back as 3 and
  // gives a string of 2.
  return n > 0 ? std::u16string(buffer, n - 1) : u"<failed>";
}

TEST(LocaleInfoTest, NamesOfTheLanguagesInUse) {
  // One row adds LOCALE_NOUSEROVERRIDE to the type, which must not disturb the lookup, and one
  // uses LOCALE_USER_DEFAULT, which must resolve to 0x0424.
  struct Case {
    LCID locale;
    LCTYPE type;
    const char16_t* expected;
  } cases[] = {
      {0x0424, LOCALE_SENGLANGUAGE, u"Slovenian"},
      {0x0424, LOCALE_SENGCOUNTRY, u"Slovenia"},
      {0x0424, LOCALE_SISO639LANGNAME, u"sl"},
      {0x0424, LOCALE_SISO3166CTRYNAME | LOCALE_NOUSEROVERRIDE, u"SI"},
      {LOCALE_USER_DEFAULT, LOCALE_ILANGUAGE, u"0424"},
      {0x0024, LOCALE_SENGCOUNTRY, u"Slovenia"},  // neutral: the main country
      {0x0409, LOCALE_SENGCOUNTRY, u"United States"},
      {0x0809, LOCALE_SISO3166CTRYNAME, u"GB"},
      {0x0407, LOCALE_SISO639LANGNAME, u"de"},
      {0x040C, LOCALE_ILANGUAGE, u"040c"},
      {0x041A, LOCALE_SENGLANGUAGE, u"Croatian"},
      {0x041C, LOCALE_SISO3166CTRYNAME, u"AL"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Info(c.locale, c.type), c.expected) << std::hex << c.locale << " " << c.type;
}

TEST(LocaleInfoTest, SizesAndFailures) {
  WCHAR buffer[3];
  EXPECT_EQ(GetLocaleInfoW(0x0424, LOCALE_SISO639LANGNAME, nullptr, 0), 3);
  EXPECT_EQ(GetLocaleInfoW(0x0424, LOCALE_SISO639LANGNAME, buffer, 3), 3);
  // Comparing three units rather than two includes the terminating zero in the check.
  EXPECT_EQ(std::u16string(buffer, 3), std::u16string(u"sl", 3));
  SetLastError(0);
  // "Slovenian" needs ten units with its zero, and the buffer has three.
  EXPECT_EQ(GetLocaleInfoW(0x0424, LOCALE_SENGLANGUAGE, buffer, 3), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  // An unsupported locale and, below, an unsupported field have their own error codes, distinct
  // from the one for a short buffer.
  EXPECT_EQ(GetLocaleInfoW(0x0411, LOCALE_SENGLANGUAGE, buffer, 3), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(GetLocaleInfoW(0x0424, 0x0002, buffer, 3), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_FLAGS);
}

}  // namespace
}  // namespace plat
