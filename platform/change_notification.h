// Folder change notifications over inotify. The handle becomes signalled
// once a change of the kinds in the filter happens in the folder (or, with
// `watchSubtree`, in any folder below it, folders made later included) and
// stays signalled until FindNextChangeNotification re-arms it. Waits look
// at the notification again every 10 ms (like a named mutex, it cannot be
// part of a wait-all). Links to folders are not followed.
#pragma once

#include "platform/types.h"

namespace plat {

constexpr DWORD FILE_NOTIFY_CHANGE_FILE_NAME = 0x1;
constexpr DWORD FILE_NOTIFY_CHANGE_DIR_NAME = 0x2;
constexpr DWORD FILE_NOTIFY_CHANGE_ATTRIBUTES = 0x4;
constexpr DWORD FILE_NOTIFY_CHANGE_SIZE = 0x8;
constexpr DWORD FILE_NOTIFY_CHANGE_LAST_WRITE = 0x10;
constexpr DWORD FILE_NOTIFY_CHANGE_SECURITY = 0x100;

// INVALID_HANDLE_VALUE with the last error set: a missing folder
// (ERROR_FILE_NOT_FOUND / ERROR_PATH_NOT_FOUND), a file (ERROR_DIRECTORY),
// an empty filter (ERROR_INVALID_PARAMETER), or the watch limit.
HANDLE FindFirstChangeNotificationW(const WCHAR* path, BOOL watchSubtree, DWORD filter);
// Re-arms: the handle is not signalled until the next change.
BOOL FindNextChangeNotification(HANDLE notification);
BOOL FindCloseChangeNotification(HANDLE notification);

}  // namespace plat
