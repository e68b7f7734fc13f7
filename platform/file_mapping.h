// File mappings backed by memory (the paging file of the original design):
// a named mapping is a shared block of this user (shared_block.h) that other
// processes of the user reach by the same name; an unnamed one belongs to
// this process. Views are mmap()s of it and stay valid until unmapped, also
// after the mapping's handles are closed. Mappings of files are not
// supported (ERROR_NOT_SUPPORTED).
#pragma once

#include <cstddef>

#include "platform/types.h"

namespace plat {

constexpr DWORD PAGE_READONLY = 0x02;
constexpr DWORD PAGE_READWRITE = 0x04;
constexpr DWORD FILE_MAP_WRITE = 0x2;
constexpr DWORD FILE_MAP_READ = 0x4;

// Opens the named mapping when it exists (ERROR_ALREADY_EXISTS, its own
// size kept), else makes one of the given size (zeros). Null on failure.
HANDLE CreateFileMappingW(HANDLE file, void* security, DWORD protect, DWORD sizeHigh, DWORD sizeLow,
                          const WCHAR* name);
// Null with ERROR_FILE_NOT_FOUND when no mapping has that name.
HANDLE OpenFileMappingW(DWORD access, BOOL inheritHandle, const WCHAR* name);
// A view from the offset, `bytes` long (0: to the end); read-only unless
// FILE_MAP_WRITE is asked (refused on a read-only mapping or handle).
void* MapViewOfFile(HANDLE mapping, DWORD access, DWORD offsetHigh, DWORD offsetLow, size_t bytes);
// ERROR_INVALID_ADDRESS for an address that is no view's start.
BOOL UnmapViewOfFile(const void* view);

}  // namespace plat
