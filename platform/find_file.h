// Directory search over opendir: FindFirstFileW takes a folder path followed
// by a name pattern (`*` and `?`, without regard to case; see wildcard.h)
// and returns a search handle with the first matching entry. "." and ".."
// are entries like any other. There are no 8.3 names: cAlternateFileName is
// empty.
// - nothing matches: INVALID_HANDLE_VALUE with ERROR_FILE_NOT_FOUND;
// - the folder is missing: ERROR_PATH_NOT_FOUND;
// - FindNextFileW after the last entry: FALSE with ERROR_NO_MORE_FILES.
#pragma once

#include "platform/clock.h"
#include "platform/types.h"

namespace plat {

constexpr int MAX_PATH = 260;

struct WIN32_FIND_DATAW {
  DWORD dwFileAttributes = 0;
  FILETIME ftCreationTime;
  FILETIME ftLastAccessTime;
  FILETIME ftLastWriteTime;
  DWORD nFileSizeHigh = 0;
  DWORD nFileSizeLow = 0;
  DWORD dwReserved0 = 0;
  DWORD dwReserved1 = 0;
  WCHAR cFileName[MAX_PATH] = {};
  WCHAR cAlternateFileName[14] = {};
};

HANDLE FindFirstFileW(const WCHAR* pattern, WIN32_FIND_DATAW* data);
BOOL FindNextFileW(HANDLE search, WIN32_FIND_DATAW* data);
BOOL FindClose(HANDLE search);

}  // namespace plat
