/*
 * Tests the text format of registry hives: WriteHiveText turns a tree of RegKeyNode into text and
 * ReadHiveText builds the tree again. The round trip must keep the bytes of a value even where
 * they do not suit its type, for which the format has a hex form. The remaining tests feed the
 * reader handmade text: damaged files, which must be refused with the right line number, harmless
 * variations, and keys at and beyond the size limits.
 */
#include "platform/reg_format.h"

#include <gtest/gtest.h>

#include "platform/registry.h"

namespace plat {
namespace {

void Set(RegKeyNode* key, std::u16string name, DWORD type, std::vector<uint8_t> data) {
  key->SetValue(name, type, data.data(), data.size());
}

std::vector<uint8_t> Utf16Bytes(std::u16string_view text) {
  std::vector<uint8_t> bytes;
  // Low byte first: 'a' gives 61 00 and U+010D gives 0D 01.
  for (char16_t c : text) {
    bytes.push_back(static_cast<uint8_t>(c));
    bytes.push_back(static_cast<uint8_t>(c >> 8));
  }
  return bytes;
}

TEST(RegFormat, EveryValueKeepsItsExactBytes) {
  RegKeyNode root;
  // The explicit length makes the terminating zero part of the data: 12 letters and the zero are
  // 13 units. Without it the string would end before the zero.
  Set(&root, u"", REG_SZ, Utf16Bytes(std::u16string(u"root default\0", 13)));
  RegKeyNode* key = root.ChildOrNew(u"SOFTWARE", nullptr)->ChildOrNew(u"Korvel", nullptr);
  root.ChildOrNew(u"Empty key", nullptr);
  Set(key, u"PotZbirke", REG_SZ, Utf16Bytes(std::u16string(u"/usr/share/tavrin\0", 18)));
  // The name needs escapes for quote, backslash and newline. The data counts 12 units: six for
  // %HOME%, one each for backslash, quote and č, two for the surrogate pair, and the zero.
  Set(key, u"Quote\"and\\back\nline", REG_EXPAND_SZ,
      Utf16Bytes(std::u16string(u"%HOME%\\\"č\U0001F600\0", 12)));
  Set(key, u"interior zero", REG_SZ, Utf16Bytes(std::u16string(u"a\0b\0", 4)));
  // Half a surrogate pair has no valid UTF-8 form, so this text cannot be written as an ordinary
  // quoted string.
  Set(key, u"lone surrogate", REG_SZ, Utf16Bytes(std::u16string(u"\xD800x\0", 3)));
  // From here on, several values lack what their type calls for, such as a final zero, an even
  // byte count or four bytes for a dword. The readable form would add or lose bytes, so they must
  // survive some other way.
  Set(key, u"no terminator", REG_SZ, Utf16Bytes(u"abc"));
  Set(key, u"odd bytes", REG_SZ, {0x41, 0x00, 0x42});
  Set(key, u"list", REG_MULTI_SZ, Utf16Bytes(std::u16string(u"one\0two\0\0", 9)));
  Set(key, u"empty list", REG_MULTI_SZ, {0, 0});
  Set(key, u"list without terminators", REG_MULTI_SZ, Utf16Bytes(u"one"));
  Set(key, u"list with empty item", REG_MULTI_SZ, Utf16Bytes(std::u16string(u"a\0\0b\0\0", 6)));
  // Stored low byte first, so these bytes read as fffffffb in the text, while the big endian value
  // below keeps its byte order and reads as 00000102.
  Set(key, u"dword", REG_DWORD, {0xFB, 0xFF, 0xFF, 0xFF});
  Set(key, u"short dword", REG_DWORD, {1, 2, 3});
  Set(key, u"big endian", REG_DWORD_BIG_ENDIAN, {0, 0, 1, 2});
  Set(key, u"qword", REG_QWORD, {1, 2, 3, 4, 5, 6, 7, 8});
  Set(key, u"binary", REG_BINARY, {0x00, 0xFF, 0x10});
  Set(key, u"empty binary", REG_BINARY, {});
  Set(key, u"odd type", 0x1234, {9, 8});
  Set(key->ChildOrNew(u"Čuk ]x[", nullptr), u"x", REG_DWORD, {7, 0, 0, 0});

  std::string text = WriteHiveText(root);
  RegKeyNode back;
  RegFormatError error;
  ASSERT_TRUE(ReadHiveText(text, &back, &error)) << error.line << ": " << error.reason << "\n"
                                                 << text;
  EXPECT_TRUE(back == root) << text;
  // Writing the tree that was read must give the same text, so loading and saving a hive without a
  // change does not alter the file.
  EXPECT_EQ(WriteHiveText(back), text);

  // The common forms are readable as they stand.
  for (const char* line :
       {"[SOFTWARE\\Korvel]\n", "\"PotZbirke\"=sz:\"/usr/share/tavrin\"\n",
        "\"dword\"=dword:fffffffb\n", "\"big endian\"=dword_be:00000102\n",
        "\"qword\"=qword:0807060504030201\n", "\"list\"=multi_sz:\"one\",\"two\"\n",
        "\"empty list\"=multi_sz:\n", "\"binary\"=binary:00,ff,10\n",
        "\"no terminator\"=hex(1):61,00,62,00,63,00\n", "\"odd type\"=hex(1234):09,08\n",
        "[Empty key]\n", "[]\n@=sz:\"root default\"\n"}) {
    // The value without a terminator appears as hex(1), its type number and raw bytes, because sz
    // would stand for text with a final zero.
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
}

TEST(RegFormat, TruncatedOrMalformedFilesAreRefusedWithTheirLine) {
  struct Case {
    const char* text;
    size_t line;
  } cases[] = {
      {"", 0},
      {"#tavrin-registry 1\n[A]\n", 0},                  // no #end: truncated
      {"#tavrin-registry 1\n[A]\n\"x\"=dword:0000", 3},  // cut inside a line
      {"#tavrin-registry 2\n#end\n", 1},
      {"#tavrin-registry 1\n\"x\"=dword:1\n#end\n", 2},  // value before any key
      {"#tavrin-registry 1\n[A]\n\"x\"=word:1\n#end\n", 3},
      {"#tavrin-registry 1\n[A]\n\"x\"=dword:12345678\n\"X\"=dword:1\n#end\n", 4},  // twice
      {"#tavrin-registry 1\n[A]\n\"x\"=binary:1,02\n#end\n", 3},
      {"#tavrin-registry 1\n[A]\n\"x\"=sz:\"a\\q\"\n#end\n", 3},
      {"#tavrin-registry 1\n[A]\n\"x\"=sz:\"\xC3\"\n#end\n", 3},  // bad UTF-8
      {"#tavrin-registry 1\n[A]\n\"x\"=dword:1 junk\n#end\n", 3},
      {"#tavrin-registry 1\n[A\\\\B]\n#end\n", 2},
      {"#tavrin-registry 1\n[A]\ngarbage\n#end\n", 3},
      {"#tavrin-registry 1\n#end\n[A]\n", 3},
  };
  for (const Case& c : cases) {
    RegKeyNode root;
    RegFormatError error;
    // The tree is new for each case, so keys from an earlier file cannot cause or hide a refusal.
    EXPECT_FALSE(ReadHiveText(c.text, &root, &error)) << c.text;
    EXPECT_EQ(error.line, c.line) << c.text;
    EXPECT_FALSE(error.reason.empty());
  }
}

TEST(RegFormat, CommentsBlankLinesAndCrLfAreAccepted) {
  RegKeyNode root;
  RegFormatError error;
  ASSERT_TRUE(ReadHiveText(
      "#tavrin-registry 1\r\n; note\r\n\r\n[A\\B]\r\n\"n\"=dword:5\r\n#end\r\n\n", &root, &error))
      << error.reason;
  // The file has just the line [A\B], so reading it must create A as well. Both the path and the
  // value name are looked up in another case than they were written.
  const RegKeyNode* b = root.Find({u"a", u"b"});
  ASSERT_NE(b, nullptr);
  ASSERT_NE(b->FindValue(u"N"), nullptr);
  // Fewer than eight digits are accepted: "5" becomes the four bytes 05 00 00 00.
  EXPECT_EQ(b->FindValue(u"N")->data, (std::vector<uint8_t>{5, 0, 0, 0}));
}

// "[a\\a\\...]" with `levels` names of `length` characters.
std::string KeyLine(size_t levels, size_t length) {
  // KeyLine(2, 3) gives "[kkk\kkk]" and a newline.
  std::string line = "[";
  for (size_t i = 0; i < levels; ++i) {
    if (i) line.push_back('\\');
    line.append(length, 'k');
  }
  return line + "]\n";
}

TEST(RegFormat, KeysBeyondTheDepthAndNameLimitsMakeTheFileDamaged) {
  const std::string head = "#tavrin-registry 1\n";
  const std::string tail = "#end\n";
  struct Case {
    std::string text;
    size_t line;  // of the refusal; 0 when the file is accepted
  } cases[] = {
      {head + KeyLine(kRegMaxKeyDepth, 1) + tail, 0},
      {head + KeyLine(kRegMaxKeyDepth + 1, 1) + tail, 2},
      {head + KeyLine(300000, 1) + tail, 2},  // far too deep: refused, not crashed
      {head + KeyLine(2, kRegMaxKeyNameLength) + tail, 0},
      {head + "[A]\n" + KeyLine(1, kRegMaxKeyNameLength + 1) + tail, 3},
  };
  for (const Case& c : cases) {
    RegKeyNode root;
    RegFormatError error;
    // Prints the size and not the text, which in the deepest case is about 600,000 characters
    // long.
    EXPECT_EQ(ReadHiveText(c.text, &root, &error), c.line == 0) << c.text.size();
    if (c.line != 0) {
      EXPECT_EQ(error.line, c.line);
    }
  }
}

}  // namespace
}  // namespace plat
