/*
 * Checks the translation of file names and the open, read, write and seek calls on real files,
 * mainly through the error each refusal leaves. The file tests work inside a folder supplied by
 * their fixture.
 */
#include "platform/file.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/file_name.h"
#include "platform/handles.h"
#include "platform/last_error.h"
#include "platform/win_error.h"
#include "tests/support/zacasna_mapa.h"

namespace plat {
namespace {

TEST(NativeFileName, ConvertsToUtf8WithSlashes) {
  std::string out;
  ASSERT_TRUE(NativeFileName(u"a\\b/\u010D\U0001F600", &out));
  EXPECT_EQ(out, "a/b/\xC4\x8D\xF0\x9F\x98\x80");
  // A lone surrogate is refused here, not replaced by U+FFFD as in text conversion, so two
  // different names cannot fall together.
  EXPECT_FALSE(NativeFileName(u"x\xD800y", &out));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_NAME);
  EXPECT_FALSE(NativeFileName(nullptr, &out));
}

class FileTest : public ::testing::Test, protected ZacasnaMapa {
 protected:
  std::u16string Name(const std::string& n) const { return PotU(n); }
  // Base classes are constructed before members, so the folder object exists when dir_ asks for
  // its path.
  const std::string dir_ = Koren();
};

TEST_F(FileTest, CreateNewOnAnExistingFileFails) {
  HANDLE h = CreateFileW(Name("f").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  EXPECT_EQ(CreateFileW(Name("f").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
  CloseHandle(h);
}

TEST_F(FileTest, FoldersOpenOnlyWithBackupSemantics) {
  std::filesystem::create_directory(dir_ + "/d");
  EXPECT_EQ(CreateFileW(Name("d").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  // The same open succeeds once the backup flag is given; read access alone is refused with access
  // denied.
  HANDLE h = CreateFileW(Name("d").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                         FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  EXPECT_NE(h, INVALID_HANDLE_VALUE);
  CloseHandle(h);
}

TEST_F(FileTest, AccessIsChecked) {
  HANDLE h = CreateFileW(Name("f").c_str(), GENERIC_READ, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  // Starts at 7 so that the zero set by the refused write can be seen.
  DWORD n = 7;
  EXPECT_FALSE(WriteFile(h, "x", 1, &n, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_EQ(n, 0u);
  int64_t pos = 0;
  // The file is at position 0, so moving back by 5 would end before its start.
  EXPECT_FALSE(SetFilePointerEx(h, -5, &pos, FILE_CURRENT));
  EXPECT_EQ(GetLastError(), ERROR_NEGATIVE_SEEK);
  CloseHandle(h);
  // A closed handle must be recognised as invalid, not used again.
  EXPECT_FALSE(ReadFile(h, &n, 1, &n, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

}  // namespace
}  // namespace plat
