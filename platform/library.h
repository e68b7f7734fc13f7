// Libraries loaded at run time (shared objects through dlopen). Only files
// that cannot have been planted by someone else are loaded: a regular file,
// reached without following a link at its last step, owned by root or the
// effective user and writable by nobody else. The checks and the load use
// one open descriptor, so the file checked is the file loaded. A refused
// file is reported on standard error and fails with ERROR_ACCESS_DENIED.
//
// A library's resources: an ELF file has no resource section, so a library
// with resources exports kResourceTableExport, a function that returns its
// records (resource_table.h layout, sorted the same way) and their count.
// FindResourceExW and the string look-ups then work on the library's handle
// as on the program's while it is loaded.
#pragma once

#include <cstddef>

#include "platform/module.h"
#include "platform/types.h"
#include "resources/resource_table.h"

namespace plat {

constexpr DWORD LOAD_WITH_ALTERED_SEARCH_PATH = 0x8;
constexpr const char* kResourceTableExport = "TavrinResourceTable";
using ResourceTableFunction = const ResourceRecord* (*)(size_t* count);

// Loads the library at that full path (counted: each load needs a
// FreeLibrary); a relative path is refused with ERROR_MOD_NOT_FOUND. Null
// with the last error set.
HMODULE LoadLibraryExW(const WCHAR* path, HANDLE file, DWORD flags);
BOOL FreeLibrary(HMODULE module);
// The export of that name; null with ERROR_PROC_NOT_FOUND.
void* GetProcAddress(HMODULE module, const char* name);

// The resource records of a loaded library (none: count 0); false with
// ERROR_MOD_NOT_FOUND when the handle is no loaded library. For the
// resource look-ups.
bool LibraryResources(HMODULE module, const ResourceRecord** records, size_t* count);

}  // namespace plat
