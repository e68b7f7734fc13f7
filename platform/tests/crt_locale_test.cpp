/*
 * Checks how locale names are resolved to a canonical name, an LCID and a code page, and the
 * system defaults that fill in missing parts. Those defaults are Slovenian with ANSI page 1250 and
 * OEM page 852. Each created locale is held in a LocalePtr, which hands it back to FreeLocale.
 */
#include "platform/crt_locale.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/system_locale.h"

namespace plat {
namespace {

struct LocaleDeleter {
  void operator()(const CrtLocale* locale) const { FreeLocale(locale); }
};
using LocalePtr = std::unique_ptr<const CrtLocale, LocaleDeleter>;

// A missing part is filled in: "German_Germany" takes its language's page 1252, while ".1252"
// keeps the default language and changes just the page. Language names match in any case and come
// back in canonical spelling.
TEST(CrtLocale, KnownNames) {
  struct Case {
    const char* name;
    const char* canonical;
    LCID lcid;
    uint32_t codePage;
  } cases[] = {
      {"C", "C", LOCALE_INVARIANT, 0},
      {".ACP", "Slovenian_Slovenia.1250", 0x0424, 1250},
      {".OCP", "Slovenian_Slovenia.852", 0x0424, 852},
      {"Slovenian_Slovenia.1250", "Slovenian_Slovenia.1250", 0x0424, 1250},
      {"slovenian_slovenia.1250", "Slovenian_Slovenia.1250", 0x0424, 1250},
      {"English_United States.1252", "English_United States.1252", 0x0409, 1252},
      {"German_Germany.1252", "German_Germany.1252", 0x0407, 1252},
      {"French_France.1252", "French_France.1252", 0x040C, 1252},
      {"Croatian_Croatia.1250", "Croatian_Croatia.1250", 0x041A, 1250},
      {"Albanian_Albania.1250", "Albanian_Albania.1250", 0x041C, 1250},
      {"Slovenian", "Slovenian_Slovenia.1250", 0x0424, 1250},
      {"German_Germany", "German_Germany.1252", 0x0407, 1252},
      {"Slovenian_Slovenia.65001", "Slovenian_Slovenia.65001", 0x0424, 65001},
      {"Slovenian_Slovenia.ACP", "Slovenian_Slovenia.1250", 0x0424, 1250},
      {"", "Slovenian_Slovenia.1250", 0x0424, 1250},
      {".1252", "Slovenian_Slovenia.1252", 0x0424, 1252},
  };
  for (const Case& c : cases) {
    LocalePtr locale(CreateLocale(LC_ALL, c.name));
    ASSERT_NE(locale, nullptr) << c.name;
    EXPECT_STREQ(locale->name, c.canonical);
    EXPECT_EQ(locale->lcid, c.lcid) << c.name;
    EXPECT_EQ(locale->codePage, c.codePage) << c.name;
  }
}

TEST(CrtLocale, UnknownNamesGiveNull) {
  // "c" fails because "C" is matched exactly. A country must belong to its language, and a
  // trailing dot needs a page after it. 65001 is accepted as a page, but 65000 and 1200 are not.
  for (const char* name : {"c", "Klingon_Qo'noS.1250", "Slovenian_Germany.1250", "Slovenian_.1250",
                           "Slovenian_Slovenia.1200", "Slovenian_Slovenia.65000", "Slovenian_Slovenia.99",
                           "Slovenian_Slovenia.", "sl_SI.UTF-8"}) {
    EXPECT_EQ(CreateLocale(LC_ALL, name), nullptr) << name;
  }
  EXPECT_EQ(CreateLocale(LC_ALL, nullptr), nullptr);
  // A category out of range fails even with a valid name.
  EXPECT_EQ(CreateLocale(-5, "C"), nullptr);
  LocalePtr numeric(CreateLocale(LC_NUMERIC, "C"));
  EXPECT_NE(numeric, nullptr);
}

TEST(SystemLocale, DefaultsAndLookups) {
  EXPECT_EQ(GetACP(), 1250u);
  EXPECT_EQ(GetOEMCP(), 852u);
  EXPECT_EQ(GetConsoleOutputCP(), 65001u);
  EXPECT_EQ(GetUserDefaultLCID(), 0x0424u);
  EXPECT_EQ(AnsiCodePageOf(LOCALE_USER_DEFAULT), 1250u);
  // LCID 0 stands for the user default, whereas an LCID with no known page gives 0, as in the last
  // check.
  EXPECT_EQ(AnsiCodePageOf(0), 1250u);
  EXPECT_EQ(AnsiCodePageOf(0x0C07), 1252u);  // German (Austria) by its language
  EXPECT_EQ(AnsiCodePageOf(LOCALE_INVARIANT), 1252u);
  EXPECT_EQ(AnsiCodePageOf(0x0411), 0u);
}

}  // namespace
}  // namespace plat
