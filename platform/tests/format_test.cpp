/*
 * Checks a printf-style formatter that follows the Microsoft dialect for narrow and wide text,
 * with width conversion governed by a locale. Formatted covers the cases that should succeed,
 * using a 512-unit buffer and the returned length. Errors and truncation are tested by calling
 * Format directly, since both return -1 and the buffer contents have to be looked at as well.
 */
#include "platform/format.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace plat {
namespace {

struct LocaleDeleter {
  void operator()(const CrtLocale* locale) const { FreeLocale(locale); }
};
using LocalePtr = std::unique_ptr<const CrtLocale, LocaleDeleter>;

template <class T, class... Args>
std::basic_string<T> Formatted(const CrtLocale* locale, const T* format, Args... args) {
  T buffer[512];
  const int n = Format(buffer, 512, format, locale, args...);
  EXPECT_GE(n, 0) << "format error";
  // The text is built from the returned count and not from a terminator, which is missing when the
  // output fills the buffer exactly.
  return n < 0 ? std::basic_string<T>() : std::basic_string<T>(buffer, static_cast<size_t>(n));
}

TEST(Format, IntegersInTheMicrosoftDialect) {
  const int64_t big = -1234567890123LL;
  EXPECT_EQ(Formatted<char>(nullptr, "%d|%i|%5d|%-5d|%05d|%+d|% d|%.3d", 42, -7, 42, 42, -42, 5, 5, 7),
            "42|-7|   42|42   |-0042|+5| 5|007");
  // Zero gets no 0x prefix. In %#010x the prefix counts towards the width: two characters and
  // eight digits.
  EXPECT_EQ(Formatted<char>(nullptr, "%x|%X|%#x|%#X|%#o|%o|%#x|%#010x", 255u, 255u, 255u, 255u, 8u, 8u, 0u, 255u),
            "ff|FF|0xff|0XFF|010|10|0|0x000000ff");
  EXPECT_EQ(Formatted<char>(nullptr, "%I64u|%I64X|%I64d|%I32u|%I32i|%lld|%zu", 18446744073709551615ULL,
                            0xABCDEF0123ULL, big, 4294967295u, -3, big, size_t{9}),
            "18446744073709551615|ABCDEF0123|-1234567890123|4294967295|-3|-1234567890123|9");
  // l is 32 bits as on Windows; h narrows.
  EXPECT_EQ(Formatted<char>(nullptr, "%lu|%ld|%hd|%hu", 4000000000u, -1, 65535, 65537), "4000000000|-1|-1|1");
  // Zero with precision 0 prints nothing. A star takes its number from the arguments ahead of the
  // value, and a negative width means left-aligned, so -4 and 2 give "2" and three spaces.
  EXPECT_EQ(Formatted<char>(nullptr, "%.0d|%*d|%-*d|%.*d", 0, 4, 1, -4, 2, 3, 5), "|   1|2   |005");
  // The smallest value has no positive counterpart in 32 bits, so its digits cannot be had by
  // simply negating it.
  EXPECT_EQ(Formatted<char>(nullptr, "%d %d", INT32_MIN, INT32_MAX), "-2147483648 2147483647");
  EXPECT_EQ(Formatted<char>(nullptr, "%I64d", INT64_MIN), "-9223372036854775808");
}

TEST(Format, PointerAndFloatingPoint) {
  EXPECT_EQ(Formatted<char>(nullptr, "%p", reinterpret_cast<void*>(0xABC)), "0000000000000ABC");
  // A pointer has 16 upper-case digits without a prefix, so a width of 20 adds four spaces.
  EXPECT_EQ(Formatted<char16_t>(nullptr, u"[%20p]", reinterpret_cast<void*>(0x1)), u"[    0000000000000001]");
  // 2.005 prints as 2.00 because the nearest double lies slightly below it.
  EXPECT_EQ(Formatted<char>(nullptr, "%f|%.2f|%e|%E|%g|%G|%8.3f|%-8.1f|%+.1f", 3.5, 2.005, 12345.678, 0.5,
                            0.0001, 1e20, 3.14159, 2.0, 1.0),
            "3.500000|2.00|1.234568e+04|5.000000E-01|0.0001|1E+20|   3.142|2.0     |+1.0");
  EXPECT_EQ(Formatted<char16_t>(nullptr, u"%.3f", 1.5), u"1.500");
  const std::string large = Formatted<char>(nullptr, "%.0f", 1e300);
  // 1e300 has 301 digits before the point, more than a small fixed work area would hold.
  EXPECT_EQ(large.size(), 301u);
}

TEST(Format, StringAndCharacterWidths) {
  // Narrow format: %s %c narrow, %S %C wide; wide format the reverse; h and l
  // fix the width in both.
  EXPECT_EQ(Formatted<char>(nullptr, "%s|%S|%hs|%ls|%c|%C|%hc|%lc", "a", u"b", "c", u"d", 'e', u'f', 'g', u'h'),
            "a|b|c|d|e|f|g|h");
  EXPECT_EQ(Formatted<char16_t>(nullptr, u"%s|%S|%hs|%ls|%c|%C|%hc|%lc", u"a", "b", "c", u"d", u'e', 'f', 'g',
                                u'h'),
            u"a|b|c|d|e|f|g|h");
  // The 0 flag pads strings with zeros too, and precision cuts a string before the width is
  // applied.
  EXPECT_EQ(Formatted<char>(nullptr, "[%5s][%-5s][%.2s][%.*s][%05s]", "ab", "ab", "abcdef", 3, "abcdef", "ab"),
            "[   ab][ab   ][ab][abc][000ab]");
  EXPECT_EQ(Formatted<char>(nullptr, "%s|%ls", static_cast<const char*>(nullptr), static_cast<const char16_t*>(nullptr)),
            "(null)|(null)");
  // A precision bounds the read: the argument needs no terminator.
  const char unterminated[3] = {'x', 'y', 'z'};
  EXPECT_EQ(Formatted<char16_t>(nullptr, u"%.*hs", 3, unterminated), u"xyz");
  EXPECT_EQ(Formatted<char>(nullptr, "%%|%3c|%-3c|", 'a', 'b'), "%|  a|b  |");
}

TEST(Format, WidthConversionFollowsTheLocaleCodePage) {
  LocalePtr c(CreateLocale(LC_ALL, "C"));
  LocalePtr ansi(CreateLocale(LC_ALL, ".ACP"));
  LocalePtr utf8(CreateLocale(LC_ALL, "Slovenian_Slovenia.65001"));
  // "C": bytes are U+0000..U+00FF.
  EXPECT_EQ(Formatted<char16_t>(c.get(), u"%hs", "\xE8\xE9"), u"\u00E8\u00E9");
  EXPECT_EQ(Formatted<char>(c.get(), "%ls", u"\u00E9"), "\xE9");
  // 1250: č is 0xE8.
  EXPECT_EQ(Formatted<char16_t>(ansi.get(), u"%hs|%hc", "\xE8", '\x8A'), u"\u010D|\u0160");
  EXPECT_EQ(Formatted<char>(ansi.get(), "%ls|%lc", u"\u010D", u'\u0160'), "\xE8|\x8A");
  EXPECT_EQ(Formatted<char>(utf8.get(), "%ls", u"\u010D"), "\xC4\x8D");
  // Width counts output units after conversion: the two bytes C4 8D become one character, so four
  // spaces are added.
  EXPECT_EQ(Formatted<char16_t>(utf8.get(), u"%5S|", "\xC4\x8D"), u"    \u010D|");

  // A character the code page cannot hold is a formatting error; the text
  // before the conversion stays, terminated.
  struct Case {
    const CrtLocale* locale;
    const char16_t* argument;
  } errors[] = {{c.get(), u"\u010D"}, {nullptr, u"\u0100"}, {ansi.get(), u"\u00E0"}, {utf8.get(), u"\xD800"}};
  // Each argument lies just outside its target: "C" and the null locale stop at U+00FF, 1250 has
  // no U+00E0, and UTF-8 cannot encode a lone surrogate.
  for (const Case& e : errors) {
    char buffer[16];
    // Filled with 'X' so that the string comparison also proves a terminator was written after
    // "ab".
    std::memset(buffer, 'X', sizeof buffer);
    EXPECT_EQ(Format(buffer, sizeof buffer, "ab%lscd", e.locale, e.argument), -1);
    EXPECT_STREQ(buffer, "ab");
  }
  char16_t wide[8];
  EXPECT_EQ(Format(wide, 8, u"%hs", utf8.get(), "\xC4"), -1);  // invalid UTF-8
}

TEST(Format, FormattingErrors) {
  char buffer[16];
  int n = 0;
  // %n is refused like an unknown conversion, as are a lone % at the end, %a, and a width too
  // large for an int.
  EXPECT_EQ(Format(buffer, sizeof buffer, "a%n", nullptr, &n), -1);
  EXPECT_EQ(Format(buffer, sizeof buffer, "a%q", nullptr), -1);
  EXPECT_EQ(Format(buffer, sizeof buffer, "a%", nullptr), -1);
  EXPECT_EQ(Format(buffer, sizeof buffer, "%a", nullptr, 1.0), -1);
  EXPECT_EQ(Format(buffer, sizeof buffer, "%99999999999d", nullptr, 1), -1);
}

TEST(Format, TruncationFollowsTheMicrosoftRules) {
  struct Case {
    size_t count;
    int result;
    const char* buffer;  // the first min(count, 8) characters afterwards
    size_t compared;
  } cases[] = {
      {0, -1, "", 0},
      {3, -1, "abc", 3},
      {5, 5, "abcde", 5},          // exactly full: no terminator
      {6, 5, "abcde\0", 6},        // room for the terminator
      {8, 5, "abcde\0", 6},
  };
  for (const Case& c : cases) {
    char buffer[8];
    std::memset(buffer, '#', sizeof buffer);
    // With a count of 0 the buffer may be null; -1 then says that the text did not fit.
    EXPECT_EQ(Format(c.count == 0 ? nullptr : buffer, c.count, "%s", nullptr, "abcde"), c.result) << c.count;
    // Compared as raw memory because the rows with counts 3 and 5 leave no terminator.
    EXPECT_EQ(std::memcmp(buffer, c.buffer, c.compared), 0) << c.count;
    if (c.compared < sizeof buffer) {
      // In the last row this also shows that the rest of the buffer is not padded with zeros.
      EXPECT_EQ(buffer[c.compared], '#') << "wrote past " << c.count;
    }
  }
  // An empty text fits even into no buffer at all, so this is 0 and not -1.
  EXPECT_EQ(Format(static_cast<char*>(nullptr), 0, "", nullptr), 0);
}

TEST(Format, ThreeHundredCharactersNeedThreePassesOfTheGrowthLoop) {
  const std::u16string text(300, u'x');
  char16_t buffer[512];
  // A caller that grows its buffer relies on -1 meaning "try a larger one". The short buffer is
  // filled to its last unit with text, so it must not be read as a terminated string.
  EXPECT_EQ(Format(buffer, 8, u"%s", nullptr, text.c_str()), -1);
  EXPECT_EQ(buffer[7], u'x');
  EXPECT_EQ(Format(buffer, 256, u"%s", nullptr, text.c_str()), -1);
  EXPECT_EQ(buffer[255], u'x');
  // Exactly 300 units succeed without a terminator; the call with 512 has room and ends the text
  // at index 300.
  EXPECT_EQ(Format(buffer, 300, u"%s", nullptr, text.c_str()), 300);
  EXPECT_EQ(Format(buffer, 512, u"%s", nullptr, text.c_str()), 300);
  EXPECT_EQ(buffer[300], 0);
}

}  // namespace
}  // namespace plat
