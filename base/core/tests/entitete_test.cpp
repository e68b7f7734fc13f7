/*
 * Checks the entity table, its index by character, the lookups in both directions and the
 * conversions between UTF-16 text and 8-bit text with character references. Table rows are ordered
 * by name and hold one or two UTF-16 units; the index lists the same rows ordered by those units.
 * The helpers VEntitete and IzEntitet convert through a local buffer and check that the result is
 * terminated, and the round trip test chains them.
 */
#include "base/core/entitete.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <string>

namespace {

// Copies the units into an array, since arrays compare by content and in order, as the map key and
// the sort check need; plain pointers would compare addresses.
std::array<char16_t, 3> Kode(uint64_t vrstica) {
  const char16_t* k = TabelaEntitet[vrstica].kode;
  return {k[0], k[1], k[2]};
}

// The returned count leaves out the ending 0, and a full buffer gets no 0 at all, so the count has
// to stay below the buffer size.
std::string VEntitete(const std::u16string& s, uint32_t zastavice = 0) {
  char buf[256];
  const uint64_t n = PretvoriUvAZEntitetami(buf, sizeof buf, s.data(), s.size(), zastavice);
  EXPECT_LT(n, sizeof buf);
  EXPECT_EQ(buf[n], 0);
  return std::string(buf, n);
}

TEST(TabelaEntitet, CountsAndOrder) {
  int enaEnota = 0, dveEnoti = 0;
  std::map<std::array<char16_t, 3>, int> imenNaZnak;
  for (uint64_t i = 0; i < STEVILO_ENTITET; ++i) {
    const T_ENTITETASGML& v = TabelaEntitet[i];
    ASSERT_NE(v.ime[0], 0);
    // A name has at most 11 characters, so a 0 always ends it and strcmp can be used on it.
    ASSERT_EQ(v.ime[11], 0);
    if (i > 0) {
      // Strictly less: no name occurs twice, and capitals come before small letters, "Scaron"
      // before "scaron".
      EXPECT_LT(std::strcmp(TabelaEntitet[i - 1].ime, v.ime), 0) << v.ime;
    }
    ASSERT_NE(v.kode[0], 0);
    EXPECT_EQ(v.kode[2], 0);
    (v.kode[1] ? dveEnoti : enaEnota)++;
    imenNaZnak[Kode(i)]++;
  }
  EXPECT_EQ(enaEnota, 1008);
  EXPECT_EQ(dveEnoti, 8);
  int vecImen = 0;
  // Adds 1 for a character with more than one name, however many it has, so 96 counts characters
  // and not names.
  for (const auto& [k, n] : imenNaZnak) vecImen += n > 1;
  EXPECT_EQ(vecImen, 96);
  // One more row follows the counted ones; its empty name and code mark the end.
  const T_ENTITETASGML& zadnja = TabelaEntitet[STEVILO_ENTITET];
  EXPECT_EQ(zadnja.ime[0], 0);
  EXPECT_EQ(zadnja.kode[0], 0);
}

TEST(TabelaEntitet, IndexIsAStableSortByCodeUnits) {
  // Marks the rows already met. With each entry in range and none repeated, the index holds every
  // row exactly once.
  bool videna[STEVILO_ENTITET] = {};
  for (uint64_t i = 0; i < STEVILO_ENTITET; ++i) {
    const uint16_t v = IndeksEntitetPoKodi[i];
    ASSERT_LT(v, STEVILO_ENTITET);
    EXPECT_FALSE(videna[v]);
    videna[v] = true;
    if (i > 0) {
      const uint16_t p = IndeksEntitetPoKodi[i - 1];
      // Rows with equal units keep their table order, so the first name in byte order leads: for
      // U+03A9 "OHgr" comes before "b.Omega".
      EXPECT_TRUE(Kode(p) < Kode(v) || (Kode(p) == Kode(v) && p < v)) << i;
    }
  }
  EXPECT_EQ(IndeksEntitetPoKodi[STEVILO_ENTITET], 0);
}

TEST(TabelaEntitet, ChosenRows) {
  // k1 is 0 for a single unit; otherwise it is the combining mark after the base letter, as in
  // "Rgrave", R followed by U+0300.
  const struct { const char* ime; char16_t k0, k1; } primeri[] = {
      {"amp", 0x26, 0},         {"ccaron", 0x10D, 0},     {"Scaron", 0x160, 0},
      {"zcaron", 0x17E, 0},     {"nbsp", 0xA0, 0},        {"Rgrave", u'R', 0x300},
      {"ubring", u'u', 0x32F},  {"schwadgrave", 0x259, 0x30F},
      {"b.Omega", 0x3A9, 0},    {"lang", 0x2329, 0},      {"hyphen", 0x2D, 0},
      {"euro", 0x20AC, 0},      {"Ocaron", 0x1D1, 0},     {"page", 0x0C, 0},
  };
  for (const auto& p : primeri) {
    const char16_t* k = NajdiEntitetoPoImenu(p.ime, std::strlen(p.ime));
    ASSERT_NE(k, nullptr) << p.ime;
    EXPECT_EQ(k[0], p.k0) << p.ime;
    EXPECT_EQ(k[1], p.k1) << p.ime;
  }
}

TEST(NajdiEntitetoPoImenu, NameEndsAtLengthOrZero) {
  EXPECT_EQ(NajdiEntitetoPoImenu("amp", 3)[0], u'&');
  EXPECT_EQ(NajdiEntitetoPoImenu("amp;xyz", 3)[0], u'&');
  // The name ends at the 0 or at the length, whichever comes first: 7 is passed, but only "amp" is
  // looked up.
  EXPECT_EQ(NajdiEntitetoPoImenu("amp\0xyz", 7)[0], u'&');
  EXPECT_EQ(NajdiEntitetoPoImenu("Amp", 3), nullptr);
  EXPECT_EQ(NajdiEntitetoPoImenu("ampx", 4), nullptr);
  EXPECT_EQ(NajdiEntitetoPoImenu("am", 2), nullptr);
  EXPECT_EQ(NajdiEntitetoPoImenu("", 0), nullptr);
  EXPECT_EQ(NajdiEntitetoPoImenu("amp", 0), nullptr);
  EXPECT_NE(NajdiEntitetoPoImenu("schwadgrave", 11), nullptr);
  // Twelve characters are one more than a name can have. Such a name is refused, not cut to the
  // "schwadgrave" that it starts with.
  EXPECT_EQ(NajdiEntitetoPoImenu("schwadgravex", 12), nullptr);
  EXPECT_EQ(NajdiEntitetoPoImenu("\xff\xfe", 2), nullptr);
  // Every name finds its own row.
  for (uint64_t i = 0; i < STEVILO_ENTITET; ++i) {
    const T_ENTITETASGML& v = TabelaEntitet[i];
    // Comparing pointers shows that the row's own units are returned and not equal ones from a row
    // with another name. The length 12 takes in the ending 0.
    EXPECT_EQ(NajdiEntitetoPoImenu(v.ime, 12), v.kode) << v.ime;
  }
}

TEST(NajdiEntitetoPoKodi, FirstNameInByteOrderAndExactMarks) {
  // The whole sequence has to match: R with U+0300 is "Rgrave", but R alone or with a second mark
  // gives null. A character with several names gives the first one in the index, so U+03A9 is
  // "OHgr".
  const struct { std::u16string kode; const char* ime; } primeri[] = {
      {u"R\u0300", "Rgrave"},  {u"\u03A9", "OHgr"},    {u"\u2026", "hellip"},
      {u"\u201C", "ldquo"},    {u"\u201E", "bdquo"},   {u"\u0259\u0301", "schwaacute"},
      {u"\u010D", "ccaron"},   {u"\u0161", "scaron"},  {u"\u017E", "zcaron"},
      {u"R", nullptr},         {u"\u2C00", nullptr},   {u"R\u0300\u0301", nullptr},
      {u"e\u0301", nullptr},   {u"\u0259\u0301\u0300\u0300", nullptr},
  };
  for (const auto& p : primeri) {
    const char* ime = NajdiEntitetoPoKodi(p.kode.data(), p.kode.size());
    if (p.ime)
      EXPECT_STREQ(ime, p.ime);
    else
      EXPECT_EQ(ime, nullptr) << ime;
  }
  // The count limits the units; a 0 unit ends them too.
  const char16_t rGrave[] = u"R\u0300";
  // With a count of 1 the mark is not seen, and R alone has no name.
  EXPECT_EQ(NajdiEntitetoPoKodi(rGrave, 1), nullptr);
  const char16_t omega[] = {0x3A9, 0, 0x300};
  EXPECT_STREQ(NajdiEntitetoPoKodi(omega, 3), "OHgr");
  EXPECT_EQ(NajdiEntitetoPoKodi(omega, 0), nullptr);
}

// Counts the first unit, whatever it is, and the combining marks right after it: 4 for a, U+1DC0,
// U+20D0, U+FE2F, b. The given count caps the result, and U+0370, just past the marks that end at
// U+036F, is not included.
TEST(DolzinaSestavljenegaZnaka, CombiningMarkRanges) {
  EXPECT_EQ(DolzinaSestavljenegaZnaka(u"a\u0301\u0302", 3), 3u);
  EXPECT_EQ(DolzinaSestavljenegaZnaka(u"a\u0301\u0302", 2), 2u);
  EXPECT_EQ(DolzinaSestavljenegaZnaka(u"\u0301", 1), 1u);
  EXPECT_EQ(DolzinaSestavljenegaZnaka(u"a\u1DC0\u20D0\uFE2Fb", 5), 4u);
  EXPECT_EQ(DolzinaSestavljenegaZnaka(u"a\u0370", 2), 1u);
}

// An ampersand is escaped even without flags, so that plain text cannot be taken for a reference
// when read back; quotes, angle brackets and other ASCII signs need their flag. A character with
// its marks is looked up as a whole first; e with U+0301 has no name, so the letter stays and the
// mark becomes a number.
TEST(PretvoriUvAZEntitetami, CharactersAndFlags) {
  const struct { std::u16string vhod; uint32_t zastavice; const char* izhod; } primeri[] = {
      {u"\u010D\u0161\u017E", 0, "&ccaron;&scaron;&zcaron;"},
      {u"\u010C\u0160\u017D", 0, "&Ccaron;&Scaron;&Zcaron;"},
      {u"Abc 09 <\"x\"> '", 0, "Abc 09 <\"x\"> '"},
      {u"a&b", 0, "a&amp;b"},
      {u"\u2C00", 0, "&#x2c00;"},
      {u"e\u0301", 0, "e&#x301;"},
      {u"R\u0300", 0, "&Rgrave;"},
      {u"\u03A9", 0, "&OHgr;"},
      {u"\u00A0\u20AC", 0, "&nbsp;&euro;"},
      {u"\U0001F600", 0, "&#xd83d;&#xde00;"},          // astral: one reference per unit
      {u"\U0010FFFF", 0, "&#xdbff;&#xdfff;"},
      {u"\u0080\u00FF", 0, "&#x80;&yuml;"},
      {u"\"", ENT_NAVEDNICA, "&quot;"},
      {u"<a>", ENT_MANJVECJE, "&lt;a&gt;"},
      {u"a,b", ENT_VSE, "a&comma;b"},
      {u"$%#@", ENT_DOLAR | ENT_ODSTOTEK | ENT_LOJTRA | ENT_AFNA, "&dollar;&percnt;&num;&commat;"},
      {u"([{}])", ENT_OKLEPAJI | ENT_ZAVITI | ENT_OGLATI, "&lpar;&lsqb;&lcub;&rcub;&rsqb;&rpar;"},
      {u"\\'", ENT_POSEVNICA | ENT_APOSTROF, "&bsol;&apos;"},
      {u"&\u0301", 0, "&amp;&#x301;"},
      {u"", 0, ""},
  };
  for (const auto& p : primeri) EXPECT_EQ(VEntitete(p.vhod, p.zastavice), p.izhod);
}

TEST(PretvoriUvAZEntitetami, StopsAtZeroAndCount) {
  char buf[32];
  EXPECT_EQ(PretvoriUvAZEntitetami(buf, sizeof buf, u"ab\0cd", 5, 0), 2u);
  EXPECT_STREQ(buf, "ab");
  // The count may exceed the text, which then ends at its 0. "&ccaron;" has 8 characters and "abc"
  // 3, together 11.
  EXPECT_EQ(PretvoriUvAZEntitetami(buf, sizeof buf, u"\u010Dabc", UINT64_MAX, 0), 11u);
  EXPECT_STREQ(buf, "&ccaron;abc");
  EXPECT_EQ(PretvoriUvAZEntitetami(buf, sizeof buf, u"abc", 1, 0), 1u);
  EXPECT_STREQ(buf, "a");
}

// A result equal to the buffer size means that there was no room for a 0. Of the 8 characters of
// "&ccaron;" 5 are written and the sixth byte keeps its X; "abc" in 3 bytes fits exactly and is
// not terminated either.
TEST(PretvoriUvAZEntitetami, FullBufferGetsNoTerminatorAndNothingPastItsEnd) {
  char buf[8];
  std::memset(buf, 'X', sizeof buf);
  EXPECT_EQ(PretvoriUvAZEntitetami(buf, 5, u"\u010D", 1, 0), 5u);
  EXPECT_EQ(std::string(buf, 6), "&ccarX");
  EXPECT_EQ(PretvoriUvAZEntitetami(buf, 0, u"a", 1, 0), 0u);
  std::memset(buf, 'X', sizeof buf);
  EXPECT_EQ(PretvoriUvAZEntitetami(buf, 3, u"abc", 3, 0), 3u);
  EXPECT_EQ(std::string(buf, 4), "abcX");
}

}  // namespace

namespace {

// The size is given in char16_t units and not in bytes, hence 128 and not sizeof buf.
std::u16string IzEntitet(const std::string& s, uint64_t zastavice = 0) {
  char16_t buf[128];
  const uint64_t n = PretvoriAvUZEntitetami(buf, 128, s.data(), s.size(), zastavice);
  EXPECT_LT(n, 128u);
  EXPECT_EQ(buf[n], 0);
  return std::u16string(buf, n);
}

// The result points at the semicolon, index 3 in "amp;x". White space, another ampersand, a 0 or
// the end of the length before it gives null; with length 3 the semicolon is already outside.
TEST(NajdiKonecEntitete, EndsAndRefusals) {
  const char* t = "amp;x";
  EXPECT_EQ(NajdiKonecEntitete(t, 5), t + 3);
  EXPECT_EQ(NajdiKonecEntitete(t, 3), nullptr);
  EXPECT_EQ(NajdiKonecEntitete("am p;", 5), nullptr);
  EXPECT_EQ(NajdiKonecEntitete("am\xA0p;", 6), nullptr);  // no-break space in 1250
  EXPECT_EQ(NajdiKonecEntitete("am&p;", 5), nullptr);
  EXPECT_EQ(NajdiKonecEntitete("am\0p;", 5), nullptr);
}

// In this direction a flag keeps the reference of its character as text: ENT_NAVEDNICA leaves
// "&quot;" alone while "&lt;" still becomes "<". Unknown or incomplete references are copied
// unchanged, and a byte outside a reference becomes the unit of the same value, 0xE8 giving
// U+00E8.
TEST(PretvoriAvUZEntitetami, References) {
  const struct { const char* vhod; uint64_t zastavice; std::u16string izhod; } primeri[] = {
      {"&ccaron;&scaron;&zcaron;", 0, u"\u010D\u0161\u017E"},
      {"&Ccaron;&Scaron;&Zcaron;", 0, u"\u010C\u0160\u017D"},
      {"&#x41;&#65;&#X41;", 0, u"AAA"},
      {"&#x2c00;", 0, u"\u2C00"},
      {"&Rgrave;", 0, u"R\u0300"},
      {"&nosuch;", 0, u"&nosuch;"},
      {"&amp", 0, u"&amp"},
      {"& amp;", 0, u"& amp;"},
      {"&amp;", ENT_AMPERSAND, u"&amp;"},
      {"&quot;&lt;", ENT_NAVEDNICA, u"&quot;<"},
      {"a&&amp;b", 0, u"a&&b"},
      {"&;&#;&#x;", 0, u"&;&#;&#x;"},
      {"&#-65;&#+65;&#x-41;", 0, u"&#-65;&#+65;&#x-41;"},  // signed numbers are no references
      {"&#65abc;", 0, u"A"},                              // the number as far as its digits go
      // Above U+FFFF: a surrogate pair up to U+10FFFF, U+FFFD beyond.
      {"&#x1f600;", 0, u"\U0001F600"},
      {"&#128512;", 0, u"\U0001F600"},
      {"&#x10ffff;", 0, u"\U0010FFFF"},
      {"&#x110000;", 0, u"\uFFFD"},
      {"&#99999999999999999999999;", 0, u"\uFFFD"},
      {"&#xd83d;&#xde00;", 0, u"\U0001F600"},             // what the other direction writes
      {"x\xE8", 0, u"x\u00E8"},
  };
  for (const auto& p : primeri) EXPECT_EQ(IzEntitet(p.vhod, p.zastavice), p.izhod) << p.vhod;
}

TEST(PretvoriAvUZEntitetami, RoundTripOfWideText) {
  const std::u16string besedilo =
      u"Dan\u0161nji \u010Dasopis: \u00BBo\u017Eja\u00AB & <\"x\"> \u20AC5 e\u0301 \u4E00 \U0001F600 \u01D1";
  EXPECT_EQ(IzEntitet(VEntitete(besedilo)), besedilo);
  // The flags go to the writing side only. Reading uses 0, because a flag there would leave its
  // references unresolved.
  EXPECT_EQ(IzEntitet(VEntitete(besedilo, ENT_VSE | 0xFFF)), besedilo);
}

TEST(PretvoriAvUZEntitetami, FullBuffer) {
  char16_t buf[4] = {u'X', u'X', u'X', u'X'};
  // A character of two units can be cut in the middle: with room for one, R is written and its
  // mark U+0300 is lost.
  EXPECT_EQ(PretvoriAvUZEntitetami(buf, 1, "&Rgrave;", UINT64_MAX, 0), 1u);
  EXPECT_EQ(buf[0], u'R');
  EXPECT_EQ(buf[1], u'X');
  EXPECT_EQ(PretvoriAvUZEntitetami(buf, 3, "abcdef", 6, 0), 3u);
  EXPECT_EQ(buf[3], u'X');
  EXPECT_EQ(PretvoriAvUZEntitetami(buf, 0, "abc", 3, 0), 0u);
  // The 0 in the text ends it after 2 of 4 units, which leaves room for the terminator at index 2.
  EXPECT_EQ(PretvoriAvUZEntitetami(buf, 4, "ab\0c", 4, 0), 2u);
  EXPECT_EQ(buf[2], 0);
}

}  // namespace
