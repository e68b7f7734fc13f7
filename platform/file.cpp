/*
 * Implements Windows file handles on POSIX descriptors. CreateFileW opens the path, wraps the
 * descriptor in a FileObject, has the share table admit it, and only then truncates and creates
 * the handle. The other calls resolve the handle to that object; reading, writing and SetEndOfFile
 * check its access bits before touching the descriptor. The object's destructor removes its share
 * entry and closes the descriptor, so error paths after its creation need no clean-up of their
 * own. Share bits bind only opens made through this table, while byte-range locks are held by the
 * kernel.
 */
#include "platform/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <string>
#include <vector>

#include "platform/fd_io.h"
#include "platform/file_name.h"
#include "platform/file_object.h"
#include "platform/file_stat.h"
#include "platform/last_error.h"
#include "platform/win_error.h"

namespace plat {
namespace {

// Open handles per file (device, inode) with their access and share bits,
// so that opens within this process honour each other's share bits.
class ShareTable {
 public:
  // The object pointer serves only as the key for Remove. Device and inode identify the file, so
  // opens through different names, such as hard links, still meet.
  struct Entry {
    const FileObject* object;
    dev_t dev;
    ino_t ino;
    DWORD access;
    DWORD share;
  };

  // Registers a new open unless it conflicts with one already there.
  bool Admit(const FileObject* object) {
    std::lock_guard<std::mutex> guard(lock_);
    for (const Entry& e : entries_) {
      if (e.dev != object->dev || e.ino != object->ino) continue;
      // Checked in both directions. If the first open reads and shares only reading, a later
      // writer is refused by the first test; if the first open writes, a later one that shares
      // only reading is refused by the second.
      if (Conflicts(object->access, e.share) || Conflicts(e.access, object->share)) return false;
    }
    entries_.push_back({object, object->dev, object->ino, object->access, object->share});
    return true;
  }

  void Remove(const FileObject* object) {
    std::lock_guard<std::mutex> guard(lock_);
    for (size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].object == object) {
        // The order of entries carries no meaning, so the last one fills the gap. An object that
        // Admit refused has no entry, and the loop then changes nothing.
        entries_[i] = entries_.back();
        entries_.pop_back();
        return;
      }
  }

 private:
  // Only the generic read and write bits count; an open with neither conflicts with nobody.
  static bool Conflicts(DWORD access, DWORD share) {
    return ((access & GENERIC_READ) && !(share & FILE_SHARE_READ)) ||
           ((access & GENERIC_WRITE) && !(share & FILE_SHARE_WRITE));
  }

  std::mutex lock_;
  std::vector<Entry> entries_;
};

ShareTable& Shares() {
  static ShareTable* table = new ShareTable;  // never destroyed: handles may close at exit
  return *table;
}

bool FailOpen(int err, const std::string& path, DWORD disposition) {
  if (err == ENOENT) return Fail(MissingFileError(path));
  if (err == EEXIST && disposition == CREATE_NEW) return Fail(ERROR_FILE_EXISTS);
  return Fail(Win32FromErrno(err));
}

int CloseKeepingErrno(int fd) {
  // close may overwrite errno, so the value of the earlier failure is put back.
  const int saved = errno;
  close(fd);
  errno = saved;
  return -1;
}

}  // namespace

FileObject::FileObject(int f, bool reg, DWORD acc, DWORD sh, dev_t d, ino_t i)
    : fd(f), regular(reg), access(acc), share(sh), dev(d), ino(i) {}

FileObject::~FileObject() {
  // The entry goes before the descriptor: while that is open the inode number cannot be reused, so
  // a leftover entry cannot match a different file.
  Shares().Remove(this);
  close(fd);  // not retried on EINTR: the descriptor is released either way
}

HANDLE CreateFileW(const WCHAR* name, DWORD access, DWORD share, const SECURITY_ATTRIBUTES* security,
                   DWORD disposition, DWORD flags, HANDLE) {
  std::string path;
  if (!NativeFileName(name, &path)) return INVALID_HANDLE_VALUE;
  if (path.empty()) {
    Fail(ERROR_PATH_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  const bool read = access & GENERIC_READ, write = access & GENERIC_WRITE;
  // With neither access bit the file is still opened O_RDONLY, but ReadFile and WriteFile go by
  // the stored access bits and refuse.
  int oflags = (read && write) ? O_RDWR : write ? O_WRONLY : O_RDONLY;
  const bool inheritable = security && security->bInheritHandle;
  if (!inheritable) oflags |= O_CLOEXEC;
  if (flags & FILE_FLAG_WRITE_THROUGH) oflags |= O_DSYNC;
  // Only noted for later: O_TRUNC among the flags would empty the file inside open, before Admit
  // can refuse it.
  bool truncate = false;
  switch (disposition) {
    case CREATE_NEW: oflags |= O_CREAT | O_EXCL; break;
    case CREATE_ALWAYS: oflags |= O_CREAT; truncate = true; break;
    case OPEN_EXISTING: break;
    case OPEN_ALWAYS: oflags |= O_CREAT; break;
    case TRUNCATE_EXISTING:
      if (!write) {
        Fail(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
      }
      truncate = true;
      break;
    default:
      Fail(ERROR_INVALID_PARAMETER);
      return INVALID_HANDLE_VALUE;
  }
  // Matters only when open creates the file, and is reduced by the umask. A mode of 0444 does not
  // keep the creating handle itself from writing.
  const mode_t mode = (flags & FILE_ATTRIBUTE_READONLY) ? 0444 : 0666;
  const int fd = OpenRetrying(path.c_str(), oflags, mode);
  if (fd < 0) {
    FailOpen(errno, path, disposition);
    return INVALID_HANDLE_VALUE;
  }
  struct stat st;
  if (fstat(fd, &st) != 0) {
    FailFromErrno();
    CloseKeepingErrno(fd);
    return INVALID_HANDLE_VALUE;
  }
  // open with O_RDONLY succeeds on a directory, so the refusal has to be made here.
  if (S_ISDIR(st.st_mode) && !(flags & FILE_FLAG_BACKUP_SEMANTICS)) {
    close(fd);
    Fail(ERROR_ACCESS_DENIED);
    return INVALID_HANDLE_VALUE;
  }
  std::shared_ptr<FileObject> object;
  try {
    object = std::make_shared<FileObject>(fd, S_ISREG(st.st_mode), access, share, st.st_dev, st.st_ino);
  } catch (const std::bad_alloc&) {
    close(fd);
    Fail(ERROR_NOT_ENOUGH_MEMORY);
    return INVALID_HANDLE_VALUE;
  }
  // From here the object owns the descriptor.
  if (!Shares().Admit(object.get())) {
    Fail(ERROR_SHARING_VIOLATION);
    return INVALID_HANDLE_VALUE;
  }
  // Truncation only after the share check, so a refused open changes nothing.
  if (truncate && st.st_size != 0) {
    // A handle without write access truncates by name, as Windows allows.
    int r;
    do r = write ? ftruncate(fd, 0) : ::truncate(path.c_str(), 0); while (r != 0 && errno == EINTR);
    if (r != 0) {
      FailFromErrno();
      return INVALID_HANDLE_VALUE;
    }
  }
  if (flags & FILE_FLAG_RANDOM_ACCESS) posix_fadvise(fd, 0, 0, POSIX_FADV_RANDOM);
  if (flags & FILE_FLAG_SEQUENTIAL_SCAN) posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
  HANDLE h = InsertHandle(object, inheritable);
  // Failure is reported as INVALID_HANDLE_VALUE in this call, so a null handle is translated.
  return h ? h : INVALID_HANDLE_VALUE;
}

BOOL ReadFile(HANDLE file, void* buffer, DWORD toRead, DWORD* read, void* overlapped) {
  if (read) *read = 0;
  if (overlapped) return Fail(ERROR_INVALID_PARAMETER);
  auto object = ReferenceFile(file);
  if (!object) return FALSE;
  if (!(object->access & GENERIC_READ)) return Fail(ERROR_ACCESS_DENIED);
  auto* p = static_cast<char*>(buffer);
  DWORD done = 0;
  // A regular file is read until the request is met or the file ends: asking for 100 bytes of a
  // 30-byte file gives TRUE with *read 30, and the next call TRUE with 0.
  while (done < toRead) {
    const ssize_t n = ::read(object->fd, p + done, toRead - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      // The file position has already moved past these bytes, so they are reported although the
      // call fails.
      if (read) *read = done;
      return FailFromErrno();
    }
    if (n == 0) break;
    done += static_cast<DWORD>(n);
    if (!object->regular) break;  // pipes and terminals deliver what they have
  }
  if (read) *read = done;
  return TRUE;
}

BOOL WriteFile(HANDLE file, const void* buffer, DWORD toWrite, DWORD* written, void* overlapped) {
  if (written) *written = 0;
  if (overlapped) return Fail(ERROR_INVALID_PARAMETER);
  auto object = ReferenceFile(file);
  if (!object) return FALSE;
  if (!(object->access & GENERIC_WRITE)) return Fail(ERROR_ACCESS_DENIED);
  const auto* p = static_cast<const char*>(buffer);
  DWORD done = 0;
  // write may take fewer bytes than asked. When a disk fills up midway, the next round gets the
  // error, and *written tells how much went out before it.
  while (done < toWrite) {
    const ssize_t n = ::write(object->fd, p + done, toWrite - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (written) *written = done;
      return FailFromErrno();
    }
    done += static_cast<DWORD>(n);
  }
  if (written) *written = done;
  return TRUE;
}

BOOL SetFilePointerEx(HANDLE file, int64_t distance, int64_t* newPosition, DWORD method) {
  auto object = ReferenceFile(file);
  if (!object) return FALSE;
  int whence;
  switch (method) {
    case FILE_BEGIN: whence = SEEK_SET; break;
    case FILE_CURRENT: whence = SEEK_CUR; break;
    case FILE_END: whence = SEEK_END; break;
    default: return Fail(ERROR_INVALID_PARAMETER);
  }
  const off_t r = lseek(object->fd, distance, whence);
  // whence is valid at this point, so EINVAL is read as a position before the start, such as -10
  // from position 4. A position beyond the end is no error for a regular file.
  if (r < 0) return Fail(errno == EINVAL ? ERROR_NEGATIVE_SEEK : Win32FromErrno(errno));
  if (newPosition) *newPosition = r;
  return TRUE;
}

BOOL SetEndOfFile(HANDLE file) {
  auto object = ReferenceFile(file);
  if (!object) return FALSE;
  if (!(object->access & GENERIC_WRITE)) return Fail(ERROR_ACCESS_DENIED);
  // The new end is the current position, so a caller moves there first with SetFilePointerEx. This
  // can cut the file or extend it; the added part reads as zeros.
  const off_t here = lseek(object->fd, 0, SEEK_CUR);
  if (here < 0) return FailFromErrno();
  int r;
  do r = ftruncate(object->fd, here); while (r != 0 && errno == EINTR);
  return r == 0 ? TRUE : FailFromErrno();
}

BOOL GetFileSizeEx(HANDLE file, int64_t* size) {
  auto object = ReferenceFile(file);
  if (!object) return FALSE;
  struct stat st;
  if (fstat(object->fd, &st) != 0) return FailFromErrno();
  *size = st.st_size;
  return TRUE;
}

BOOL FlushFileBuffers(HANDLE file) {
  auto object = ReferenceFile(file);
  if (!object) return FALSE;
  int r;
  do r = fsync(object->fd); while (r != 0 && errno == EINTR);
  // Pipes and terminals have nothing to flush.
  return r == 0 || errno == EINVAL || errno == EROFS ? TRUE : FailFromErrno();
}

namespace {

// Sets or releases a lock without waiting. Open file description locks belong to the open, not to
// the process, so two separately opened handles in one process exclude each other too. They are
// advisory: ReadFile and WriteFile do not consult them.
BOOL ChangeLock(HANDLE file, DWORD offsetLow, DWORD offsetHigh, DWORD lengthLow, DWORD lengthHigh, short type) {
  auto object = ReferenceFile(file);
  if (!object) return FALSE;
  const uint64_t offset = (uint64_t{offsetHigh} << 32) | offsetLow;
  uint64_t length = (uint64_t{lengthHigh} << 32) | lengthLow;
  // Must not reach fcntl, where a length of 0 means "to the end of the file" and would lock far
  // more than nothing.
  if (length == 0) return TRUE;
  if (offset > static_cast<uint64_t>(INT64_MAX)) return Fail(ERROR_INVALID_PARAMETER);
  // Ranges that reach beyond what an offset can express run to the end.
  if (length > static_cast<uint64_t>(INT64_MAX) - offset) length = 0;
  // Zeroed because F_OFD_SETLK requires l_pid to be 0.
  struct flock lock = {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = static_cast<off_t>(offset);
  // Offset 0 with both length halves 0xFFFFFFFF arrives here as 0, which also covers bytes
  // appended later.
  lock.l_len = static_cast<off_t>(length);
  int r;
  do r = fcntl(object->fd, F_OFD_SETLK, &lock); while (r != 0 && errno == EINTR);
  if (r == 0) return TRUE;
  // Either code may report a conflicting lock held through another open.
  if (errno == EAGAIN || errno == EACCES) return Fail(ERROR_LOCK_VIOLATION);
  return FailFromErrno();
}

}  // namespace

BOOL LockFile(HANDLE file, DWORD offsetLow, DWORD offsetHigh, DWORD lengthLow, DWORD lengthHigh) {
  return ChangeLock(file, offsetLow, offsetHigh, lengthLow, lengthHigh, F_WRLCK);
}

BOOL UnlockFile(HANDLE file, DWORD offsetLow, DWORD offsetHigh, DWORD lengthLow, DWORD lengthHigh) {
  // The kernel accepts a range that holds no lock, so releasing one succeeds as well.
  return ChangeLock(file, offsetLow, offsetHigh, lengthLow, lengthHigh, F_UNLCK);
}

}  // namespace plat
