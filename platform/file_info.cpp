/*
 * Reports a file's times, size and attributes, and changes its times and attributes. The reading
 * calls go through StatHandle or StatName, which fill a FileStat by way of ReadFileStat and set
 * the last error on failure, so the public calls mainly copy fields out. The setters work on the
 * file directly: SetFileTime through the handle's descriptor, SetFileAttributesW through the path
 * in two steps, the extended attribute and then the permission bits.
 */
#include "platform/file_info.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <cerrno>
#include <string>

#include "platform/file.h"
#include "platform/file_name.h"
#include "platform/file_object.h"
#include "platform/file_stat.h"
#include "platform/last_error.h"
#include "platform/win_error.h"

namespace plat {
namespace {

struct timespec ToTimespec(const FILETIME* t) {
  struct timespec ts = {0, UTIME_OMIT};
  if (!t) return ts;
  const uint64_t v = FileTimeToU64(*t);
  if (v == 0) return ts;  // 0: leave this time as it is
  // The unsigned subtraction wraps for times before 1970, and the cast turns the result into a
  // negative count of 100 ns units.
  const int64_t sinceUnix = static_cast<int64_t>(v - kFileTimeUnixEpoch);
  int64_t sec = sinceUnix / 10000000, rest = sinceUnix % 10000000;
  // Division truncates toward zero, but tv_nsec must not be negative, so a second is borrowed: one
  // unit before 1970 is -1, giving sec 0 and rest -1, then sec -1 and rest 9999999, thus 999999900
  // ns.
  if (rest < 0) {
    rest += 10000000;
    --sec;
  }
  ts.tv_sec = static_cast<time_t>(sec);
  ts.tv_nsec = static_cast<decltype(ts.tv_nsec)>(rest * 100);
  return ts;
}

bool StatHandle(HANDLE file, FileStat* st) {
  auto object = ReferenceFile(file);
  if (!object) return false;
  if (!ReadFileStat(object->fd, "", AT_EMPTY_PATH, st)) return FailFromErrno();
  return true;
}

bool StatName(const WCHAR* name, FileStat* st) {
  std::string path;
  if (!NativeFileName(name, &path)) return false;
  // An empty path would come back as ENOENT and be reported as a missing file, so it is caught
  // first.
  if (path.empty()) return Fail(ERROR_PATH_NOT_FOUND);
  if (ReadFileStat(AT_FDCWD, path.c_str(), 0, st)) return true;
  return Fail(errno == ENOENT ? MissingFileError(path) : Win32FromErrno(errno));
}

}  // namespace

BOOL GetFileTime(HANDLE file, FILETIME* creation, FILETIME* lastAccess, FILETIME* lastWrite) {
  FileStat st;
  if (!StatHandle(file, &st)) return FALSE;
  if (creation) *creation = st.creation;
  if (lastAccess) *lastAccess = st.lastAccess;
  if (lastWrite) *lastWrite = st.lastWrite;
  return TRUE;
}

BOOL SetFileTime(HANDLE file, const FILETIME* creation, const FILETIME* lastAccess, const FILETIME* lastWrite) {
  auto object = ReferenceFile(file);
  if (!object) return FALSE;
  // Refused before futimens runs, so a call that names a creation time changes neither of the
  // other two.
  if (creation && FileTimeToU64(*creation) != 0) return Fail(ERROR_NOT_SUPPORTED);
  const struct timespec times[2] = {ToTimespec(lastAccess), ToTimespec(lastWrite)};
  return futimens(object->fd, times) == 0 ? TRUE : FailFromErrno();
}

BOOL GetFileInformationByHandle(HANDLE file, BY_HANDLE_FILE_INFORMATION* information) {
  FileStat st;
  if (!StatHandle(file, &st)) return FALSE;
  *information = BY_HANDLE_FILE_INFORMATION{};
  FillFileRecord(st, information);
  information->dwVolumeSerialNumber = static_cast<DWORD>(st.device);
  information->nNumberOfLinks = st.links;
  information->nFileIndexHigh = static_cast<DWORD>(st.inode >> 32);
  information->nFileIndexLow = static_cast<DWORD>(st.inode);
  return TRUE;
}

BOOL GetFileAttributesExW(const WCHAR* name, GET_FILEEX_INFO_LEVELS level, void* information) {
  if (level != GetFileExInfoStandard || !information) return Fail(ERROR_INVALID_PARAMETER);
  FileStat st;
  if (!StatName(name, &st)) return FALSE;
  auto* data = static_cast<WIN32_FILE_ATTRIBUTE_DATA*>(information);
  FillFileRecord(st, data);
  return TRUE;
}

DWORD GetFileAttributesW(const WCHAR* name) {
  FileStat st;
  return StatName(name, &st) ? st.attributes : INVALID_FILE_ATTRIBUTES;
}

}  // namespace plat

namespace plat {

BOOL SetFileAttributesW(const WCHAR* name, DWORD attributes) {
  std::string path;
  if (!NativeFileName(name, &path)) return FALSE;
  if (path.empty()) return Fail(ERROR_PATH_NOT_FOUND);
  struct stat st;
  if (stat(path.c_str(), &st) != 0)
    return Fail(errno == ENOENT ? MissingFileError(path) : Win32FromErrno(errno));
  // The stored bits first: when they cannot be kept, nothing changes.
  const DWORD stored = attributes & kStoredAttributes;
  if (stored) {
    const unsigned char bytes[4] = {static_cast<unsigned char>(stored), static_cast<unsigned char>(stored >> 8),
                                    static_cast<unsigned char>(stored >> 16),
                                    static_cast<unsigned char>(stored >> 24)};
    if (setxattr(path.c_str(), kStoredAttributesName, bytes, sizeof bytes, 0) != 0)
      return Fail(errno == ENOTSUP ? ERROR_NOT_SUPPORTED : Win32FromErrno(errno));
  } else if (removexattr(path.c_str(), kStoredAttributesName) != 0 && errno != ENODATA &&
             errno != ENOTSUP) {
    return FailFromErrno();
  }
  // Permission bits come second because writing a user extended attribute needs write permission,
  // which the read-only case takes away here. Example: 0644 becomes 0444 with read-only, and 0444
  // goes back to 0644 without it; 0464 then stays as it is, since somebody may write.
  mode_t mode = st.st_mode & 07777;
  if (attributes & FILE_ATTRIBUTE_READONLY)
    mode &= ~mode_t{0222};
  else if (!(mode & 0222))
    mode |= S_IWUSR;
  if (mode != (st.st_mode & 07777) && chmod(path.c_str(), mode) != 0) return FailFromErrno();
  return TRUE;
}

}  // namespace plat
