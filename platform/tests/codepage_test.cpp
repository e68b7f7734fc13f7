/*
 * Exercises conversion between byte code pages and UTF-16 in both directions, on a system whose
 * ANSI page is 1250 and OEM page 852. Most tests go through ToWide and ToBytes, which ask for the
 * size first, convert into a buffer of exactly that size and expect both counts to agree. Tests of
 * error codes, short buffers and terminators call the conversion functions directly. The last
 * error is read right after the failing call, before another conversion can change it.
 */
#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/last_error.h"
#include "platform/win_error.h"

namespace plat {
namespace {

// Converts the whole text (explicit length) to UTF-16; nullopt-like empty
// result with `ok` false on failure.
std::u16string ToWide(uint32_t cp, const std::string& bytes, DWORD flags = 0, bool* ok = nullptr) {
  // Empty input also ends up here with need 0, because an explicit length of 0 is refused; `ok`
  // then reads false although no character was bad.
  const int need = MultiByteToWideChar(cp, flags, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  if (ok != nullptr) *ok = need > 0;
  if (need <= 0) return {};
  std::u16string out(static_cast<size_t>(need), u'\0');
  EXPECT_EQ(MultiByteToWideChar(cp, flags, bytes.data(), static_cast<int>(bytes.size()), out.data(), need), need);
  return out;
}

std::string ToBytes(uint32_t cp, const std::u16string& text, BOOL* usedDefault = nullptr) {
  // The size query receives usedDefault as well. Callers must leave it null for CP_UTF8, where a
  // non-null pointer makes the call fail and the result would come back empty.
  const int need = WideCharToMultiByte(cp, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                       nullptr, usedDefault);
  if (need <= 0) return {};
  std::string out(static_cast<size_t>(need), '\0');
  EXPECT_EQ(WideCharToMultiByte(cp, 0, text.data(), static_cast<int>(text.size()), out.data(), need,
                                nullptr, usedDefault),
            need);
  return out;
}

// One U+FFFD stands for the longest prefix that could still have become a character. E2 82 before
// 'z' is such a prefix and gives one mark, while 80 can never follow E0, so E0 80 AF gives three.
TEST(CodePage, Utf8DecodesInvalidSequencesToReplacementCharacters) {
  struct Case {
    const char* name;
    std::string bytes;
    std::u16string expected;
  } cases[] = {
      {"ascii and two-byte", "a\xC4\x8D", u"a\u010D"},
      {"four-byte as surrogate pair", "\xF0\x9F\x98\x80", u"\U0001F600"},
      {"lone continuation", "\x80z", u"\uFFFDz"},
      {"overlong two-byte", "\xC0\xAF", u"\uFFFD\uFFFD"},
      {"overlong three-byte: each byte", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
      {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
      {"truncated three-byte is one part", "\xE2\x82z", u"\uFFFDz"},
      {"truncated at the end", "a\xF0\x9F\x98", u"a\uFFFD"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"invalid lead bytes", "\xFE\xFF", u"\uFFFD\uFFFD"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToWide(CP_UTF8, c.bytes), c.expected) << c.name;
    bool ok = true;
    // The expected text doubles as the validity flag. This holds while no row contains a properly
    // encoded U+FFFD (EF BF BD), which would be taken for a broken sequence.
    const bool valid = c.expected.find(u'\uFFFD') == std::u16string::npos;
    ToWide(CP_UTF8, c.bytes, MB_ERR_INVALID_CHARS, &ok);
    EXPECT_EQ(ok, valid) << c.name;
    if (!valid) {
      // The error comes from the size query in ToWide, which returns before its second call when
      // that query fails.
      EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION) << c.name;
    }
  }
}

TEST(CodePage, Utf8EncodesLoneSurrogatesAsReplacement) {
  EXPECT_EQ(ToBytes(CP_UTF8, u"\u010D\U0001F600"), "\xC4\x8D\xF0\x9F\x98\x80");
  // The literals are split because a hex escape swallows every hex digit after it: "\xD800b" and
  // "\xBFb" would each be read as one oversized escape.
  EXPECT_EQ(ToBytes(CP_UTF8, std::u16string(u"a\xD800") + u"b\xDC00"), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
  const char16_t lone[] = {0xD800, 0};
  char out[8];
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, lone, 1, out, 8, nullptr, nullptr), 0);
  EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);
  BOOL used = FALSE;
  // UTF-8 has no default character to report, so asking whether one was used is a parameter error
  // even though the same text converts with a null pointer.
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, lone, 1, out, 8, nullptr, &used), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST(CodePage, LengthsAndBufferRules) {
  // Split so that the 'a' is not read as a third hex digit of the escape.
  const char text[] = "\xE8" "a";  // "ča" in 1250
  // -1 converts and counts the terminator.
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0), 3);
  char16_t wide[3];
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, text, -1, wide, 3), 3);
  EXPECT_EQ(std::u16string(wide), u"\u010Da");
  // Explicit length: no terminator; the target must hold everything.
  EXPECT_EQ(MultiByteToWideChar(1250, 0, text, 2, wide, 2), 2);
  // The text needs two units and one is offered, so the call returns 0 rather than the count that
  // fitted.
  EXPECT_EQ(MultiByteToWideChar(1250, 0, text, 2, wide, 1), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  // A length of 0 is a parameter error, not an empty success.
  EXPECT_EQ(MultiByteToWideChar(1250, 0, text, 0, wide, 3), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(MultiByteToWideChar(12345, 0, text, 2, wide, 3), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  // The precomposed flag is refused for UTF-8, with its own error code, yet accepted for 1250
  // below.
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_PRECOMPOSED, text, 2, wide, 3), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_FLAGS);
  EXPECT_EQ(MultiByteToWideChar(1250, MB_PRECOMPOSED, text, 2, wide, 3), 2);

  char narrow[2];
  // U+010D takes the two bytes C4 8D and -1 adds the terminator, hence 3. The two-byte buffer
  // could hold the character but not its terminator, so the next call fails.
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"\u010D", -1, nullptr, 0, nullptr, nullptr), 3);
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"\u010D", -1, narrow, 2, nullptr, nullptr), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
}

TEST(CodePage, SymbolicCodePagesAreAnsiAndOem) {
  EXPECT_EQ(ToWide(CP_ACP, "\x8A\xE8"), u"\u0160\u010D");    // Šč in 1250
  EXPECT_EQ(ToWide(CP_OEMCP, "\xE6\x9F"), u"\u0160\u010D");  // Šč in 852
  EXPECT_EQ(ToWide(CP_THREAD_ACP, "\x8A"), u"\u0160");
  // The symbolic values work in conversions but are not valid page numbers themselves; the check
  // wants a real number such as 28605.
  EXPECT_FALSE(IsValidCodePage(CP_ACP));
  EXPECT_TRUE(IsValidCodePage(28605));
  EXPECT_FALSE(IsValidCodePage(1201));
}

TEST(CodePage, SingleBytePagesMapEveryByteBothWays) {
  for (uint32_t cp : {437u, 852u, 874u, 1250u, 1251u, 1252u, 1253u, 1254u, 1255u, 1256u, 1257u,
                      1258u, 28591u, 28592u, 28593u, 28594u, 28595u, 28596u, 28597u, 28598u,
                      28599u, 28605u}) {
    std::string all;
    // Byte 0 is left out, so each page is tried with 255 bytes.
    for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
    const std::u16string wide = ToWide(cp, all, MB_ERR_INVALID_CHARS);
    // One unit per byte even under the strict flag: undefined bytes in these pages do not count as
    // invalid characters.
    ASSERT_EQ(wide.size(), all.size()) << cp;
    const std::string back = ToBytes(cp, wide);
    // Every byte comes back except where a page's undefined byte shares its
    // code point with a defined one (only in 28598).
    size_t differ = 0;
    for (size_t i = 0; i < all.size(); ++i) differ += back[i] != all[i];
    EXPECT_LE(differ, cp == 28598 ? 1u : 0u) << cp;
  }
  // Undefined bytes are the code point of the same value.
  EXPECT_EQ(ToWide(1250, "\x81\x83\x88\x90\x98"), u"\u0081\u0083\u0088\u0090\u0098");
  EXPECT_EQ(ToWide(1252, "\x80\x9F"), u"\u20AC\u0178");
  EXPECT_EQ(ToWide(28605, "\xA4"), u"\u20AC");
}

TEST(CodePage, UnmappableCharactersBecomeTheDefaultWithoutBestFit) {
  // Starts as TRUE to show that a lossless conversion clears the flag, not merely leaves it alone.
  BOOL used = TRUE;
  EXPECT_EQ(ToBytes(1250, u"\u010D", &used), "\xE8");
  EXPECT_FALSE(used);
  // No best fit: U+00E0 (à) is not in 1250 and does not become 'a'.
  EXPECT_EQ(ToBytes(1250, u"x\u00E0\u4E00", &used), "x??");
  EXPECT_TRUE(used);
  char out[4];
  // The caller's "*" takes the place of '?'. The result is 1 because an explicit length adds no
  // terminator.
  EXPECT_EQ(WideCharToMultiByte(1250, 0, u"\u00E0", 1, out, 4, "*", &used), 1);
  EXPECT_EQ(out[0], '*');
}

TEST(CodePage, Utf16LittleEndianIsAByteEncoding) {
  // A body declared utf-16 decodes to its text rather than nothing.
  const std::string body("a\0\x0D\x01", 4);
  // The low byte comes first, so 0D 01 is U+010D. The body has a zero as its second byte, which is
  // why it is built with a count of 4.
  EXPECT_EQ(ToWide(CP_UTF16LE, body), u"a\u010D");
  // The fifth byte is half a unit and becomes one U+FFFD; in strict mode it fails the whole call.
  EXPECT_EQ(ToWide(CP_UTF16LE, body + "x"), u"a\u010D\uFFFD");
  bool ok = true;
  ToWide(CP_UTF16LE, body + "x", MB_ERR_INVALID_CHARS, &ok);
  EXPECT_FALSE(ok);
  // With -1 the end is a zero unit of two bytes, not the first zero byte: 61 00 00 00 counts as
  // 'a' plus terminator, 2.
  EXPECT_EQ(MultiByteToWideChar(CP_UTF16LE, 0, std::string("a\0\0\0", 4).data(), -1, nullptr, 0), 2);
  EXPECT_EQ(ToBytes(CP_UTF16LE, u"a\u010D"), body);
}

TEST(CodePage, DoubleBytePagesAndUtf7SubstituteInsteadOfStopping) {
  EXPECT_EQ(ToWide(932, "a\x82\xA0" "b"), u"a\u3042b");         // hiragana a
  // The space cannot be a trail byte, so the lead byte alone is replaced and the space is kept.
  EXPECT_EQ(ToWide(932, "a\x82 b"), u"a\uFFFD b");              // bad trail byte
  EXPECT_EQ(ToWide(936, "\xD6\xD0"), u"\u4E2D");
  EXPECT_EQ(ToWide(949, "\xB0\xA1"), u"\uAC00");
  EXPECT_EQ(ToWide(950, "\xA4\xA4"), u"\u4E2D");
  EXPECT_EQ(ToWide(950, "\xA4"), u"\uFFFD");                     // lead byte at the end
  bool ok = true;
  ToWide(932, "a\x82", MB_ERR_INVALID_CHARS, &ok);
  EXPECT_FALSE(ok);
  // '+' opens a base64 run and the '-' that closes it is swallowed; hyphens outside the run are
  // plain text. "Jjo" carries the bits of 0x263A, followed by two zero padding bits.
  EXPECT_EQ(ToWide(CP_UTF7, "Hi Mom -+Jjo--!"), u"Hi Mom -\u263A-!");
  BOOL used = FALSE;
  // U+010D has no 932 bytes, so it turns into '?' and sets the flag, while the hiragana keeps its
  // two bytes.
  EXPECT_EQ(ToBytes(932, u"a\u3042\u010D", &used), "a\x82\xA0?");
  EXPECT_TRUE(used);
  EXPECT_EQ(ToBytes(CP_UTF7, u"\u263A"), "+Jjo-");
  EXPECT_TRUE(IsDBCSLeadByteEx(932, 0x82));
  EXPECT_FALSE(IsDBCSLeadByteEx(932, 0xA0));
  EXPECT_TRUE(IsDBCSLeadByteEx(950, 0xFE));
  // The ANSI page is 1250, a single-byte page, so E8 is a letter there and not a lead byte.
  EXPECT_FALSE(IsDBCSLeadByteEx(CP_ACP, 0xE8));
}

TEST(CodePage, LongIconvTextsSpanSeveralOutputChunks) {
  std::string bytes;
  // 3000 two-byte characters and a cut lead byte make 6001 bytes, which must decode to 3000 units
  // plus one U+FFFD.
  for (int i = 0; i < 3000; ++i) bytes += "\x82\xA0";
  bytes += "\x82";
  const std::u16string wide = ToWide(932, bytes);
  ASSERT_EQ(wide.size(), 3001u);
  EXPECT_EQ(wide[2999], u'\u3042');
  EXPECT_EQ(wide[3000], u'\uFFFD');
  // The last unit is left out because the replacement mark cannot turn back into the lone lead
  // byte it came from.
  EXPECT_EQ(ToBytes(932, wide.substr(0, 3000)), bytes.substr(0, 6000));
  char16_t small[10];
  EXPECT_EQ(MultiByteToWideChar(932, 0, bytes.data(), static_cast<int>(bytes.size()), small, 10), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
}

TEST(CodePage, NeverReadsPastTheGivenLength) {
  // The buffer has no terminator; the sanitizer would flag a read past it.
  std::vector<char> bytes = {'\xC4'};
  char16_t out[4];
  // C4 announces a continuation byte that lies outside the given length, so it is treated as
  // truncated and gives one mark.
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, bytes.data(), 1, out, 4), 1);
  EXPECT_EQ(out[0], u'\uFFFD');
  std::vector<char> dbcs = {'\x82'};
  EXPECT_EQ(MultiByteToWideChar(932, 0, dbcs.data(), 1, out, 4), 1);
}

// The block-at-a-time paths (ASCII runs, a near-full buffer, the size query)
// must agree with each other: on texts that mix ASCII runs with two-, three-
// and four-byte characters, lone surrogates and broken sequences, the size
// query gives the conversion's length, and every shorter buffer receives the
// same first units before the call fails with ERROR_INSUFFICIENT_BUFFER.
TEST(CodePage, Utf8FastPathsAgreeWithTheSizeQueryAndShortBuffers) {
  // Pieces also interact: u"\xD800" followed by u"\xDC00x" joins into a valid pair, U+10000, so
  // the same piece is broken in one place and sound in another.
  const std::u16string pieces[] = {u"plain ascii text ", u"\u010D", u"\u20AC", u"\xD83D\xDE00",
                                   u"\xD800", u"\xDC00x", u"a", u"0123456789abcdef"};
  uint32_t seed = 12345;
  // A fixed seed makes each run use the same texts. The upper 16 bits are taken because the low
  // bits of such a generator repeat after short periods.
  auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  for (int round = 0; round < 40; ++round) {
    std::u16string wide;
    while (wide.size() < 40 + static_cast<size_t>(round)) wide += pieces[next() % 8];
    const std::string full = ToBytes(CP_UTF8, wide);
    ASSERT_FALSE(full.empty());
    // The step is 1 to 3 bytes, so the sizes tried are a sample that falls at varying places
    // inside characters.
    for (size_t room = 1; room < full.size(); room += 1 + next() % 3) {
      // No piece contains '#', so any byte written beyond `room` shows up.
      std::string out(full.size(), '#');
      SetLastError(0);
      EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(),
                                    static_cast<int>(room), nullptr, nullptr),
                0);
      EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
      // The buffer is filled to its last byte even if that cuts a character: room for one byte of
      // C4 8D receives C4.
      EXPECT_EQ(out.substr(0, room), full.substr(0, room)) << round << " " << room;
      EXPECT_EQ(out.substr(room), std::string(full.size() - room, '#'));
    }
    // Back again, with broken sequences added: a lone continuation byte, a
    // cut four-byte sequence and an overlong form.
    // (Built by appending: g++ 12 warns falsely (-Wrestrict) on insert.)
    const auto insert = [](const std::string& s, size_t at, const char* what) {
      return std::string(s, 0, at).append(what).append(s, at, std::string::npos);
    };
    std::string bytes = insert(full, full.size() / 2, "\x80");
    bytes = insert(bytes, bytes.size() / 3, "\xF0\x9F\x98");
    // C0 cannot occur in valid UTF-8, so the strict conversion below must fail wherever the other
    // insertions landed.
    bytes = insert(bytes, bytes.size() / 4, "\xC0\xAF");
    const std::u16string back = ToWide(CP_UTF8, bytes);
    ASSERT_FALSE(back.empty());
    for (size_t room = 1; room < back.size(); room += 1 + next() % 3) {
      std::u16string out(back.size(), u'#');
      EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), out.data(),
                                    static_cast<int>(room)),
                0);
      EXPECT_EQ(out.substr(0, room), back.substr(0, room)) << round << " " << room;
    }
    bool ok = true;
    ToWide(CP_UTF8, bytes, MB_ERR_INVALID_CHARS, &ok);
    EXPECT_FALSE(ok);
  }
}

}  // namespace
}  // namespace plat
