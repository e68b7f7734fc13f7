/*
 * Walks one folder with readdir and hands back the entries whose names match a wildcard pattern.
 * FindFirstFileW splits the path at its last slash, opens the folder and puts the stream with the
 * pattern into a reference-counted object behind a handle; it already delivers the first match,
 * and FindNextFileW goes on from there. Both use the same matching loop, which tells an error from
 * the end of the folder through errno, so errno must be read before another call changes it.
 */
#include "platform/find_file.h"

#include <dirent.h>
#include <fcntl.h>

#include <cerrno>
#include <new>
#include <string>

#include "platform/codepage.h"
#include "platform/file_name.h"
#include "platform/file_stat.h"
#include "platform/handles.h"
#include "platform/last_error.h"
#include "platform/system_locale.h"
#include "platform/wildcard.h"
#include "platform/win_error.h"

namespace plat {
namespace {

class SearchObject : public KernelObject {
 public:
  SearchObject(DIR* d, std::u16string p) : dir(d), pattern(std::move(p)) {}
  ~SearchObject() override { closedir(dir); }

  // The next entry that matches the pattern, filled into `data`; false at
  // the end of the folder.
  bool Next(WIN32_FIND_DATAW* data) {
    for (;;) {
      // readdir returns null both at the end and on an error, but leaves errno alone at the end,
      // so clearing it first lets the callers tell the two apart.
      errno = 0;
      const dirent* e = readdir(dir);
      if (!e) return false;
      WCHAR name[MAX_PATH];
      // The -1 makes n count the terminator too. A name that needs more than MAX_PATH units does
      // not convert and is skipped.
      const int n = MultiByteToWideChar(CP_UTF8, 0, e->d_name, -1, name, MAX_PATH);
      if (n <= 0 || !MatchesWildcard(pattern.c_str(), name)) continue;
      FileStat st;
      // A link that leads nowhere is listed with what the link itself says.
      if (!ReadFileStat(dirfd(dir), e->d_name, 0, &st) &&
          !ReadFileStat(dirfd(dir), e->d_name, AT_SYMLINK_NOFOLLOW, &st))
        continue;  // vanished since it was listed
      *data = WIN32_FIND_DATAW{};
      FillFileRecord(st, data);
      for (int i = 0; i < n; ++i) data->cFileName[i] = name[i];
      return true;
    }
  }

  DIR* const dir;
  const std::u16string pattern;
};

}  // namespace

HANDLE FindFirstFileW(const WCHAR* pattern, WIN32_FIND_DATAW* data) {
  std::string path;
  if (!data || !NativeFileName(pattern, &path)) return INVALID_HANDLE_VALUE;
  const size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const std::string namePattern = slash == std::string::npos ? path : path.substr(slash + 1);
  std::u16string widePattern;
  try {
    const int n = MultiByteToWideChar(CP_UTF8, 0, namePattern.c_str(), -1, nullptr, 0);
    widePattern.resize(n > 0 ? static_cast<size_t>(n) : 1);
    MultiByteToWideChar(CP_UTF8, 0, namePattern.c_str(), -1, widePattern.data(), n);
  } catch (const std::bad_alloc&) {
    Fail(ERROR_NOT_ENOUGH_MEMORY);
    return INVALID_HANDLE_VALUE;
  }
  if (namePattern.empty()) {
    Fail(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  DIR* dir = opendir(folder.c_str());
  if (!dir) {
    Fail(errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : Win32FromErrno(errno));
    return INVALID_HANDLE_VALUE;
  }
  std::shared_ptr<SearchObject> search;
  try {
    search = std::make_shared<SearchObject>(dir, std::move(widePattern));
  } catch (const std::bad_alloc&) {
    // The object was not built, so no destructor will close the stream.
    closedir(dir);
    Fail(ERROR_NOT_ENOUGH_MEMORY);
    return INVALID_HANDLE_VALUE;
  }
  if (!search->Next(data)) {
    Fail(errno ? Win32FromErrno(errno) : ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  HANDLE h = InsertHandle(search);
  return h ? h : INVALID_HANDLE_VALUE;
}

BOOL FindNextFileW(HANDLE handle, WIN32_FIND_DATAW* data) {
  auto search = ReferenceHandleAs<SearchObject>(handle);
  if (!search) return FALSE;
  if (!data) return Fail(ERROR_INVALID_PARAMETER);
  if (search->Next(data)) return TRUE;
  return Fail(errno ? Win32FromErrno(errno) : ERROR_NO_MORE_FILES);
}

BOOL FindClose(HANDLE handle) {
  // The type is checked first so that a handle to another kind of object is refused, not closed.
  if (!ReferenceHandleAs<SearchObject>(handle)) return FALSE;
  return CloseHandle(handle);
}

}  // namespace plat
