// Times, sizes and attributes of files, by handle and by name.
// - Times are FILETIMEs (100 ns since 1601-01-01 UTC). The creation time is
//   the file's birth time where the file system keeps one, else the earlier
//   of its last write and last status change. It cannot be set: SetFileTime
//   with a creation time fails with ERROR_NOT_SUPPORTED. A FILETIME of 0
//   leaves that time as it is, as on Windows.
// - Attributes: FILE_ATTRIBUTE_DIRECTORY for folders, FILE_ATTRIBUTE_READONLY
//   when nobody may write the file, the hidden, system, archive, temporary,
//   offline and not-indexed bits from a user extended attribute where the
//   file system has them (file_stat.h); FILE_ATTRIBUTE_NORMAL when none.
#pragma once

#include "platform/clock.h"
#include "platform/types.h"

namespace plat {

constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFFu;

struct BY_HANDLE_FILE_INFORMATION {
  DWORD dwFileAttributes = 0;
  FILETIME ftCreationTime;
  FILETIME ftLastAccessTime;
  FILETIME ftLastWriteTime;
  DWORD dwVolumeSerialNumber = 0;
  DWORD nFileSizeHigh = 0;
  DWORD nFileSizeLow = 0;
  DWORD nNumberOfLinks = 0;
  DWORD nFileIndexHigh = 0;
  DWORD nFileIndexLow = 0;
};

enum GET_FILEEX_INFO_LEVELS { GetFileExInfoStandard = 0 };

struct WIN32_FILE_ATTRIBUTE_DATA {
  DWORD dwFileAttributes = 0;
  FILETIME ftCreationTime;
  FILETIME ftLastAccessTime;
  FILETIME ftLastWriteTime;
  DWORD nFileSizeHigh = 0;
  DWORD nFileSizeLow = 0;
};

// Each output may be null.
BOOL GetFileTime(HANDLE file, FILETIME* creation, FILETIME* lastAccess, FILETIME* lastWrite);
// Each input may be null (left as it is).
BOOL SetFileTime(HANDLE file, const FILETIME* creation, const FILETIME* lastAccess, const FILETIME* lastWrite);
BOOL GetFileInformationByHandle(HANDLE file, BY_HANDLE_FILE_INFORMATION* information);
// `information` is a WIN32_FILE_ATTRIBUTE_DATA. A missing file is
// ERROR_FILE_NOT_FOUND, a missing folder on the way ERROR_PATH_NOT_FOUND.
BOOL GetFileAttributesExW(const WCHAR* name, GET_FILEEX_INFO_LEVELS level, void* information);
// INVALID_FILE_ATTRIBUTES on failure.
DWORD GetFileAttributesW(const WCHAR* name);
// Read-only takes every write permission bit away; without it a file that
// nobody may write gets its owner's write bit back. The stored bits go to
// the extended attribute (removed when none is set); a file system without
// extended attributes refuses them with ERROR_NOT_SUPPORTED, changing
// nothing. The folder and normal bits are ignored.
BOOL SetFileAttributesW(const WCHAR* name, DWORD attributes);

}  // namespace plat
