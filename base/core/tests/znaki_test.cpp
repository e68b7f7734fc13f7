/*
 * Checks character classes and case changes, for UTF-16 units and for 8-bit text, against fixed
 * results. Nearly all calls pass locale 0, whose bytes are expected to follow code page 1250.
 */
#include "base/core/znaki.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace plat;

TEST(JeZnakVrste, WindowsClassesNotTheRunTimes) {
  const struct { char16_t znak; WORD maska; bool da; } primeri[] = {
      {u' ', C1_SPACE, true},       {0x00A0, C1_SPACE, true},   {u'\t', C1_BLANK, true},
      {u'-', C1_PUNCT, true},       {u'_', C1_PUNCT, true},     {u'a', C1_PUNCT, false},
      {0x010D, C1_LOWER, true},     {0x010C, C1_UPPER, true},   {0x010D, C1_ALPHA, true},
      {u'7', C1_DIGIT, true},       {u'f', C1_XDIGIT, true},    {u'g', C1_XDIGIT, false},
      {0x0001, C1_CNTRL, true},     {u'x', C1_SPACE | C1_ALPHA, true},
  };
  // A mask with several bits asks for any of them: x is no space but passes as a letter.
  for (const auto& p : primeri) EXPECT_EQ(JeZnakVrste(p.znak, p.maska), p.da) << int(p.znak);
}

TEST(JeZnakVrste, BytesInTheLocalesCodePage) {
  // The fallback answers false from 0x80 up, so this check and the next pass only when
  // GetStringTypeA succeeds.
  EXPECT_TRUE(JeZnakVrste('\xA0', C1_SPACE, 0));   // no-break space in 1250
  EXPECT_TRUE(JeZnakVrste('\xE8', C1_LOWER, 0));   // c with caron in 1250
  EXPECT_TRUE(JeZnakVrste(';', C1_PUNCT, 0));
  EXPECT_FALSE(JeZnakVrste('a', C1_DIGIT, 0));
}

TEST(VMaloCrko, CaronLettersByHand) {
  EXPECT_EQ(VMaloCrko(0x01D1, 0), 0x01D2);
  EXPECT_EQ(VMaloCrko(0x01D1, 0x0409), 0x01D2);
  EXPECT_EQ(VMaloCrko(0x010C, 0), 0x010D);
  EXPECT_EQ(VMaloCrko(u'Q', 0), u'q');
  EXPECT_EQ(VMaloCrko(0x03A9, 0), 0x03C9);
  EXPECT_EQ(VMaloCrko(u'1', 0), u'1');
}

TEST(VVelikeCrke, InPlaceUpToLengthOrZero) {
  std::u16string s = u"\u010D\u0161\u017E\u01D2abc";
  // The 0 is the locale, not a length.
  EXPECT_EQ(VVelikeCrke(s.data(), 0), s.data());
  EXPECT_EQ(s, u"\u010C\u0160\u017D\u01D1ABC");

  std::u16string t = u"abcd";
  VVelikeCrke(t.data(), 2, 0);
  EXPECT_EQ(t, u"ABcd");

  char a[] = "ab\xE8\x9A" "\0cd";
  // The length is 8, yet the loop stops at the 0 in position 4, so "cd" keeps its case.
  VVelikeCrke(a, sizeof a, 0);
  EXPECT_EQ(std::string(a, 7), std::string("AB\xC8\x8A\0cd", 7));

  std::u16string m = u"\u010C\u01D1X";
  VMaleCrke(m.data(), 0);
  EXPECT_EQ(m, u"\u010D\u01D2x");
}

}  // namespace
