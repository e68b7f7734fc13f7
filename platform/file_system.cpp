/*
 * Deletes, moves and copies files, makes folders, and reports or sets the current folder and
 * reports the temporary one. Names pass through NativeName into UTF-8 paths, and texts go back
 * through CopyOut. MoveFileW falls back from a rename that cannot replace to a link, or between
 * file systems to a copy by CopyNative followed by removing the source. Failures set the last
 * error, often through FailPath, which needs the errno of the failed call and the path it
 * concerned.
 */
#include "platform/file_system.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/fd_io.h"
#include "platform/file_name.h"
#include "platform/file_stat.h"
#include "platform/last_error.h"
#include "platform/reg_text.h"
#include "platform/win_error.h"

namespace plat {
namespace {

// A missing path is told apart from a missing file; other errors by errno.
bool FailPath(int err, const std::string& path) {
  return Fail(err == ENOENT ? MissingFileError(path) : Win32FromErrno(err));
}

bool NativeName(const WCHAR* name, std::string* path) {
  if (!NativeFileName(name, path)) return false;
  if (path->empty()) return Fail(ERROR_PATH_NOT_FOUND);
  return true;
}

// Copies the content of `in` into `out` from their starts.
bool CopyContent(int in, int out) {
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(in, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return true;
    if (!WriteAll(out, buffer, static_cast<size_t>(n))) return false;
  }
}

// Copies content and permission bits. The target is first opened with O_EXCL, so `created` tells
// for certain whether this call made it; that decides about truncating, setting the mode and
// removing it after a failure.
bool CopyNative(const std::string& from, const std::string& to, bool failIfExists) {
  const int in = OpenRetrying(from.c_str(), O_RDONLY | O_CLOEXEC, 0);
  if (in < 0) return FailPath(errno, from);
  struct stat source;
  if (fstat(in, &source) != 0) {
    const DWORD error = Win32FromErrno(errno);
    close(in);
    return Fail(error);
  }
  if (S_ISDIR(source.st_mode)) {
    close(in);
    return Fail(ERROR_ACCESS_DENIED);
  }
  // A read-only source such as 0444 still copies: the mode given at creation does not restrict the
  // descriptor that creates the file.
  const mode_t mode = source.st_mode & 07777;
  bool created = true;
  int out = OpenRetrying(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (out < 0 && errno == EEXIST && !failIfExists) {
    created = false;
    out = OpenRetrying(to.c_str(), O_WRONLY | O_CLOEXEC, 0);
  }
  if (out < 0) {
    const int err = errno;
    close(in);
    if (err == EEXIST) return Fail(ERROR_FILE_EXISTS);
    return FailPath(err, to);
  }
  struct stat target;
  DWORD error = ERROR_SUCCESS;
  if (fstat(out, &target) != 0) {
    error = Win32FromErrno(errno);
  } else if (target.st_dev == source.st_dev && target.st_ino == source.st_ino) {
    error = ERROR_SHARING_VIOLATION;  // the same file: truncating it would lose it
  } else if ((!created && ftruncate(out, 0) != 0) || !CopyContent(in, out)) {
    error = Win32FromErrno(errno);
  } else if (!created && fchmod(out, mode) != 0) {
    error = Win32FromErrno(errno);
  }
  // A delayed write error can surface at close, so its result counts unless an earlier error is
  // already held.
  if (close(out) != 0 && error == ERROR_SUCCESS) error = Win32FromErrno(errno);
  close(in);
  if (error == ERROR_SUCCESS) return true;
  // A half-written new file is removed; a target that was there before the call is not unlinked.
  if (created) unlink(to.c_str());
  return Fail(error);
}

}  // namespace

BOOL DeleteFileW(const WCHAR* name) {
  std::string path;
  if (!NativeName(name, &path)) return FALSE;
  struct stat st;
  // lstat does not follow a final link, so a symbolic link to a folder is not taken for a folder
  // and unlink removes the link itself.
  if (lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return Fail(ERROR_ACCESS_DENIED);
  if (unlink(path.c_str()) != 0) return FailPath(errno, path);
  return TRUE;
}

BOOL MoveFileW(const WCHAR* existing, const WCHAR* target) {
  std::string from, to;
  if (!NativeName(existing, &from) || !NativeName(target, &to)) return FALSE;
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return TRUE;
  const int err = errno;
  if (err == EEXIST) return Fail(ERROR_ALREADY_EXISTS);
  struct stat st;
  if (err == EINVAL || err == ENOSYS) {
    // The file system cannot rename without replacing: link() never replaces.
    if (link(from.c_str(), to.c_str()) == 0) {
      // Both names refer to the file now; if the old one cannot go, the new one is taken back so
      // that the file keeps its old name.
      if (unlink(from.c_str()) == 0) return TRUE;
      const int unlinkErr = errno;
      unlink(to.c_str());
      return FailPath(unlinkErr, from);
    }
    if (errno == EEXIST) return Fail(ERROR_ALREADY_EXISTS);
    if (errno != EPERM) return FailPath(errno, errno == ENOENT && lstat(from.c_str(), &st) == 0 ? to : from);
    // A folder cannot be linked: rename it when nothing has the new name.
    if (lstat(to.c_str(), &st) == 0) return Fail(ERROR_ALREADY_EXISTS);
    if (rename(from.c_str(), to.c_str()) != 0) return FailPath(errno, from);
    return TRUE;
  }
  if (err == EXDEV) {
    if (lstat(from.c_str(), &st) != 0) return FailPath(errno, from);
    if (S_ISDIR(st.st_mode)) return Fail(ERROR_NOT_SAME_DEVICE);
    if (!CopyNative(from, to, true)) return FALSE;
    if (unlink(from.c_str()) == 0) return TRUE;
    const int unlinkErr = errno;
    unlink(to.c_str());
    return FailPath(unlinkErr, from);
  }
  // ENOENT: the source or the target's folder is missing.
  return FailPath(err, err == ENOENT && lstat(from.c_str(), &st) == 0 ? to : from);
}

BOOL CopyFileW(const WCHAR* existing, const WCHAR* target, BOOL failIfExists) {
  std::string from, to;
  if (!NativeName(existing, &from) || !NativeName(target, &to)) return FALSE;
  return CopyNative(from, to, failIfExists) ? TRUE : FALSE;
}

namespace {

BOOL MakeFolder(const WCHAR* name, mode_t mode, const SECURITY_ATTRIBUTES* security) {
  if (security && security->lpSecurityDescriptor) return Fail(ERROR_NOT_SUPPORTED);
  std::string path;
  if (!NativeName(name, &path)) return FALSE;
  if (mkdir(path.c_str(), mode) == 0) return TRUE;
  // mkdir reports ENOENT when a parent is missing, since the new folder itself is expected to be
  // absent.
  return Fail(errno == ENOENT ? ERROR_PATH_NOT_FOUND : Win32FromErrno(errno));
}

}  // namespace

BOOL CreateDirectoryW(const WCHAR* name, const SECURITY_ATTRIBUTES* security) {
  return MakeFolder(name, 0777, security);
}

BOOL CreateDirectoryExW(const WCHAR* templateFolder, const WCHAR* name, const SECURITY_ATTRIBUTES* security) {
  std::string path;
  if (!NativeName(templateFolder, &path)) return FALSE;
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return FailPath(errno, path);
  if (!S_ISDIR(st.st_mode)) return Fail(ERROR_DIRECTORY);
  return MakeFolder(name, st.st_mode & 07777, security);
}

namespace {

// Hands a text to a caller's buffer the Windows way: its length when it fits
// with its 0, else the units it needs.
DWORD CopyOut(const std::u16string& text, DWORD size, WCHAR* buffer) {
  if (text.size() >= 0xFFFFFFFFu) {
    Fail(ERROR_FILENAME_EXCED_RANGE);
    return 0;
  }
  const DWORD length = static_cast<DWORD>(text.size());
  // For "/tmp/", 5 units long, a size of 6 copies the text and returns 5, while a size of 5 writes
  // nothing and returns 6; a result not below the size thus means it did not fit.
  if (buffer == nullptr || size <= length) return length + 1;
  std::memcpy(buffer, text.c_str(), (text.size() + 1) * sizeof(WCHAR));
  return length;
}

}  // namespace

DWORD GetCurrentDirectoryW(DWORD size, WCHAR* buffer) {
  std::string path(256, '\0');
  // The buffer doubles from 256 bytes until the path and its 0 fit; afterwards the unused zeros
  // are cut off so that they are not converted as text.
  while (getcwd(path.data(), path.size()) == nullptr) {
    if (errno != ERANGE) {
      FailFromErrno();
      return 0;
    }
    path.resize(path.size() * 2);
  }
  path.resize(std::strlen(path.c_str()));
  std::u16string wide;
  if (!regtext::Utf8ToUtf16(path, &wide)) {
    Fail(ERROR_NO_UNICODE_TRANSLATION);
    return 0;
  }
  return CopyOut(wide, size, buffer);
}

DWORD GetTempPathW(DWORD size, WCHAR* buffer) {
  std::u16string folder;
  const char* tmpdir = std::getenv("TMPDIR");
  // An unset, empty or badly encoded TMPDIR falls back to /tmp, so the folder is not empty when
  // back() is called.
  if (tmpdir == nullptr || *tmpdir == 0 || !regtext::Utf8ToUtf16(tmpdir, &folder)) folder = u"/tmp";
  if (folder.back() != u'/') folder.push_back(u'/');
  return CopyOut(folder, size, buffer);
}

BOOL SetCurrentDirectoryW(const WCHAR* name) {
  std::string path;
  if (!NativeName(name, &path)) return FALSE;
  // The current folder belongs to the whole process: relative names in other calls and threads
  // resolve against it from now on.
  if (chdir(path.c_str()) != 0) return FailPath(errno, path);
  return TRUE;
}

}  // namespace plat
