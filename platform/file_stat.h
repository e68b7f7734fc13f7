// What the file calls report about a file, read with statx. Shared by the
// file, file-information and directory-search calls of the platform layer.
#pragma once

#include <string>

#include "platform/clock.h"
#include "platform/types.h"

namespace plat {

struct FileStat {
  DWORD attributes = 0;
  FILETIME creation;
  FILETIME lastAccess;
  FILETIME lastWrite;
  uint64_t size = 0;
  uint64_t device = 0;
  uint64_t inode = 0;
  uint32_t links = 0;
};

// Copies the fields that the Windows file-information records share
// (attributes, the three times, the size split into two halves).
template <class Record>
void FillFileRecord(const FileStat& st, Record* record) {
  record->dwFileAttributes = st.attributes;
  record->ftCreationTime = st.creation;
  record->ftLastAccessTime = st.lastAccess;
  record->ftLastWriteTime = st.lastWrite;
  record->nFileSizeHigh = static_cast<DWORD>(st.size >> 32);
  record->nFileSizeLow = static_cast<DWORD>(st.size);
}

// Attribute bits kept in a user extended attribute (kStoredAttributesName,
// 32 bits little-endian) where the file system has them; read-only is the
// absence of write permission bits and the folder bit the file's type.
constexpr DWORD kStoredAttributes = 0x2 | 0x4 | 0x20 | 0x100 | 0x1000 | 0x2000;
constexpr const char* kStoredAttributesName = "user.tavrin.attributes";

// statx of `path` relative to the folder `dirFd` (AT_FDCWD: the current
// folder; an empty path with AT_EMPTY_PATH: the descriptor itself), with
// the stored attribute bits added. False with errno set.
bool ReadFileStat(int dirFd, const char* path, int flags, FileStat* out);

// ENOENT means a missing file when its folder exists, else a missing path.
DWORD MissingFileError(const std::string& path);

}  // namespace plat
