/*
 * Tests named mutexes, which combine a mutex shared by handles inside the process with a lock on a
 * file that keeps other processes out. ForeignHolder plays the other process by locking the same
 * file, so both directions of exclusion can be tested without a fork. The last test looks at the
 * folder of the lock files and at how mutex names become file names.
 */
#include "platform/named_mutex.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/last_error.h"
#include "platform/sync.h"
#include "platform/wait.h"
#include "platform/win_error.h"

namespace plat {
namespace {

// Another process's hold on the lock file, imitated by a second open file
// description (flock locks belong to those, not to processes).
class ForeignHolder {
 public:
  // Opens without O_CREAT, so the mutex of that name must have been created first; otherwise fd_
  // stays negative and TryLock fails.
  explicit ForeignHolder(const char* name) {
    std::string folder;
    EXPECT_TRUE(NamedObjectFolder(&folder));
    fd_ = open((folder + "/" + name).c_str(), O_RDWR | O_CLOEXEC);
  }
  ~ForeignHolder() {
    if (fd_ >= 0) close(fd_);
  }
  // LOCK_NB makes the attempt return at once instead of blocking the test while the mutex is
  // owned.
  bool TryLock() { return flock(fd_, LOCK_EX | LOCK_NB) == 0; }
  void Unlock() { flock(fd_, LOCK_UN); }

 private:
  int fd_ = -1;
};

TEST(NamedMutexes, SameNameSameMutexWithinTheProcess) {
  HANDLE first = CreateMutexW(nullptr, FALSE, u"TavrinTestSame");
  ASSERT_NE(first, nullptr) << GetLastError();
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  HANDLE second = CreateMutexW(nullptr, FALSE, u"TavrinTestSame");
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  EXPECT_EQ(WaitForSingleObject(first, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(second, 0), WAIT_OBJECT_0);  // recursion
  // Two successful waits by one thread need two releases, and either handle will do, as both name
  // one mutex.
  EXPECT_TRUE(ReleaseMutex(second));
  EXPECT_TRUE(ReleaseMutex(first));
  CloseHandle(first);
  CloseHandle(second);
}

TEST(NamedMutexes, HeldAgainstOtherProcessesThroughTheLockFile) {
  HANDLE mutex = CreateMutexW(nullptr, TRUE, u"TavrinTestShared");
  ASSERT_NE(mutex, nullptr) << GetLastError();
  ForeignHolder other("TavrinTestShared");
  EXPECT_FALSE(other.TryLock()) << "owned here, so locked for others";
  ASSERT_TRUE(ReleaseMutex(mutex));
  ASSERT_TRUE(other.TryLock());
  // The wait has to give up after 30 ms although no thread of this process owns the mutex. Once
  // the file is unlocked, the endless wait below must notice it.
  EXPECT_EQ(WaitForSingleObject(mutex, 30), WAIT_TIMEOUT);
  other.Unlock();
  EXPECT_EQ(WaitForSingleObject(mutex, INFINITE), WAIT_OBJECT_0);
  ReleaseMutex(mutex);
  CloseHandle(mutex);
}

TEST(NamedMutexes, FolderIsPrivateAndNamesCannotEscapeIt) {
  HANDLE mutex = CreateMutexW(nullptr, FALSE, u"../x/y");
  ASSERT_NE(mutex, nullptr);
  std::string folder;
  ASSERT_TRUE(NamedObjectFolder(&folder));
  struct stat info;
  // With lstat a symbolic link in place of the folder would be reported as a link and fail the
  // check for a directory.
  ASSERT_EQ(lstat(folder.c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(info.st_mode & 077, 0u);
  EXPECT_EQ(info.st_uid, geteuid());
  // The leading dot and the slashes are written as percent codes, so "../x/y" becomes the single
  // file name "%2E.%2Fx%2Fy" inside the folder. The second dot can stay as it is.
  EXPECT_EQ(access((folder + "/%2E.%2Fx%2Fy").c_str(), F_OK), 0);
  CloseHandle(mutex);
  EXPECT_EQ(CreateMutexW(nullptr, FALSE, u""), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_NAME);
}

}  // namespace
}  // namespace plat
