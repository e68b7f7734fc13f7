/*
 * Reads the running test program's own version block through the size, copy and query calls, in
 * that order, and checks its numbers, its translation pair and the last error after failures.
 * Query results point into the copied block, so it has to stay alive while they are read. The
 * expected numbers must agree with the version resource of the test program.
 */
#include "platform/version_info.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/last_error.h"
#include "platform/module.h"
#include "platform/win_error.h"

namespace plat {
namespace {

std::u16string ProgramPath() {
  WCHAR path[4096];
  DWORD n = GetModuleFileNameW(nullptr, path, 4096);
  return std::u16string(path, n);
}

TEST(VersionInfoTest, ProgramFileCarriesVersionAndTranslation) {
  const std::u16string self = ProgramPath();
  ASSERT_FALSE(self.empty());
  // Nonzero at first, so the check below proves that the call wrote 0.
  DWORD handle = 7;
  const DWORD size = GetFileVersionInfoSizeW(self.c_str(), &handle);
  ASSERT_GT(size, 0u);
  EXPECT_EQ(handle, 0u);
  std::vector<uint8_t> block(size);
  ASSERT_TRUE(GetFileVersionInfoW(self.c_str(), 0, size, block.data()));

  void* value = nullptr;
  uint32_t length = 0;
  ASSERT_TRUE(VerQueryValueW(block.data(), u"\\", &value, &length));
  ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  // The high word is the major version, the low word the minor: 0x00040010 is 4.16.
  EXPECT_EQ(fixed->dwFileVersionMS, (4u << 16) | 16u);
  EXPECT_EQ(fixed->dwFileVersionLS, 0u);
  EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);

  // The unusual letter case checks that block names are found regardless of case.
  ASSERT_TRUE(VerQueryValueW(block.data(), u"\\varfileinfo\\TRANSLATION", &value, &length));
  ASSERT_EQ(length, 4u);
  const auto* pair = static_cast<const uint8_t*>(value);
  // Two little-endian 16-bit words, put together bytewise: bytes 0x24 0x04 give 0x0424, which is
  // 1060.
  EXPECT_EQ(pair[0] | (pair[1] << 8), 1060);
  EXPECT_EQ(pair[2] | (pair[3] << 8), 1250);

  SetLastError(0);
  EXPECT_FALSE(VerQueryValueW(block.data(), u"\\StringFileInfo", &value, &length));
  EXPECT_EQ(GetLastError(), ERROR_RESOURCE_TYPE_NOT_FOUND);
  EXPECT_FALSE(GetFileVersionInfoW(self.c_str(), 0, size - 1, block.data()));
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
}

TEST(VersionInfoTest, OtherFilesHaveNone) {
  SetLastError(0);
  EXPECT_EQ(GetFileVersionInfoSizeW(u"/bin/sh", nullptr), 0u);
  EXPECT_EQ(GetLastError(), ERROR_RESOURCE_TYPE_NOT_FOUND);
  EXPECT_EQ(GetFileVersionInfoSizeW(u"/nonexistent-file", nullptr), 0u);
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST(VersionInfoTest, ProgramFileNameIsCutToTheBuffer) {
  const std::u16string self = ProgramPath();
  WCHAR shortBuffer[5];
  SetLastError(0);
  // Five units hold four characters and the terminator; a result equal to the buffer size marks a
  // cut path.
  EXPECT_EQ(GetModuleFileNameW(nullptr, shortBuffer, 5), 5u);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  EXPECT_EQ(std::u16string(shortBuffer), self.substr(0, 4));
  EXPECT_EQ(GetModuleFileNameW(reinterpret_cast<HMODULE>(0x10), shortBuffer, 5), 0u);
  EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
}

}  // namespace
}  // namespace plat
