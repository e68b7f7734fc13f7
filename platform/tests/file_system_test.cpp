/*
 * Checks environment lookup, the temporary folder, moves between file systems and the standard
 * console handles against the real process and disk. Tests that change process-wide state, such as
 * TMPDIR or descriptor 1, save it first and put it back. The move test needs two folders on
 * different devices and skips itself where it cannot have them.
 */
#include "platform/file_system.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/console.h"
#include "platform/environment.h"
#include "platform/last_error.h"
#include "platform/win_error.h"
#include "tests/support/zacasna_mapa.h"

namespace plat {
namespace {

// Widens byte by byte without decoding, so only ASCII paths come out right.
std::u16string U(const std::string& s) { return std::u16string(s.begin(), s.end()); }

TEST(GetEnvironmentVariableW, SizeThenValue) {
  setenv("TAVRIN_FS_X", "abc", 1);
  // The two results count differently: a size answer includes the terminator (4 for "abc"), a
  // successful copy does not (3).
  EXPECT_EQ(GetEnvironmentVariableW(u"TAVRIN_FS_X", nullptr, 0), 4u);
  WCHAR kratek[3];
  EXPECT_EQ(GetEnvironmentVariableW(u"TAVRIN_FS_X", kratek, 3), 4u);  // no room for the 0
  WCHAR buffer[4];
  EXPECT_EQ(GetEnvironmentVariableW(u"tavrin_fs_x", buffer, 4), 3u);
  EXPECT_EQ(std::u16string(buffer), u"abc");
  EXPECT_EQ(GetEnvironmentVariableW(u"TAVRIN_FS_NONE", buffer, 4), 0u);
  EXPECT_EQ(GetLastError(), ERROR_ENVVAR_NOT_FOUND);
  // A name containing '=' is reported as not found, not as a bad parameter.
  EXPECT_EQ(GetEnvironmentVariableW(u"A=B", buffer, 4), 0u);
  EXPECT_EQ(GetLastError(), ERROR_ENVVAR_NOT_FOUND);
  unsetenv("TAVRIN_FS_X");
}

TEST(GetTempPathW, TmpdirThenTmp) {
  const char* saved = std::getenv("TMPDIR");
  // The value is copied because changing the variable may invalidate the pointer from getenv;
  // `saved` later serves just to tell set from unset.
  const std::string kept = saved ? saved : "";
  struct {
    const char* tmpdir;  // null: unset
    std::u16string folder;
  } cases[] = {
      {"/var/tmp/x", u"/var/tmp/x/"}, {"/var/tmp/y/", u"/var/tmp/y/"}, {"", u"/tmp/"},
      {"/bad\xFF", u"/tmp/"},  // not UTF-8: the default
      {nullptr, u"/tmp/"},
  };
  for (const auto& c : cases) {
    if (c.tmpdir)
      setenv("TMPDIR", c.tmpdir, 1);
    else
      unsetenv("TMPDIR");
    const DWORD needed = GetTempPathW(0, nullptr);
    // The folder always ends in one slash: "/var/tmp/x" becomes 11 characters, so 12 are needed
    // with the terminator.
    ASSERT_EQ(needed, c.folder.size() + 1);
    std::u16string out(needed, u'\0');
    EXPECT_EQ(GetTempPathW(needed, out.data()), c.folder.size());
    out.resize(c.folder.size());
    EXPECT_EQ(out, c.folder);
  }
  if (saved)
    setenv("TMPDIR", kept.c_str(), 1);
  else
    unsetenv("TMPDIR");
}

class FileSystemTest : public ::testing::Test {
 protected:
  std::string Folder(const std::filesystem::path& parent) {
    // The objects stay in mape_ until the fixture is destroyed, so a test can use several folders
    // side by side.
    mape_.push_back(std::make_unique<ZacasnaMapa>(parent));
    return mape_.back()->Koren();
  }
  std::vector<std::unique_ptr<ZacasnaMapa>> mape_;
};

TEST_F(FileSystemTest, MoveToAnotherFileSystemCopiesWithoutReplacing) {
  const std::string a = Folder(std::filesystem::temp_directory_path());
  const std::string b = Folder("/dev/shm");
  ASSERT_FALSE(a.empty());
  if (b.empty()) GTEST_SKIP() << "no /dev/shm";
  struct stat sa, sb;
  ASSERT_EQ(stat(a.c_str(), &sa), 0);
  ASSERT_EQ(stat(b.c_str(), &sb), 0);
  // On a single device a plain rename would do and the copying path would not be tested.
  if (sa.st_dev == sb.st_dev) GTEST_SKIP() << "one file system";
  std::ofstream(a + "/f") << "vsebina";
  std::ofstream(b + "/zasedena") << "stara";
  // The refused move must leave the source in place, since the next move uses it.
  EXPECT_FALSE(MoveFileW(U(a + "/f").c_str(), U(b + "/zasedena").c_str()));
  EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
  EXPECT_TRUE(MoveFileW(U(a + "/f").c_str(), U(b + "/g").c_str()));
  EXPECT_FALSE(std::filesystem::exists(a + "/f"));
  std::ifstream in(b + "/g");
  std::string text;
  in >> text;
  EXPECT_EQ(text, "vsebina");
  // A folder cannot move across.
  ASSERT_EQ(mkdir((a + "/m").c_str(), 0700), 0);
  EXPECT_FALSE(MoveFileW(U(a + "/m").c_str(), U(b + "/m").c_str()));
  EXPECT_EQ(GetLastError(), ERROR_NOT_SAME_DEVICE);
}

TEST(Console, StandardHandlesAreStableAndAPipeIsNoConsole) {
  const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(GetStdHandle(STD_OUTPUT_HANDLE), out);
  EXPECT_NE(GetStdHandle(STD_ERROR_HANDLE), out);
  // An unknown handle number gives INVALID_HANDLE_VALUE, not null.
  EXPECT_EQ(GetStdHandle(7), INVALID_HANDLE_VALUE);
  int cev[2];
  ASSERT_EQ(pipe(cev), 0);
  // Flushed before the swap so that buffered test output does not end up in the pipe.
  fflush(stdout);
  const int saved = dup(1);
  dup2(cev[1], 1);
  // `written` starts at 7 to show that the failing write sets it to 0.
  DWORD mode = 0, written = 7;
  EXPECT_FALSE(GetConsoleMode(out, &mode));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_FALSE(WriteConsoleW(out, u"x", 1, &written, nullptr));
  EXPECT_EQ(written, 0u);
  // Descriptor 1 is restored before the pipe is closed, so later test output reaches the real
  // stdout.
  dup2(saved, 1);
  close(saved);
  close(cev[0]);
  close(cev[1]);
}

}  // namespace
}  // namespace plat
