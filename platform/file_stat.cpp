/*
 * Reads a file's state with statx plus an extended attribute lookup and turns it into Windows
 * attributes and FILETIMEs. ReadFileStat does the work and leaves failures in errno, without
 * setting the last error. MissingFileError then lets a caller refine an ENOENT.
 */
#include "platform/file_stat.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/file.h"
#include "platform/win_error.h"

namespace plat {
namespace {

// 1 s and 500 ns become 10000005 units before the epoch offset is added; a time earlier than 1601
// is clamped to 0 rather than wrapping.
FILETIME FromTimestamp(const struct statx_timestamp& t) {
  const int64_t units = (static_cast<int64_t>(t.tv_sec) * 10000000 + t.tv_nsec / 100) +
                        static_cast<int64_t>(kFileTimeUnixEpoch);
  return U64ToFileTime(units < 0 ? 0 : static_cast<uint64_t>(units));
}

bool Earlier(const struct statx_timestamp& a, const struct statx_timestamp& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// The stored attribute bits of the file ReadFileStat looked at; 0 when there
// are none or the file system keeps no extended attributes.
DWORD StoredAttributes(int dirFd, const char* path, int flags) {
  unsigned char bytes[4];
  ssize_t got;
  if (flags & AT_EMPTY_PATH) {
    got = fgetxattr(dirFd, kStoredAttributesName, bytes, sizeof bytes);
  } else {
    // The xattr calls below take no folder descriptor, so a relative name is reached through
    // /proc: descriptor 7 and "a.txt" give /proc/self/fd/7/a.txt.
    std::string name = path;
    if (dirFd != AT_FDCWD && path[0] != '/')
      name = "/proc/self/fd/" + std::to_string(dirFd) + "/" + name;
    got = (flags & AT_SYMLINK_NOFOLLOW) ? lgetxattr(name.c_str(), kStoredAttributesName, bytes, sizeof bytes)
                                        : getxattr(name.c_str(), kStoredAttributesName, bytes, sizeof bytes);
  }
  // A value of another length is ignored, and the mask keeps stray bits from posing as the folder
  // or read-only bit.
  if (got != sizeof bytes) return 0;
  const DWORD value = DWORD{bytes[0]} | DWORD{bytes[1]} << 8 | DWORD{bytes[2]} << 16 | DWORD{bytes[3]} << 24;
  return value & kStoredAttributes;
}

}  // namespace

bool ReadFileStat(int dirFd, const char* path, int flags, FileStat* out) {
  struct statx sx;
  int r;
  do r = statx(dirFd, path, flags, STATX_BASIC_STATS | STATX_BTIME, &sx); while (r != 0 && errno == EINTR);
  if (r != 0) return false;
  out->attributes = S_ISDIR(sx.stx_mode) ? DWORD{FILE_ATTRIBUTE_DIRECTORY} : 0;
  if (!(sx.stx_mode & 0222)) out->attributes |= FILE_ATTRIBUTE_READONLY;
  if (S_ISREG(sx.stx_mode) || S_ISDIR(sx.stx_mode)) {
    // The lookup can fail merely because the attribute is absent; that must not disturb errno on a
    // successful call.
    const int savedErrno = errno;
    out->attributes |= StoredAttributes(dirFd, path, flags);
    errno = savedErrno;
  }
  if (out->attributes == 0) out->attributes = FILE_ATTRIBUTE_NORMAL;
  out->lastAccess = FromTimestamp(sx.stx_atime);
  out->lastWrite = FromTimestamp(sx.stx_mtime);
  if (sx.stx_mask & STATX_BTIME)
    out->creation = FromTimestamp(sx.stx_btime);
  else
    out->creation = FromTimestamp(Earlier(sx.stx_ctime, sx.stx_mtime) ? sx.stx_ctime : sx.stx_mtime);
  out->size = sx.stx_size;
  out->device = (uint64_t{sx.stx_dev_major} << 32) | sx.stx_dev_minor;
  out->inode = sx.stx_ino;
  out->links = sx.stx_nlink;
  return true;
}

// "a/b/c.txt" checks "a/b", "/c.txt" checks "/", and a name without a slash lies in the current
// folder, so the file itself is what is missing. The stat here may overwrite errno, so a caller
// must read its own error first.
DWORD MissingFileError(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ERROR_FILE_NOT_FOUND;
  const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
  struct stat st;
  return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
}

}  // namespace plat
