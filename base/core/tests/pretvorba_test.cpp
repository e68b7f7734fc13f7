/*
 * Converts text between UTF-16 and the code pages, through plain buffers as well as through the
 * members of the string classes, and checks the exact bytes and counts. The buffer functions
 * return 0 on failure, and a 0 character in the data ends the converted text. On top of these
 * conversions come URL decoding, which turns escapes into bytes before the code page is applied,
 * and entity encoding, which decodes characters before it names them. Hex output works on plain
 * bytes.
 */
#include "base/core/pretvorba.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/core/entitete.h"
#include "platform/module.h"

namespace {

// Both helpers build the copy from the stored length, so a 0 inside the string is compared too and
// does not cut it short.
std::string A(const RNizA& s) { return std::string(s.podatki, s.dolzina); }
std::u16string U(const RNizU& s) { return std::u16string(s.podatki, s.dolzina); }

// Every code page the charset table names, with a text each can hold.
const struct { uint32_t kp; std::u16string besedilo; } kKodneTabele[] = {
    {1250, u"\u010D\u0161\u017E \u010C\u0160\u017D \u20AC"},
    {1251, u"\u0436\u0418\u0432"},
    {1252, u"\u00E9\u00C0\u20AC\u0153"},
    {1253, u"\u03B1\u03A9"},
    {1254, u"\u011F\u0130\u015F"},
    {1255, u"\u05D0\u05EA"},
    {1256, u"\u0627\u06AF"},
    {1257, u"\u0101\u0173\u017E"},
    {1258, u"\u0103\u01B0\u20AB"},
    {874, u"\u0E01\u0E3F"},
    {949, u"\uD55C\uAD6D"},
    {932, u"\u65E5\u672C\u3042"},
    {936, u"\u4E2D\u6587"},
    {950, u"\u4E2D\u6587"},
    {437, u"\u00C7\u2591\u03C0"},
    {852, u"\u010D\u0161\u017E\u0106"},
    {28591, u"\u00E9\u00FF\u00A0"},
    {28592, u"\u010D\u0161\u017E"},
    {28593, u"\u0109\u011D\u0127"},
    {28594, u"\u0101\u0138\u0173"},
    {28595, u"\u0436\u0418"},
    {28596, u"\u0627\u061F"},
    {28598, u"\u05D0\u05EA"},
    {28599, u"\u011F\u0130\u015F"},
    {28605, u"\u20AC\u0161\u0153"},
    {65000, u"A+b \u010D\u0161\u017E \U0001F600"},
    {65001, u"A \u010D\u0161\u017E \U0001F600"},
    {1200, u"A \u010D\u0161\u017E \U0001F600"},
};

TEST(Pretvorba, RoundTripThroughEveryNamedCodePage) {
  for (const auto& p : kKodneTabele) {
    const std::u16string besedilo = u"Ab1 " + p.besedilo;
    RNizA ozko(besedilo.c_str(), RNizA::VSE, p.kp);
    EXPECT_GT(ozko.dolzina, 0u) << p.kp;
    // A character without a place in the code page becomes "?", so none may appear.
    EXPECT_EQ(std::string(ozko.podatki).find('?'), std::string::npos) << p.kp;
    // The string object carries its length along. That matters for 1200, where "A" is the bytes 41
    // 00 and a zero byte cannot mark the end.
    RNizU nazaj(ozko, RNizU::VSE, p.kp);
    EXPECT_EQ(U(nazaj), besedilo) << p.kp;
  }
}

TEST(Pretvorba, EverySingleByteOfTheSingleBytePagesRoundTrips) {
  for (uint32_t kp : {1250u, 1251u, 1252u, 1253u, 1254u, 1255u, 1256u, 1257u, 1258u, 874u,
                      437u, 852u, 28591u, 28592u, 28593u, 28594u, 28595u, 28596u, 28598u,
                      28599u, 28605u}) {
    char bajti[256];
    // Byte i lies at index i - 1, and 0 is left out because it would end the text.
    for (int i = 1; i < 256; ++i) bajti[i - 1] = static_cast<char>(i);
    bajti[255] = 0;
    RNizU siroko(bajti, RNizU::VSE, kp);
    // Each byte must give one character, undefined bytes included, or the index arithmetic below
    // would slip.
    ASSERT_EQ(siroko.dolzina, 255u) << kp;
    RNizA nazaj(siroko, RNizA::VSE, kp);
    ASSERT_EQ(nazaj.dolzina, 255u) << kp;
    // A byte comes back unless another byte stands for the same character.
    for (int i = 0; i < 255; ++i) {
      const auto nazajI = static_cast<unsigned char>(nazaj.podatki[i]);
      if (nazajI != i + 1) {
        // The character of byte b is at index b - 1, so this compares what the returned byte
        // stands for with what the original byte stands for.
        EXPECT_EQ(siroko.podatki[nazajI - 1], siroko.podatki[i]) << kp << " " << i + 1;
      }
    }
  }
}

TEST(Pretvorba, SlovenianLettersInTheirCodePages) {
  const struct { uint32_t kp; const char* bajti; } primeri[] = {
      {1250, "\xE8\x9A\x9E"}, {852, "\x9F\xE7\xA7"}, {28592, "\xE8\xB9\xBE"},
      {65001, "\xC4\x8D\xC5\xA1\xC5\xBE"},
  };
  for (const auto& p : primeri) {
    EXPECT_EQ(A(RNizA(u"\u010D\u0161\u017E", RNizA::VSE, p.kp)), p.bajti) << p.kp;
    EXPECT_EQ(U(RNizU(p.bajti, RNizU::VSE, p.kp)), u"\u010D\u0161\u017E") << p.kp;
  }
}

TEST(PretvoriAvU, CountsBuffersAndFailures) {
  char16_t buf[8];
  EXPECT_EQ(PretvoriAvU(buf, 8, "abc", 0, 1250), 0u);
  EXPECT_EQ(PretvoriAvU(buf, 0, "abc", 3, 1250), 0u);
  EXPECT_EQ(PretvoriAvU(buf, 8, nullptr, 3, 1250), 0u);
  EXPECT_EQ(PretvoriAvU(buf, 8, "a\xE8" "c", 3, 1250), 3u);
  EXPECT_EQ(std::u16string(buf, 3), u"a\u010Dc");
  EXPECT_EQ(PretvoriAvU(buf, 8, "ab\0cd", 5, 1250), 2u);  // up to the first 0 of the output
  // VSE takes the length from the terminator.
  EXPECT_EQ(PretvoriAvU(buf, 8, "abc", RNizA::VSE, 1250), 3u);
  // Failures give 0, never the buffer size.
  EXPECT_EQ(PretvoriAvU(buf, 2, "abcdef", 6, 1250), 0u);
  EXPECT_EQ(PretvoriAvU(buf, 8, "abc", 3, 12345), 0u);
  // Invalid and truncated UTF-8 become U+FFFD.
  EXPECT_EQ(PretvoriAvU(buf, 8, "a\xC0\xAF" "b\xE2\x82", 6, 65001), 5u);
  // C0 and AF are each invalid and give one U+FFFD apiece, while the cut-off sequence E2 82 gives
  // a single one: 1 + 2 + 1 + 1 = 5 characters.
  EXPECT_EQ(std::u16string(buf, 5), u"a\uFFFD\uFFFDb\uFFFD");
}

TEST(PretvoriUvA, CountsBuffersAndFailures) {
  char buf[8];
  EXPECT_EQ(PretvoriUvA(buf, 8, u"a\u010Dc", 3, 1250), 3u);
  EXPECT_EQ(std::string(buf, 3), "a\xE8" "c");
  EXPECT_EQ(PretvoriUvA(buf, 8, u"\u4E00", 1, 1250), 1u);  // unmappable: "?"
  EXPECT_EQ(buf[0], '?');
  // The two letters need 4 bytes in UTF-8. With room for 3 the result is 0, not a count of the
  // part that would fit.
  EXPECT_EQ(PretvoriUvA(buf, 3, u"\u010D\u0161", 2, 65001), 0u);  // does not fit
  // The surrogate is replaced by U+FFFD, which takes 3 bytes, and "x" adds the fourth.
  EXPECT_EQ(PretvoriUvA(buf, 8, u"\xD800x", 2, 65001), 4u);     // lone surrogate
  EXPECT_EQ(std::string(buf, 4), "\xEF\xBF\xBDx");
  EXPECT_EQ(PretvoriUvA(buf, 8, u"", 0, 65001), 0u);
}

TEST(RNizP, ConvertingMembers) {
  RNizA vir8("ab\xE8\0zz", 6);  // a buffer stops at its 0
  EXPECT_EQ(vir8.dolzina, 3u);
  RNizU u;
  EXPECT_EQ(u.DodeliA(vir8, RNizA::VSE, 1250), 3u);
  EXPECT_EQ(U(u), u"ab\u010D");
  EXPECT_EQ(u.kapaciteta, 8u);
  // The result is the new total length, 3 + 2 = 5, not the number of characters added.
  EXPECT_EQ(u.DodajA(vir8, 2, 1250), 5u);
  EXPECT_EQ(U(u), u"ab\u010Dab");
  EXPECT_EQ(u.DodeliA(RNizA(), RNizA::VSE, 1250), 0u);
  EXPECT_EQ(U(u), u"");
  EXPECT_EQ(u.DodeliA(vir8, 2, 99999), 0u);  // unknown code page: nothing converted

  RNizA a;
  EXPECT_EQ(a.DodeliU(u"\u010D\u0161\u017E", RNizA::VSE, 65001), 6u);
  EXPECT_EQ(A(a), "\xC4\x8D\xC5\xA1\xC5\xBE");
  // The count is in source characters, so "xy" is converted and the rest left alone.
  EXPECT_EQ(a.DodeliU(RNizU(u"xyz\u0161"), 2, 1250), 2u);
  EXPECT_EQ(A(a), "xy");

  // A string holding a 0 converts the characters before it.
  RNizU z(u"ab\0cd", 5);
  // The constructor stopped at the 0 in the buffer, so a 0 is appended here to get one inside the
  // string.
  z.DodajZnak(0);
  EXPECT_EQ(A(RNizA(z, RNizA::VSE, 1250)), "ab");
}

TEST(RNizP, FillWithConvertedCharacter) {
  RNizA a;
  EXPECT_EQ(a.NapolniZnakomU(u'\u010D', 3, 1250), 3u);
  EXPECT_EQ(A(a), "\xE8\xE8\xE8");
  // The length is still set to 2, but the string is filled with zeros.
  EXPECT_EQ(a.NapolniZnakomU(u'\u010D', 2, 65001), 2u);  // two bytes: does not convert to one
  EXPECT_EQ(A(a), std::string(2, '\0'));
  RNizU u;
  EXPECT_EQ(u.NapolniZnakomA('\x9A', 2, 1250), 2u);
  EXPECT_EQ(U(u), u"\u0161\u0161");
  EXPECT_EQ(U(RNizU('\xE8', 1, 28592)), u"\u010D");
}

TEST(RNizP, Utf16BodiesDecode) {
  // The literal is split after \x01 because "b" is a hex digit and would join the escape. The 10
  // bytes make five units, the fourth of which is 0, so three characters are decoded.
  const char telo[] = "A\0\x0D\x01" "b\0\0\0z\0";
  RNizU u(telo, 10, 1200);
  EXPECT_EQ(U(u), u"A\u010Db");
  EXPECT_EQ(PretvoriVSiroki(u, telo, 3, 1200), 2u);  // an odd last byte is U+FFFD
  EXPECT_EQ(U(u), u"A\uFFFD");
  char16_t buf[8];
  EXPECT_EQ(PretvoriAvU(buf, 8, telo, 4, 1200), 2u);
  EXPECT_EQ(std::u16string(buf, 2), u"A\u010D");
}

TEST(PretvoriVUTF8, AstralAndLoneSurrogates) {
  // The five units are a surrogate pair, one letter, a 0 and "x". Conversion stops at the 0,
  // leaving 4 + 2 = 6 bytes.
  RNizA a = PretvoriVUTF8(u"\U0001F600\u010D\0x", 5);
  EXPECT_EQ(A(a), "\xF0\x9F\x98\x80\xC4\x8D");
  EXPECT_EQ(a.kapaciteta, 8u);
  EXPECT_EQ(A(PretvoriVUTF8(u"a\xDC00", 2)), "a\xEF\xBF\xBD");
  // The count is in characters, not bytes: two characters become three bytes.
  EXPECT_EQ(A(RNizU(u"\u0161abc").PretvoriVUTF8(2)), "\xC5\xA1" "a");
  EXPECT_EQ(A(PretvoriAvUTF8("\xE8\x9A", RNizA::VSE, 1250)), "\xC4\x8D\xC5\xA1");
}

TEST(DodajDekodiranoURL, FormEncoding) {
  RNizA a("x");
  // The result counts the "x" already there: 1 + 11 = 12. "%41" becomes "A", while escapes without
  // two hex digits are kept as they stand.
  EXPECT_EQ(a.DodajDekodiranoURL("a+b%41%4g%zz%", RNizA::VSE), 12u);
  EXPECT_EQ(A(a), "xa bA%4g%zz%");
  RNizA b;
  b.DodajDekodiranoURL("%4", RNizA::VSE);
  EXPECT_EQ(A(b), "%4");
  RNizA c;
  // The count cuts the second escape down to its "%", which is then copied.
  c.DodajDekodiranoURL("%41%42", 4);
  EXPECT_EQ(A(c), "A%");
  RNizA d;
  // A decoded 0 byte is kept as data here, whereas DekodirajURL ends the text at it.
  d.DodajDekodiranoURL("%00a", RNizA::VSE);
  EXPECT_EQ(A(d), std::string("\0a", 2));
}

TEST(DekodirajURL, DecodesBytesThenConverts) {
  // One hex digit is enough here: "%4g" gives the character 4 and then "g", where
  // DodajDekodiranoURL keeps the text. A "%" at the very end is dropped, and "%zz" stays.
  const struct { const char* vhod; uint64_t n; uint32_t kp; std::u16string izhod; } primeri[] = {
      {"a+%C4%8D", 8, 65001, u"a \u010D"},
      {"%E8%9a", 6, 1250, u"\u010D\u0161"},
      {"%4g", 3, 1250, u"\u0004g"},
      {"%zz", 3, 1250, u"%zz"},
      {"ab%", 3, 1250, u"ab"},
      {"ab%4", 4, 1250, u"ab\u0004"},
      {"ab%00cd", 7, 1250, u"ab"},
      {"a\0b", 3, 1250, u"a"},
      {"%C4", 3, 65001, u"\uFFFD"},  // truncated UTF-8
  };
  for (const auto& p : primeri) {
    // The leading "<" must survive, because decoded text is appended.
    RNizU u(u"<");
    DekodirajURL(u, p.vhod, p.n, p.kp);
    EXPECT_EQ(U(u), u"<" + p.izhod) << p.vhod;
  }
}

TEST(ZakodirajVEntitete, WideText) {
  // "&" is encoded even without flags, but "<" needs ENT_MANJVECJE.
  EXPECT_EQ(A(ZakodirajVEntitete(u"a<b & \u00E9", RNizA::VSE, 0)), "a<b &amp; &eacute;");
  EXPECT_EQ(A(ZakodirajVEntitete(u"a<b", 3, ENT_MANJVECJE)), "a&lt;b");
  // The count of 3 is in UTF-16 units, so the emoji takes two of them and each surrogate gets a
  // reference of its own.
  EXPECT_EQ(A(ZakodirajVEntitete(u"\u4E00\U0001F600", 3, 0)), "&#x4e00;&#xd83d;&#xde00;");
  EXPECT_EQ(A(ZakodirajVEntitete(u"\u010D\u0161\u017E", 3, 0)), "&ccaron;&scaron;&zcaron;");
}

TEST(ZakodirajVEntitete, EightBitText) {
  // In 932 a lead byte takes the next byte with it. The 5C in "\x81\x5C" would be a backslash
  // alone, but here it belongs to one character. If the pair stands for no character, just the
  // lead byte is replaced and the second one is read afresh.
  const struct { const char* vhod; uint64_t zastavice; uint32_t kp; const char* izhod; } primeri[] = {
      {"\xE8\x9A\x9E x", 0, 1250, "&ccaron;&scaron;&zcaron; x"},
      {"a<b&", 0, 1250, "a<b&amp;"},
      {"a<b", ENT_MANJVECJE, 1250, "a&lt;b"},
      {"\x81", 0, 1250, "&#x81;"},                 // undefined byte: its own value
      {"\x93\xFA", 0, 932, "&#x65e5;"},             // a double-byte pair
      {"\x82\xA0", 0, 932, "&#x3042;"},
      {"\x81\x5C", 0, 932, "&horbar;"},               // a pair with a name
      {"\x85\x40", 0, 932, "&#xfffd;&commat;"},       // no character: byte by byte
      {"a\x93", 0, 932, "a&#xfffd;"},                  // a lead byte at the end
      {"\xC4\x8D", 0, 65001, "&ccaron;"},
      {"\xC4", 0, 65001, "&#xfffd;"},               // truncated UTF-8
      {"\xF0\x9F\x98\x80", 0, 65001, "&#xd83d;&#xde00;"},
      {"ab\0cd", 0, 1250, "ab"},
      {"a,", ENT_VSE, 1250, "a&comma;"},
  };
  for (const auto& p : primeri)
    EXPECT_EQ(A(ZakodirajVEntitete(p.vhod, std::strlen(p.vhod), p.zastavice, p.kp)), p.izhod)
        << p.vhod;
}

TEST(PretvoriVHex, LowerCaseDigits) {
  const unsigned char bajti[] = {0x00, 0xAB, 0x7F};
  // Each byte gives two digits, so leading zeros stay.
  EXPECT_EQ(A(PretvoriVHex(bajti, 2)), "00ab");
  EXPECT_EQ(A(PretvoriVHex(bajti, 3)), "00ab7f");
  EXPECT_EQ(A(PretvoriVHex(bajti, 0)), "");
}

}  // namespace

namespace {

TEST(RNizP, StringTableEntryInACodePage) {
  const plat::HMODULE modul = plat::GetModuleHandleW(nullptr);
  RNizA a("staro");
  // The result is the length without the terminator.
  EXPECT_EQ(a.NaloziVir(modul, 27910, 1060, 1250), 14u);
  EXPECT_EQ(A(a), "Neznana napaka");
  EXPECT_EQ(a.NaloziVir(modul, 4, 1060, 1250), 0u);  // no such entry
  EXPECT_EQ(a.dolzina, 0u);
}

}  // namespace
