// File handles over POSIX descriptors. CreateFileW opens a file as a kernel
// object of the handle table; the calls below behave as their Windows
// namesakes do for disk files, with Windows error numbers:
// - a missing file is ERROR_FILE_NOT_FOUND when its folder exists, else
//   ERROR_PATH_NOT_FOUND; CREATE_NEW on an existing file is ERROR_FILE_EXISTS;
// - the share bits are checked between the handles of this process (another
//   process is not bound by them): a conflict is ERROR_SHARING_VIOLATION;
// - byte-range locks are open-file-description locks, per handle and across
//   processes, advisory; a conflict is ERROR_LOCK_VIOLATION;
// - interrupted system calls are retried; reads and writes of disk files
//   move the whole count unless the end of the file or a failure stops them.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace plat {

enum : DWORD {
  GENERIC_READ = 0x80000000u,
  GENERIC_WRITE = 0x40000000u,
  FILE_WRITE_ATTRIBUTES = 0x00000100u,

  FILE_SHARE_READ = 0x1,
  FILE_SHARE_WRITE = 0x2,
  FILE_SHARE_DELETE = 0x4,

  CREATE_NEW = 1,
  CREATE_ALWAYS = 2,
  OPEN_EXISTING = 3,
  OPEN_ALWAYS = 4,
  TRUNCATE_EXISTING = 5,

  FILE_ATTRIBUTE_READONLY = 0x1,
  FILE_ATTRIBUTE_HIDDEN = 0x2,
  FILE_ATTRIBUTE_SYSTEM = 0x4,
  FILE_ATTRIBUTE_DIRECTORY = 0x10,
  FILE_ATTRIBUTE_ARCHIVE = 0x20,
  FILE_ATTRIBUTE_NORMAL = 0x80,

  FILE_FLAG_WRITE_THROUGH = 0x80000000u,
  FILE_FLAG_NO_BUFFERING = 0x20000000u,
  FILE_FLAG_RANDOM_ACCESS = 0x10000000u,
  FILE_FLAG_SEQUENTIAL_SCAN = 0x08000000u,
  FILE_FLAG_BACKUP_SEMANTICS = 0x02000000u,

  FILE_BEGIN = 0,
  FILE_CURRENT = 1,
  FILE_END = 2,
};

struct SECURITY_ATTRIBUTES {
  DWORD nLength = sizeof(SECURITY_ATTRIBUTES);
  void* lpSecurityDescriptor = nullptr;
  BOOL bInheritHandle = FALSE;
};

// Opens or creates a file. The handle is inheritable only when the security
// attributes say so. A folder opens only with FILE_FLAG_BACKUP_SEMANTICS.
// FILE_FLAG_WRITE_THROUGH makes writes synchronous; the random-access and
// sequential-scan flags become read-ahead advice; FILE_FLAG_NO_BUFFERING is
// accepted and changes nothing (the page cache stays in use).
// INVALID_HANDLE_VALUE on failure.
HANDLE CreateFileW(const WCHAR* name, DWORD access, DWORD share, const SECURITY_ATTRIBUTES* security,
                   DWORD disposition, DWORD flagsAndAttributes, HANDLE templateFile);

// The `overlapped` arguments must be null (no asynchronous I/O).
BOOL ReadFile(HANDLE file, void* buffer, DWORD toRead, DWORD* read, void* overlapped);
BOOL WriteFile(HANDLE file, const void* buffer, DWORD toWrite, DWORD* written, void* overlapped);
// A resulting position below 0 fails with ERROR_NEGATIVE_SEEK.
BOOL SetFilePointerEx(HANDLE file, int64_t distance, int64_t* newPosition, DWORD method);
// Ends the file at the current position (shortens or extends it).
BOOL SetEndOfFile(HANDLE file);
BOOL GetFileSizeEx(HANDLE file, int64_t* size);
BOOL FlushFileBuffers(HANDLE file);
// An exclusive lock of a byte range, failing at once when another handle
// holds an overlapping one. A range of 0 bytes locks nothing and succeeds.
BOOL LockFile(HANDLE file, DWORD offsetLow, DWORD offsetHigh, DWORD lengthLow, DWORD lengthHigh);
BOOL UnlockFile(HANDLE file, DWORD offsetLow, DWORD offsetHigh, DWORD lengthLow, DWORD lengthHigh);

}  // namespace plat
