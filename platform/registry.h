// The registry: a file-backed store with the Windows registry calls the base
// library makes. HKEY_LOCAL_MACHINE is one hive file in a folder writable only
// by its owner (default /var/lib/tavrin/registry, or $TAVRIN_REGISTRY_DIR);
// HKEY_CURRENT_USER is $XDG_CONFIG_HOME/tavrin/HKCU.reg (~/.config when the
// variable is unset). Each change is saved at once (write to a temporary
// file, fsync, rename) under a process lock and an flock on the hive's lock
// file, after re-reading the hive when another process changed it.
//
// Calls return their Windows error number (LSTATUS) and leave the last error
// alone. Key handles come from the handle table; a key deleted while a handle
// is open makes that handle fail with ERROR_KEY_DELETED.
#pragma once

#include "platform/types.h"

namespace plat {

using HKEY = HANDLE;
using LSTATUS = LONG;
using REGSAM = DWORD;

// Predefined root keys, with the Windows values sign-extended to pointer size.
inline HKEY const HKEY_CURRENT_USER = reinterpret_cast<HKEY>(intptr_t{int32_t(0x80000001u)});
inline HKEY const HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(intptr_t{int32_t(0x80000002u)});

// Value types.
enum : DWORD {
  REG_NONE = 0,
  REG_SZ = 1,
  REG_EXPAND_SZ = 2,
  REG_BINARY = 3,
  REG_DWORD = 4,
  REG_DWORD_BIG_ENDIAN = 5,
  REG_MULTI_SZ = 7,
  REG_QWORD = 11,
};

// Access rights and registry views.
enum : REGSAM {
  KEY_QUERY_VALUE = 0x0001,
  KEY_SET_VALUE = 0x0002,
  KEY_CREATE_SUB_KEY = 0x0004,
  KEY_ENUMERATE_SUB_KEYS = 0x0008,
  KEY_NOTIFY = 0x0010,
  KEY_CREATE_LINK = 0x0020,
  KEY_WOW64_64KEY = 0x0100,
  KEY_WOW64_32KEY = 0x0200,
  KEY_READ = 0x20019,
  KEY_WRITE = 0x20006,
  KEY_ALL_ACCESS = 0xF003F,
};

enum : DWORD {
  REG_OPTION_NON_VOLATILE = 0,
  REG_CREATED_NEW_KEY = 1,
  REG_OPENED_EXISTING_KEY = 2,
  REG_NOTIFY_CHANGE_NAME = 0x1,
  REG_NOTIFY_CHANGE_ATTRIBUTES = 0x2,
  REG_NOTIFY_CHANGE_LAST_SET = 0x4,
  REG_NOTIFY_CHANGE_SECURITY = 0x8,
};

// KEY_WOW64_32KEY on HKEY_LOCAL_MACHINE maps SOFTWARE\X to
// SOFTWARE\WOW6432Node\X (also for SOFTWARE itself); HKEY_CURRENT_USER has
// one view. A handle opened in a view keeps it for paths below it.
LSTATUS RegOpenKeyExW(HKEY key, const WCHAR* subKey, DWORD options, REGSAM access, HKEY* result);
LSTATUS RegCreateKeyExW(HKEY key, const WCHAR* subKey, DWORD reserved, WCHAR* keyClass,
                        DWORD options, REGSAM access, const void* security, HKEY* result,
                        DWORD* disposition);
LSTATUS RegCloseKey(HKEY key);

// Null or empty name: the key's default value. With data null only the type
// and the size are reported; a buffer smaller than the value gives
// ERROR_MORE_DATA with the size needed in *size.
LSTATUS RegQueryValueExW(HKEY key, const WCHAR* valueName, DWORD* reserved, DWORD* type, BYTE* data,
                         DWORD* size);
LSTATUS RegSetValueExW(HKEY key, const WCHAR* valueName, DWORD reserved, DWORD type,
                       const BYTE* data, DWORD size);
LSTATUS RegDeleteValueW(HKEY key, const WCHAR* valueName);
// Deletes a subkey that has no subkeys of its own (else ERROR_ACCESS_DENIED).
LSTATUS RegDeleteKeyW(HKEY key, const WCHAR* subKey);

// Subkeys in name order, values in the order they were first written.
// *nameLength: room in characters on entry, the name's length without its
// zero on return; a name that does not fit gives ERROR_MORE_DATA. Classes
// and write times are not kept: those arguments must be null.
LSTATUS RegEnumKeyExW(HKEY key, DWORD index, WCHAR* name, DWORD* nameLength, DWORD* reserved,
                      WCHAR* keyClass, DWORD* classLength, void* lastWriteTime);
LSTATUS RegEnumValueW(HKEY key, DWORD index, WCHAR* name, DWORD* nameLength, DWORD* reserved,
                      DWORD* type, BYTE* data, DWORD* size);

// Every change is already on disk when its call returns; this checks the
// handle only.
LSTATUS RegFlushKey(HKEY key);

// Watches the key (or, with watchSubtree, the key and everything below it)
// for a change made by this process that matches the filter: NAME for
// subkeys added or removed, LAST_SET for values written or deleted; deleting
// the key itself matches any filter. Synchronous: returns when the change
// comes (0) or the handle is closed (ERROR_KEY_DELETED). Asynchronous:
// returns at once and signals the event once, at the change or when the
// handle is closed. Changes by other processes are not seen.
LSTATUS RegNotifyChangeKeyValue(HKEY key, BOOL watchSubtree, DWORD filter, HANDLE event,
                                BOOL asynchronous);

}  // namespace plat
