// Where crash reports rest between a crash and the next start: a private
// folder of the service's state (never the shared temporary folder), and
// the few file operations the crash code needs on it. The folder is
// $STATE_DIRECTORY/crash when the service manager names a state folder,
// /var/lib/tavrin/crash for root, else $XDG_STATE_HOME/tavrin/crash
// (~/.local/state/tavrin/crash). It is created with mode 0700 and refused
// when it is a link, belongs to someone else or is open to others. Files
// are opened relative to it without following links.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/types.h"

namespace plat {

// Opens (creating it when missing) the crash folder: a descriptor, or -1
// with the last error set.
int OpenCrashFolder(std::string* path = nullptr);

// Creates a file of mode 0600 that did not exist, as a file handle for
// reading and writing: INVALID_HANDLE_VALUE with ERROR_FILE_EXISTS when it
// does. With `replace`, a regular file of that name is removed first.
HANDLE CreateCrashFile(int folder, const char* name, bool replace);
// Opens a stored file for reading: INVALID_HANDLE_VALUE unless it is a
// regular file (a link is never followed).
HANDLE OpenCrashFile(int folder, const char* name);
// The names of the regular files that end with `suffix`.
std::vector<std::string> ListCrashFiles(int folder, const char* suffix);
bool DeleteCrashFile(int folder, const char* name);

// The loaded object that holds an executable address: its load address and
// file path. False when the address lies in no executable segment of a
// loaded object.
bool ModuleOfAddress(uintptr_t address, uintptr_t* base, std::string* path);

}  // namespace plat
