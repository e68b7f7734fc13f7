/*
 * Checks resource lookup against the resources built into the program: the layout of string
 * blocks, the error for a failed lookup, and the choice of a language. The lookup tests go through
 * FindResourceExW, either directly or by way of LoadBlock and Entry, while one test walks the
 * generated table itself. The language rules are tested twice, on small made-up lists and then on
 * a real block.
 */
#include "platform/resources.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/last_error.h"
#include "platform/win_error.h"
#include "resources/resource_table.h"

namespace plat {
namespace {

constexpr LANGID kSlovenian = 1060;
constexpr LANGID kEnglishUs = 0x0409;

struct Block {
  const char16_t* units;
  size_t count;
};

// Gives the block as UTF-16 units; the resource size is in bytes, hence the division by 2. A
// failed lookup gives null units, which the caller must check before using Entry.
Block LoadBlock(WORD block, LANGID language) {
  HRSRC r = FindResourceExW(nullptr, RT_STRING, block, language);
  if (!r) return {nullptr, 0};
  const void* data = LockResource(LoadResource(nullptr, r));
  return {static_cast<const char16_t*>(data), SizeofResource(nullptr, r) / 2};
}

// Entry `index` of a block with its closing 0 (empty when absent).
std::u16string Entry(Block b, size_t index) {
  // An entry is one length unit followed by that many units, so stepping over it takes 1 + length.
  // An absent entry is a single 0 and moves the pointer by one.
  const char16_t* p = b.units;
  for (size_t i = 0; i < index; ++i) p += 1 + *p;
  return std::u16string(p + 1, *p);
}

// A block holds sixteen consecutive ids, and its number is id / 16 + 1: 27910 / 16 is 1744, so the
// block is 1745 and starts at id 1744 * 16 = 27904. The index inside the block is id % 16, which
// gives 4 for 27908 and 6 for 27910.
TEST(ResourcesTest, StringBlockHoldsSixteenCountedEntriesWithClosingZero) {
  // Ids 27904..27919: only 27908 and 27910 onwards are present.
  Block b = LoadBlock(27910 / 16 + 1, kSlovenian);
  ASSERT_NE(b.units, nullptr);
  for (size_t i : {0, 1, 2, 3, 5}) EXPECT_EQ(Entry(b, i), u"") << i;
  // The explicit count of 12 takes in the literal's terminator after 11 letters, because the
  // stored length counts the closing 0 too.
  EXPECT_EQ(Entry(b, 27908 % 16), std::u16string(u"sloven\u0161\u010Dina", 12));
  std::u16string first = Entry(b, 27910 % 16);
  EXPECT_EQ(first.size(), 15u);
  EXPECT_EQ(first, std::u16string(u"Neznana napaka", 15));
}

TEST(ResourcesTest, EveryGeneratedStringBlockIsWellFormed) {
  size_t blocks = 0;
  for (size_t k = 0; k < kProgramResourceCount; ++k) {
    const ResourceRecord& r = kProgramResources[k];
    if (r.type != RT_STRING) continue;
    ++blocks;
    const char16_t* units = static_cast<const char16_t*>(r.data);
    size_t at = 0, count = r.size / 2;
    // The two assertions keep the walk inside the data: the length unit must exist before it is
    // read, and the whole entry must fit before its last unit is looked at.
    for (int i = 0; i < 16; ++i) {
      ASSERT_LT(at, count) << "block " << r.id;
      size_t length = units[at];
      ASSERT_LE(at + 1 + length, count);
      if (length) {
        // The text starts at at + 1, so at + length is its last unit, the closing 0.
        EXPECT_EQ(units[at + length], 0) << "block " << r.id << " entry " << i;
      }
      at += 1 + length;
    }
    // Sixteen entries must use up the block exactly, with no units left over.
    EXPECT_EQ(at, count) << "block " << r.id;
  }
  // Without this the test would also pass on a table that has no string blocks.
  EXPECT_GT(blocks, 0u);
}

TEST(ResourcesTest, FailuresNameWhatIsMissing) {
  // The first three cases fail one level deeper each time: the type, then the name, then the
  // language. The last one passes a module handle that is not the program's.
  struct Case {
    HMODULE module;
    WORD type, id;
    LANGID language;
    DWORD error;
  } cases[] = {
      {nullptr, RT_GROUP_ICON, 27904, kSlovenian, ERROR_RESOURCE_TYPE_NOT_FOUND},
      {nullptr, RT_STRING, 27905 / 16 + 100, kSlovenian, ERROR_RESOURCE_NAME_NOT_FOUND},
      {nullptr, RT_STRING, 27910 / 16 + 1, kEnglishUs, ERROR_RESOURCE_LANG_NOT_FOUND},
      {reinterpret_cast<HMODULE>(0x1000), RT_STRING, 1, kSlovenian, ERROR_RESOURCE_DATA_NOT_FOUND},
  };
  for (const Case& c : cases) {
    // Cleared so that a code left by the previous case cannot pass for this one.
    SetLastError(0);
    EXPECT_EQ(FindResourceExW(c.module, c.type, c.id, c.language), nullptr);
    EXPECT_EQ(GetLastError(), c.error) << c.type << "/" << c.id;
  }
  SetLastError(0);
  EXPECT_EQ(LoadResource(nullptr, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_EQ(SizeofResource(nullptr, nullptr), 0u);
}

TEST(ResourcesTest, NeutralLanguageLetsTheLoaderChoose) {
  HMODULE self = GetModuleHandleW(nullptr);
  ASSERT_NE(self, nullptr);
  for (LANGID l : {LANGID{0}, LANG_USER_DEFAULT, LANG_SYSTEM_DEFAULT}) {
    HRSRC r = FindResourceExW(self, RT_STRING, 1, l);
    ASSERT_NE(r, nullptr) << l;
    // Resource handles compare equal when they name the same record, so this shows which language
    // was picked.
    EXPECT_EQ(r, FindResourceExW(nullptr, RT_STRING, 1, kSlovenian));
  }
}

TEST(ResourcesTest, LanguageChoiceFallsBackStepByStep) {
  const LANGID kSlOnly[] = {0x0424};
  const LANGID kMixed[] = {0x0000, 0x0409, 0x0424, 0x0809};
  const LANGID kNoNeutral[] = {0x0407, 0x0424};
  struct Case {
    const LANGID* available;
    size_t count;
    LANGID wanted;
    LANGID expected;
  } cases[] = {
      {kSlOnly, 1, 0x0424, 0x0424},     // exact
      {kSlOnly, 1, 0x0409, 0x0424},     // English client: the module's first language
      {kSlOnly, 1, 0x0800, 0x0424},     // system default
      {kMixed, 4, 0x0809, 0x0809},      // exact before the same primary language
      {kMixed, 4, 0x0C09, 0x0409},      // same primary language, first of them
      {kMixed, 4, 0x0407, 0x0000},      // neutral before the first
      {kMixed, 4, 0x0000, 0x0424},      // neutral wanted: the user's default
      {kNoNeutral, 2, 0x040C, 0x0407},  // nothing fits: the first
  };
  // PickResourceLanguage returns an index into the list, not a language. For 0x0C09 the low ten
  // bits are 0x009, as in 0x0409, so the mixed list gives index 1.
  for (const Case& c : cases)
    EXPECT_EQ(c.available[PickResourceLanguage(c.available, c.count, c.wanted)], c.expected)
        << std::hex << c.wanted;

  LANGID chosen = 0;
  // The same request fails in FindResourceExW with ERROR_RESOURCE_LANG_NOT_FOUND; here it falls
  // back to the Slovenian entry (1060 is 0x0424).
  ASSERT_TRUE(SelectResourceLanguage(nullptr, RT_STRING, 27910 / 16 + 1, kEnglishUs, &chosen));
  EXPECT_EQ(chosen, kSlovenian);
}

TEST(ResourcesTest, OnlyTheProgramModuleExists) {
  EXPECT_TRUE(IsProgramModule(nullptr));
  EXPECT_TRUE(IsProgramModule(GetModuleHandleW(nullptr)));
  SetLastError(0);
  EXPECT_EQ(GetModuleHandleW(u"other.dll"), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
}

}  // namespace
}  // namespace plat
