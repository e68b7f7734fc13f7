/*
 * Checks printf-style formatting into the growing string classes, both appending and replacing,
 * and the single formatting pass beneath them. When the text does not fit, the string grows and
 * formatting is repeated; afterwards the capacity is trimmed to the text plus its terminator.
 * Results count the characters written.
 */
#include "base/core/niz_format.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/crt_locale.h"

namespace {

std::string Besedilo(const RNizA& s) { return std::string(s.podatki, s.dolzina); }

TEST(RNizPFormat, ThreeHundredCharactersTakeThreePassesAndEndTrimmed) {
  const std::string dolg(300, 'x');
  RNizA s;
  EXPECT_EQ(FormatirajNizA(s, "%s", nullptr, dolg.c_str()), 300u);
  EXPECT_EQ(Besedilo(s), dolg);
  // 300 characters plus the terminator.
  EXPECT_EQ(s.kapaciteta, 301u);
}

TEST(RNizPFormat, AppendKeepsTheOldTextAndTrims) {
  RNizA s("cena: ");
  FormatirajNizA(s, "%d EUR, %I64u kosov, %.2f", nullptr, -5, uint64_t{12345678901234}, 2.5);
  EXPECT_EQ(Besedilo(s), "cena: -5 EUR, 12345678901234 kosov, 2.50");
  EXPECT_EQ(s.kapaciteta, s.dolzina + 1);
}

TEST(RNizPFormat, ReplaceOverwritesAndFitsExactly) {
  RNizU s(u"prejšnje besedilo, ki je dolgo");
  EXPECT_EQ(PrepisiNizW(s, u"%s=%hs", nullptr, u"ključ", "v"), 7u);
  EXPECT_EQ(std::u16string(s.podatki), u"ključ=v");
  EXPECT_TRUE(s.JeVrstici());  // exact trim to 7 characters goes back inline
}

TEST(RNizPFormat, TextExactlyFillingTheSpaceStillGetsItsTerminator) {
  RNizA s;
  // Eight characters fill the inline space with no room for the terminator, so a ninth place is
  // needed.
  EXPECT_EQ(FormatirajNizA(s, "%s", nullptr, "12345678"), 8u);  // 8 = the inline capacity
  EXPECT_EQ(Besedilo(s), "12345678");
  EXPECT_EQ(s.podatki[8], 0);
}

TEST(RNizPFormat, FormattingErrorKeepsTheTextBeforeIt) {
  RNizA s;
  // A wide character that the "C" locale cannot hold in 8-bit output.
  EXPECT_EQ(FormatirajNizA(s, "ab%lsc", nullptr, u"\u010D"), 2u);
  EXPECT_EQ(Besedilo(s), "ab");
  RNizA t;
  // The number takes 300 places, zeros and a final 7, so the string must grow before the faulty
  // conversion is reached.
  const uint64_t n = FormatirajNizA(t, "%0300d%ls", nullptr, 7, u"\u010D");
  EXPECT_EQ(n, 300u);  // the text before the faulty conversion, after growing
  EXPECT_EQ(t.podatki[299], '7');
}

TEST(RNizPFormat, ConstructorFormats) {
  RNizU s(u"%s-%d", nullptr, u"a", 42);
  EXPECT_EQ(std::u16string(s.podatki), u"a-42");
  RNizA p("%p", nullptr, reinterpret_cast<void*>(uintptr_t{0xABC}));
  // Pointers print as 16 uppercase hex digits without a prefix.
  EXPECT_EQ(Besedilo(p), "0000000000000ABC");
}

// Wraps the variable arguments in a va_list for exactly one pass, so the raw result can be checked
// without any retry.
int64_t EnPrehod(char16_t* buf, uint64_t velikost, const char16_t* oblika, ...) {
  va_list a;
  va_start(a, oblika);
  const int64_t r = OblikujUV(buf, velikost, oblika, nullptr, a);
  va_end(a);
  return r;
}

TEST(OblikujUV, ReportsCountRetrySizeOrError) {
  char16_t buf[16];
  EXPECT_EQ(EnPrehod(buf, 16, u"%d", 123), 3);
  // The 19 characters do not fit in 16. The result, 128, is larger than the buffer and is the size
  // to try next.
  EXPECT_EQ(EnPrehod(buf, 16, u"%s", u"0123456789abcdefXYZ"), 128);  // 16 + 128, rounded down
  // No argument is passed for %n, so it has to be refused before one is read.
  EXPECT_EQ(EnPrehod(buf, 16, u"%n"), -1);
}

}  // namespace
