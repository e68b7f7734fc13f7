/*
 * Checks character classes and case mapping against fixed expected values, for wide text and for
 * 8-bit text read through a locale's code page. Classes are compared for exact equality, so an
 * extra flag fails just like a missing one. Failing calls are checked for their last error too,
 * mostly to tell a bad flag from a bad length or locale.
 */
#include "platform/char_type.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/last_error.h"
#include "platform/system_locale.h"
#include "platform/win_error.h"

namespace plat {
namespace {

TEST(CharType, WindowsClassesOfWideCharacters) {
  struct Case {
    char16_t unit;
    WORD type;
  } cases[] = {
      {u'A', C1_UPPER | C1_ALPHA | C1_XDIGIT | C1_DEFINED},
      {u'g', C1_LOWER | C1_ALPHA | C1_DEFINED},
      {u'5', C1_DIGIT | C1_XDIGIT | C1_DEFINED},
      {u' ', C1_SPACE | C1_BLANK | C1_DEFINED},
      {u'\t', C1_SPACE | C1_CNTRL | C1_BLANK | C1_DEFINED},
      {u'\n', C1_SPACE | C1_CNTRL | C1_DEFINED},
      {0x0000, C1_CNTRL | C1_DEFINED},
      {0x00A0, C1_SPACE | C1_BLANK | C1_DEFINED},  // no-break space is white space
      {0x3000, C1_SPACE | C1_BLANK | C1_DEFINED},
      {0x2028, C1_SPACE | C1_DEFINED},
      {u'-', C1_PUNCT | C1_DEFINED},
      {u'_', C1_PUNCT | C1_DEFINED},
      {u'$', C1_PUNCT | C1_DEFINED},
      {0x00AD, C1_PUNCT | C1_DEFINED},
      {0x200B, C1_CNTRL | C1_DEFINED},
      {0x010D, C1_LOWER | C1_ALPHA | C1_DEFINED},  // č
      {0x010C, C1_UPPER | C1_ALPHA | C1_DEFINED},  // Č
      {0x01C5, C1_UPPER | C1_ALPHA | C1_DEFINED},  // title-case Dž
      {0x030C, C1_ALPHA | C1_DEFINED},             // combining caron
      {0x4E00, C1_ALPHA | C1_DEFINED},
      {0x0663, C1_DIGIT | C1_DEFINED},             // Arabic-Indic three
      {0x00B2, C1_PUNCT | C1_DEFINED},
      {0xFF21, C1_UPPER | C1_ALPHA | C1_XDIGIT | C1_DEFINED},
      {0xD800, C1_DEFINED},
      {0x0378, 0},                                  // unassigned
  };
  for (const Case& c : cases) {
    // Preset to all bits, so that a call that writes nothing cannot pass, not even for the
    // unassigned character whose class is 0.
    WORD type = 0xFFFF;
    EXPECT_TRUE(GetStringTypeW(CT_CTYPE1, &c.unit, 1, &type));
    EXPECT_EQ(type, c.type) << std::hex << static_cast<unsigned>(c.unit);
  }
}

TEST(CharType, StringLengthsAndErrors) {
  WORD types[4] = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
  EXPECT_TRUE(GetStringTypeW(CT_CTYPE1, u"a1", -1, types));  // the terminator too
  EXPECT_EQ(types[2], C1_CNTRL | C1_DEFINED);
  // A length of -1 counts the terminator, so "a1" fills three entries and the fourth must keep its
  // preset value.
  EXPECT_EQ(types[3], 0xFFFF);
  EXPECT_FALSE(GetStringTypeW(2, u"a", 1, types));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_FLAGS);
  EXPECT_FALSE(GetStringTypeW(CT_CTYPE1, u"a", 0, types));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST(CharType, EightBitTextClassifiesThroughTheLocaleCodePage) {
  WORD types[4];
  // 1250: č, no-break space, Š.
  ASSERT_TRUE(GetStringTypeA(LOCALE_NEUTRAL, CT_CTYPE1, "\xE8\xA0\x8A", 3, types));
  EXPECT_EQ(types[0], C1_LOWER | C1_ALPHA | C1_DEFINED);
  EXPECT_EQ(types[1], C1_SPACE | C1_BLANK | C1_DEFINED);
  EXPECT_EQ(types[2], C1_UPPER | C1_ALPHA | C1_DEFINED);
  // 1252: 0x8A is Š too, 0x80 the euro sign.
  ASSERT_TRUE(GetStringTypeA(0x0409, CT_CTYPE1, "\x80", 1, types));
  EXPECT_EQ(types[0], C1_PUNCT | C1_DEFINED);
  // 0x0411 has primary language 0x011, which no row of the locale table has, so there is no code
  // page to read the byte with.
  EXPECT_FALSE(GetStringTypeA(0x0411, CT_CTYPE1, "a", 1, types));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

// Maps into a buffer of exactly the text's length and expects that same count back, so it suits
// only mappings that turn one unit into one unit.
std::u16string Mapped(DWORD flags, const std::u16string& text) {
  std::u16string out(text.size(), u'\0');
  EXPECT_EQ(LCMapStringW(kSlovenianLcid, flags, text.data(), static_cast<int>(text.size()), out.data(),
                         static_cast<int>(out.size())),
            static_cast<int>(text.size()));
  return out;
}

TEST(CharType, SimpleCaseMapping) {
  const DWORD lower = LCMAP_LINGUISTIC_CASING | LCMAP_LOWERCASE;
  const DWORD upper = LCMAP_LINGUISTIC_CASING | LCMAP_UPPERCASE;
  EXPECT_EQ(Mapped(lower, u"A\u010C\u0160\u017D\u01D1\u03A9\u0130\u1E9E\u01C5Z"),
            u"a\u010D\u0161\u017E\u01D2\u03C9i\u00DF\u01C6z");
  // Characters without a one-unit upper case stay as they are, such as U+00DF and U+0149, while
  // title-case U+01C5 still becomes U+01C4.
  EXPECT_EQ(Mapped(upper, u"a\u010D\u0161\u017E\u01D2\u03C9\u00DF\u1FB3\u01C5\u0149"),
            u"A\u010C\u0160\u017D\u01D1\u03A9\u00DF\u1FBC\u01C4\u0149");
  EXPECT_EQ(Mapped(LCMAP_UPPERCASE, u"\u00FF\u0131"), u"\u0178I");
}

TEST(CharType, MappingLengthsFlagsAndInPlace) {
  char16_t text[] = u"Abc";
  // With no destination the call returns the size needed: three letters and the terminator make 4.
  EXPECT_EQ(LCMapStringW(0, LCMAP_UPPERCASE, text, -1, nullptr, 0), 4);
  EXPECT_EQ(LCMapStringW(0, LCMAP_UPPERCASE, text, -1, text, 4), 4);
  EXPECT_EQ(std::u16string(text), u"ABC");
  char16_t small[2];
  EXPECT_EQ(LCMapStringW(0, LCMAP_LOWERCASE, text, 3, small, 2), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  EXPECT_EQ(LCMapStringW(0, LCMAP_LOWERCASE | LCMAP_UPPERCASE, text, 3, text, 3), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_FLAGS);
  // The linguistic flag only modifies a case mapping; without a direction it is refused.
  EXPECT_EQ(LCMapStringW(0, LCMAP_LINGUISTIC_CASING, text, 3, text, 3), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_FLAGS);
}

TEST(CharType, EightBitMappingKeepsCharactersTheCodePageCannotHold) {
  // 1250: čšž → ČŠŽ; µ (0xB5) would become Greek Mu, which 1250 lacks; ß has no
  // simple upper case.
  char text[] = "\xE8\x9A\x9E\xB5\xDF" "a";
  // Six characters and the terminator make 7, and the mapping is done in place. The literals are
  // split before the last letter because it is a hex digit and would extend the escape before it.
  EXPECT_EQ(LCMapStringA(LOCALE_USER_DEFAULT, LCMAP_UPPERCASE, text, -1, text, 7), 7);
  EXPECT_STREQ(text, "\xC8\x8A\x8E\xB5\xDF" "A");
  char out[4];
  EXPECT_EQ(LCMapStringA(0, LCMAP_LOWERCASE | LCMAP_LINGUISTIC_CASING, "\xC8Z", 2, out, 4), 2);
  // An explicit length of 2 brings no terminator into the result, so the bytes are compared by
  // count.
  EXPECT_EQ(std::string(out, 2), "\xE8z");
  EXPECT_EQ(LCMapStringA(0x0411, LCMAP_LOWERCASE, "A", 1, out, 4), 0);
}

}  // namespace
}  // namespace plat
