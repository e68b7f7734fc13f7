// Files and folders by name: delete, move, copy, folder creation
// and the current folder, with the behaviour and Windows error numbers of
// their Windows namesakes. Names go through NativeFileName (UTF-16 to UTF-8,
// `\` as `/`). A missing file is ERROR_FILE_NOT_FOUND when its folder exists,
// else ERROR_PATH_NOT_FOUND.
#pragma once

#include "platform/file.h"
#include "platform/file_info.h"
#include "platform/types.h"

namespace plat {

// Removes a file; a folder is ERROR_ACCESS_DENIED.
BOOL DeleteFileW(const WCHAR* name);

// Renames a file or folder, never replacing an existing target
// (ERROR_ALREADY_EXISTS). Where the file system cannot rename without
// replacing, a file is linked to its new name and unlinked from the old one.
// A file moves to another file system by a copy that is then removed from its
// old place; a folder cannot (ERROR_NOT_SAME_DEVICE).
BOOL MoveFileW(const WCHAR* existing, const WCHAR* target);

// Copies a file's content and permission bits. An existing target is
// overwritten unless `failIfExists` (then ERROR_FILE_EXISTS). A file copied
// onto itself is ERROR_SHARING_VIOLATION (nothing is truncated); a folder as
// source is ERROR_ACCESS_DENIED. A target made by a copy that fails is
// removed again.
BOOL CopyFileW(const WCHAR* existing, const WCHAR* target, BOOL failIfExists);

// Creates one folder (mode 0777 less the umask); an existing one is
// ERROR_ALREADY_EXISTS, a missing parent ERROR_PATH_NOT_FOUND. The security
// attributes must be null.
BOOL CreateDirectoryW(const WCHAR* name, const SECURITY_ATTRIBUTES* security);
// The same with the permission bits of an existing template folder.
BOOL CreateDirectoryExW(const WCHAR* templateFolder, const WCHAR* name, const SECURITY_ATTRIBUTES* security);

// The current folder: with `size` enough, its length without the 0 (written
// with its 0); otherwise the units needed, the 0 included. 0 on failure (a
// folder name that is not UTF-8: ERROR_NO_UNICODE_TRANSLATION).
DWORD GetCurrentDirectoryW(DWORD size, WCHAR* buffer);
BOOL SetCurrentDirectoryW(const WCHAR* name);

// The temporary folder, ending with `/`: $TMPDIR when it is set, not empty
// and UTF-8, else /tmp. Lengths as GetCurrentDirectoryW.
DWORD GetTempPathW(DWORD size, WCHAR* buffer);

}  // namespace plat
